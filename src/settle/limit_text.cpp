/*
 * Builds up the limit notice for a bet as a short list of pieces with amounts, and spells it out
 * in English only when the text is asked for. The word queries look at the kinds of piece, not at
 * built text, so they must be kept in step with the wording that Text gives each piece.
 */
#include "settle/limit_text.h"

#include "common/money_text.h"

namespace rv {

void PendingLimitText::Set(LimitTextPiece piece, Money amount) {
    m_entries[0] = {piece, amount};
    m_count = 1;
}

// With six entries held, a seventh piece overwrites the sixth; the first five stay as they were.
void PendingLimitText::Append(LimitTextPiece piece, Money amount) {
    // The pieces a placement can pile up are few; a full text keeps its last slot current.
    if (m_count == static_cast<int32_t>(m_entries.size()))
        --m_count;
    m_entries[m_count++] = {piece, amount};
}

// Only the first m_count entries count: Clear and Set leave older entries behind in the array.
bool PendingLimitText::Contains(LimitTextPiece a, LimitTextPiece b, LimitTextPiece c) const {
    for (int32_t index = 0; index < m_count; ++index) {
        const LimitTextPiece piece = m_entries[index].Piece;
        if (piece == a || piece == b || piece == c)
            return true;
    }
    return false;
}

// A piece whose wording in Text gains or loses the word "Maximum" has to be added or removed here
// too.
bool PendingLimitText::ContainsMaximum() const {
    return Contains(LimitTextPiece::MaximumBet, LimitTextPiece::MaximumChipStack,
                    LimitTextPiece::MaximumForProperPayoff);
}

bool PendingLimitText::ContainsMinimum() const {
    return Contains(LimitTextPiece::MinimumBet, LimitTextPiece::MinimumChipStack,
                    LimitTextPiece::MinimumForProperPayoff);
}

// Only one piece has this word, so it fills all three places.
bool PendingLimitText::ContainsUnable() const {
    return Contains(LimitTextPiece::UnableToAdjust, LimitTextPiece::UnableToAdjust,
                    LimitTextPiece::UnableToAdjust);
}

std::string PendingLimitText::Text() const {
    std::string text;
    for (int32_t index = 0; index < m_count; ++index) {
        // The separator goes before each piece but the first, so one piece stands alone and no
        // pieces give an empty string.
        if (index > 0)
            text += "\r\r";
        const Money amount = m_entries[index].Amount;
        switch (m_entries[index].Piece) {
            case LimitTextPiece::MinimumBet:
                text += "Minimum bet here is $" + FormatNumberWithCommas(amount);
                break;
            case LimitTextPiece::MaximumBet:
                text += "Maximum bet here is $" + FormatNumberWithCommas(amount);
                break;
            case LimitTextPiece::MinimumChipStack:
                text += "Minimum Chip-Stack value is: $" + FormatNumberWithCommas(amount);
                break;
            case LimitTextPiece::MaximumChipStack:
                text += "Maximum Chip-Stack value is: $" + FormatNumberWithCommas(amount);
                break;
            // This piece's amount is not shown.
            case LimitTextPiece::UnableToAdjust:
                text += "Unable to auto-adjust bet for proper odds payoff.";
                break;
            case LimitTextPiece::MaximumForProperPayoff:
                text += "Maximum bet for proper odds payoff here is: $" + FormatNumberWithCommas(amount);
                break;
            case LimitTextPiece::MinimumForProperPayoff:
                text += "Minimum bet for proper odds payoff here is: $" + FormatNumberWithCommas(amount);
                break;
        }
    }
    return text;
}

}  // namespace rv
