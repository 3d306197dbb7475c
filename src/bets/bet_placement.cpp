#include "bets/place_bet.h"

#include <cassert>
#include <optional>

#include "bets/bet_notice.h"
#include "bets/held_vig.h"
#include "bets/placement_steps.h"
#include "common/int128.h"
#include "common/money_text.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "game/help_topics.h"
#include "settle/bet_limits.h"
#include "settle/limit_text.h"
#include "settle/whole_payoff.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// The bound of a chip stack, either way: 99,999,999,999,999.9999.
constexpr Money ChipStackBound = Money::FromUnits(999'999'999'999'999'999);

constexpr const char* PassLineDecreaseText =
    "You may not decrease or remove your Pass Line bet \rwhile a point is established.";
constexpr const char* PassLinePutText =
    "You may not make or increase a Pass Line bet\rwhile a point is established.\r\r(Unless you check "
    "\"Allow Put Bets\" on\rthe Configuration screen.)";
constexpr const char* ComeOnComeOutText = "You may not make a Come bet until \ra point is established.";
constexpr const char* DontPassIncreaseText =
    "You may not make or increase a Don't Pass bet\rwhile a point is established.";
constexpr const char* DontComeOnComeOutText =
    "You may not make a Don't Come bet until\ra point is established.";
constexpr const char* PassLineOddsText =
    "You may not make a Pass Line Odds Bet unless \ryou also have a Pass Line bet and a point is "
    "established.";
constexpr const char* DontPassOddsText =
    "You may not make a Don't Pass Odds bet unless \ryou also have a Don't Pass bet and a point is "
    "established.";
constexpr const char* ComePointPutText =
    "You may not make or increase a Come bet\rdirectly on a point number.\r\r(Unless you check "
    "\"Allow Put Bets\" on\rthe Configuration screen.)";
constexpr const char* ComePointDecreaseText =
    "You may not decrease or remove a Come bet \rwhich is established on a point.";
constexpr const char* ComePointRevalidateText = "You may not decrease or remove an established Come bet.";
constexpr const char* DontComePointText =
    "You may not make or increase a Don't Come bet\rdirectly on a point number.";

Money Clamp(Money value, Money bound) {
    if (value > bound)
        return bound;
    if (value < -bound)
        return -bound;
    return value;
}

Money NeededFor(const GameState& state, int32_t bet, Money amount, Money change, Money oldVig) {
    // Only Buy and Lay bets hold vig, so the others skip the figuring: every bet placed is tested here.
    const Money vig = VigUpFront(state.Settings, bet) ? VigAt(state, bet, amount) : Money();
    return NeededWith(state, change, vig, oldVig);
}

// The outcome of the table rules: go on with a (possibly fixed) change, or refuse.
enum class RuleOutcome { Continue, Stop };

// Steps 1 to 10 of a change. Each step works the amounts the same way whether or not the player can be
// told anything; what it would tell is worked out of line, where Hyper-Drive never goes. The steps also
// note whether their outcome is one PlaceBet may remember and give again (PlacementMemo): a refusal by
// a rule that refuses whatever the amount, or a change that no table rule fixed, that holds no contract
// bet above a lowered maximum and that the bankroll covers.
class BetPlacement {
public:
    BetPlacement(Game& game, int32_t bet, Money requested, BetMove move)
        : m_game(game),
          m_state(game.State),
          m_bets(game.State.Bets),
          m_bet(bet),
          m_requested(requested),
          m_move(move),
          m_current(game.State.Bets.BetAmount[bet]),
          m_established(EstablishedOf(game.State.Bets, bet)) {}

    PlaceBetResult PlaceChipStack();
    PlaceBetResult PlaceOnBet();

    bool Refused() const { return m_refused; }
    bool OutcomeRepeatable() const { return m_repeatable; }

private:
    bool Allowed(int32_t bit) const { return NoticeAllowed(m_state, bit); }
    void ActionNotice(const char* text, int32_t helpId) {
        if (Allowed(NoticeActionsNotAllowed))
            ShowBetNotice(m_game, text, BetTitle(m_bets, m_bet), helpId, ActionNoticeFlags);
    }
    void FixToEstablished() { m_change = m_established - m_current; }
    PlaceBetResult Refuse() {
        m_refused = true;
        return {Money(), m_result.MaxBetAllowed, m_result.MinBetAllowed};
    }

    RuleOutcome ApplyAddingRule(AddingRule rule);
    RuleOutcome HoldToEstablished();
    bool HoldContractBet(Money maximum);
    Money Minimum() const { return MinimumOf(m_state, m_bet); }
    bool AdjustEnabled() const { return m_state.AutoPlay.AutoAdjustBetAmounts != AutoAdjustMode::Manual; }
    void AdjustForProperPayoff(PendingLimitText* text);
    void CutToBankroll(Money oldVig, std::optional<PendingLimitText>& text,
                       const std::optional<PendingLimitText>& remembered);
    Money Needed(Money change, Money oldVig) const {
        return NeededFor(m_state, m_bet, m_current + change, change, oldVig);
    }
    void ShowLimitNotice(const PendingLimitText& text, bool chipStack);
    void Apply() { ApplyChange(m_state, m_bet, m_change); }

    Game& m_game;
    GameState& m_state;
    BetsState& m_bets;
    const int32_t m_bet;
    const Money m_requested;
    const BetMove m_move;
    const Money m_current;
    const Money m_established;
    Money m_change;
    PlaceBetResult m_result;
    bool m_refused = false;
    bool m_repeatable = true;
};

PlaceBetResult BetPlacement::PlaceChipStack() {
    m_change = m_requested;
    m_result.MaxBetAllowed = ChipStackBound;
    PendingLimitText text;
    const Int128 target = static_cast<Int128>(m_current.Units()) + m_change.Units();
    if (target > ChipStackBound.Units() || target < -ChipStackBound.Units()) {
        if (m_change < Money()) {
            m_change = -ChipStackBound - m_current;
            text.Set(LimitTextPiece::MinimumChipStack, -ChipStackBound);
        } else {
            m_change = ChipStackBound - m_current;
            text.Set(LimitTextPiece::MaximumChipStack, ChipStackBound);
        }
    }
    ShowLimitNotice(text, true);
    Apply();
    m_result.AppliedChange = m_change;
    return m_result;
}

[[gnu::always_inline]] inline PlaceBetResult BetPlacement::PlaceOnBet() {
    const Money unit = BettingUnit(m_bets);
    assert(unit > Money());

    // Step 1. Whole units, away from zero; never more taken off than is there. The whole bet taken down
    // needs no rounding: rounded away from zero it would only be cut back to the bet.
    const Money requested = Clamp(m_requested, RequestBound);
    m_change = requested == -m_current ? requested : RoundAwayToUnit(requested, unit);
    if (m_change < -m_current)
        m_change = -m_current;

    // Step 3. The table rules. Most bets meet none, which is told without the call.
    if (m_change > Money()) {
        const AddingRule rule = MeetsNoAddingRule(m_bet) ? AddingRule::None
                                                         : AddingRuleFor(m_state, m_bet, m_current + m_change,
                                                                         m_established, m_move);
        if (rule != AddingRule::None && ApplyAddingRule(rule) == RuleOutcome::Stop)
            return Refuse();
    } else if ((m_bet == bet::PassLine && m_state.Roll.Point != 0) || IsComePoint(m_bet)) {
        // A Pass Line or Come point bet comes down only as far as its established amount, and one left
        // below it is put back to it.
        if (m_change.IsZero() ? m_current < m_established : m_current == m_established) {
            if (HoldToEstablished() == RuleOutcome::Stop)
                return Refuse();
        } else if (m_current + m_change < m_established) {
            FixToEstablished();
        }
    }

    // Step 4. The minimum. The limit text is kept only while it can be shown.
    std::optional<PendingLimitText> text;
    if (Allowed(NoticeBettingLimitsReached))
        text.emplace();
    const Money minimum = Minimum();
    m_result.MinBetAllowed = minimum;
    const Money afterMinimum = m_current + m_change;
    if (afterMinimum > Money() && afterMinimum < minimum) {
        if (m_change > Money()) {
            m_change = minimum - m_current;
            if (text)
                text->Set(LimitTextPiece::MinimumBet, minimum);
        } else {
            m_change = -m_current;
        }
    }

    // Step 5. The maximum, tested against what the caller asked for. The bankroll's cut starts again
    // from the text as it stands after this step.
    const Money maximum = Caches(m_game).MaxBets.MaxBet(m_state, m_game.SettlementVersion(), m_bet);
    m_result.MaxBetAllowed = maximum;
    std::optional<PendingLimitText> remembered;
    if (text)
        remembered = text;
    if (m_current + requested > maximum) {
        if (IsContractWithFloor(m_bet) && m_established > maximum) {
            if (HoldContractBet(maximum))
                return Refuse();
            // The notice, shown whenever limit notices can be, took the text.
            if (text)
                text->Clear();
        } else {
            if (m_change > maximum - m_current)
                m_change = maximum - m_current;
            if (text) {
                text->Set(LimitTextPiece::MaximumBet, maximum);
                remembered = text;
            }
        }
    }

    // Step 6. Whole payoffs; the whole bet taken down is never adjusted, and most amounts are already
    // whole, which the memo of the adjustment tells without it.
    if (AdjustEnabled() && m_change > -m_current &&
        !Caches(m_game).ProperPayoffs.KeepsAmountLeft(m_state, m_game.SettlementVersion(), m_bet,
                                                      m_current + m_change))
        AdjustForProperPayoff(text ? &*text : nullptr);

    // Step 7. The bankroll. The vig of the new amount is figured once, for the bankroll and for the bet;
    // only Buy and Lay bets hold vig, which is told once for both.
    const bool holdsVig = IsBuyBet(m_bet) || IsLayBet(m_bet);
    const Money oldVig = holdsVig ? HeldUpFrontVig(m_state, m_bet) : Money();
    Money vig;
    bool vigFigured = false;
    if (!m_state.Settings.NegativeBankrollOn) {
        if (holdsVig && VigUpFront(m_state.Settings, m_bet)) {
            vig = VigAt(m_state, m_bet, m_current + m_change);
            vigFigured = true;
        }
        if (NeededWith(m_state, m_change, vig, oldVig) > m_bets.BetAmount[bet::Bankroll]) {
            CutToBankroll(oldVig, text, remembered);
            vigFigured = false;
        }
    }

    // Steps 8 to 10.
    if (text)
        ShowLimitNotice(*text, false);
    Apply();
    if (holdsVig)
        ChangeHeldVig(m_game, m_bet, vigFigured ? vig : VigAt(m_state, m_bet, m_bets.BetAmount[m_bet]));
    m_result.AppliedChange = m_change;
    return m_result;
}

// Out of line: the rule that meets a bet raised, with its notice. A rule that does more than refuse
// reads what PlaceBet's memo does not keep.
[[gnu::noinline]] RuleOutcome BetPlacement::ApplyAddingRule(AddingRule rule) {
    if (!AlwaysRefuses(rule))
        m_repeatable = false;
    switch (rule) {
        case AddingRule::None:
            break;
        case AddingRule::PassLineBelowEstablished:
            ActionNotice(PassLineDecreaseText, ContractBetsHelpId);
            FixToEstablished();
            break;
        case AddingRule::PassLinePut:
            ActionNotice(PassLinePutText, PutBetsHelpId);
            FixToEstablished();
            if (m_change.IsZero())
                return RuleOutcome::Stop;
            break;
        case AddingRule::ComeOnComeOut:
            ActionNotice(ComeOnComeOutText, BetHelpId(bet::Come));
            return RuleOutcome::Stop;
        case AddingRule::DontPassIncrease:
            ActionNotice(DontPassIncreaseText, BetHelpId(bet::DontPass));
            FixToEstablished();
            break;
        case AddingRule::DontComeOnComeOut:
            ActionNotice(DontComeOnComeOutText, BetHelpId(bet::DontCome));
            return RuleOutcome::Stop;
        case AddingRule::PassLineOddsAlone:
            ActionNotice(PassLineOddsText, BetHelpId(bet::PassLine));
            return RuleOutcome::Stop;
        case AddingRule::DontPassOddsAlone:
            ActionNotice(DontPassOddsText, BetHelpId(bet::DontPass));
            return RuleOutcome::Stop;
        case AddingRule::ComePointPut:
            ActionNotice(ComePointPutText, PutBetsHelpId);
            FixToEstablished();
            break;
        case AddingRule::ComePointHeld:
            if (m_current + m_change < m_established)
                ActionNotice(ComePointDecreaseText, ContractBetsHelpId);
            FixToEstablished();
            break;
        case AddingRule::OddsWithoutFlat:
            if (Allowed(NoticeActionsNotAllowed)) {
                std::string text = "You may not make an odds bet here until \ryou've established a " +
                                   m_bets.BetName[FlatBetOf(m_bet)] + " bet.";
                ShowBetNotice(m_game, std::move(text), BetTitle(m_bets, m_bet),
                              IsComeOdds(m_bet) ? BetHelpId(bet::Come) : BetHelpId(bet::DontCome),
                              ActionNoticeFlags);
            }
            return RuleOutcome::Stop;
        case AddingRule::DontComePointIncrease:
            ActionNotice(DontComePointText, BetHelpId(bet::DontCome));
            FixToEstablished();
            break;
    }
    return RuleOutcome::Continue;
}

// Out of line: a Pass Line or Come point bet taken down while it stands at its established amount is
// refused, and one kept below it is put back to it; either tells the player.
[[gnu::noinline]] RuleOutcome BetPlacement::HoldToEstablished() {
    m_repeatable = false;
    const bool passLine = m_bet == bet::PassLine && m_state.Roll.Point != 0;
    if (m_change.IsZero()) {
        ActionNotice(passLine ? PassLineDecreaseText : ComePointRevalidateText, 250);
        FixToEstablished();
        return RuleOutcome::Continue;
    }
    ActionNotice(passLine ? PassLineDecreaseText : ComePointDecreaseText, 250);
    return RuleOutcome::Stop;
}

// Out of line: a contract bet made before the maximum was lowered stays as it was established. True
// when that refuses the change.
[[gnu::noinline]] bool BetPlacement::HoldContractBet(Money maximum) {
    m_repeatable = false;
    FixToEstablished();
    if (Allowed(NoticeActionsNotAllowed) || Allowed(NoticeBettingLimitsReached)) {
        PendingLimitText limit;
        limit.Set(LimitTextPiece::MaximumBet, maximum);
        std::string text = limit.Text() + "\r\rHowever, because the " + m_bets.BetName[m_bet] +
                           " is a contract bet and it was established at $" + PlainText(m_established) +
                           " before the maximum allowed was lowered on the Configuration screen, it must "
                           "remain unchanged until it resolves.";
        ShowBetNotice(m_game, std::move(text), BetTitle(m_bets, m_bet), ContractBetsHelpId,
                      ActionNoticeFlags);
    }
    return m_change.IsZero();
}

void BetPlacement::AdjustForProperPayoff(PendingLimitText* text) {
    ProperPayoffMemo& memo = Caches(m_game).ProperPayoffs;
    const uint64_t version = m_game.SettlementVersion();
    m_change = text != nullptr ? memo.Adjust(m_state, version, m_bet, m_change, m_result.MaxBetAllowed,
                                             m_result.MinBetAllowed, *text)
                               : memo.Adjust(m_state, version, m_bet, m_change, m_result.MaxBetAllowed,
                                             m_result.MinBetAllowed);
}

// Out of line: the change is cut by whole units until the table fits the bankroll, never below taking
// the whole bet off, and adjusted again from the text `remembered` before the adjustment.
[[gnu::noinline]] void BetPlacement::CutToBankroll(Money oldVig, std::optional<PendingLimitText>& text,
                                                   const std::optional<PendingLimitText>& remembered) {
    m_repeatable = false;
    const Money bankroll = m_bets.BetAmount[bet::Bankroll];
    // What is needed falls as the change falls, so the first change that fits is found by halving
    // rather than by stepping one unit at a time.
    const Money unit = BettingUnit(m_bets);
    const Money lowest = -m_current;
    auto changeAfter = [&](int64_t steps) {
        const Int128 units =
            static_cast<Int128>(m_change.Units()) - static_cast<Int128>(steps) * unit.Units();
        return units <= lowest.Units() ? lowest : Money::FromUnits(static_cast<int64_t>(units));
    };
    const Int128 span = static_cast<Int128>(m_change.Units()) - lowest.Units();
    const int64_t lastStep = static_cast<int64_t>((span + unit.Units() - 1) / unit.Units());
    if (Needed(changeAfter(lastStep), oldVig) > bankroll) {
        m_change = lowest;
    } else {
        int64_t low = 0;          // does not fit
        int64_t high = lastStep;  // fits
        while (high - low > 1) {
            const int64_t middle = low + (high - low) / 2;
            if (Needed(changeAfter(middle), oldVig) > bankroll)
                low = middle;
            else
                high = middle;
        }
        m_change = changeAfter(high);
    }

    m_result.MaxBetAllowed = m_current + m_change;
    text = remembered;
    if (AdjustEnabled())
        AdjustForProperPayoff(text ? &*text : nullptr);
    const Money minimum = m_result.MinBetAllowed;
    const Money after = m_current + m_change;
    if (after > Money() && after < minimum) {
        if (text)
            text->Set(LimitTextPiece::MinimumBet, minimum);
        m_change = -m_current;
    }
    if (Allowed(NoticeBettingLimitsReached) && BankrollShortfallNoticeDue(m_game)) {
        std::string notice = !text || text->Empty() ? std::string() : text->Text() + "\r\r";
        notice +=
            "You don't have enough bankroll remaining to bet the full amount requested.\r\rYour options are: "
            "\r";
        if (m_bets.TotalBet - m_current > Money())
            notice += "      - Bet less on other bets.\r";
        notice += "      - Make a withdrawal from the ATM.\r      - Allow negative bankroll amounts.";
        ShowBetNotice(m_game, std::move(notice), BetTitle(m_bets, m_bet), ConfigureHelpId, LimitNoticeFlags);
    }
    if (text)
        text->Clear();
}

void BetPlacement::ShowLimitNotice(const PendingLimitText& limit, bool chipStack) {
    if (limit.Empty() || !Allowed(NoticeBettingLimitsReached))
        return;
    std::string text = limit.Text();
    std::string title;
    if (chipStack) {
        text += m_change.IsZero() ? "\rwhich is already stacked." : "\rwhich is being stacked.";
        title = ChipStackTitle(m_bet);
    } else {
        if (!limit.ContainsUnable())
            text += m_change.IsZero() ? "\rwhich is already bet." : "\rwhich is being bet.";
        title = BetTitle(m_bets, m_bet);
    }
    ShowBetNotice(m_game, std::move(text), std::move(title), ConfigureHelpId, LimitNoticeFlags);
}

}  // namespace

WorkedPlacement WorkPlacementSteps(Game& game, int32_t bet, Money requested, BetMove move) {
    assert(IsBet(bet) || IsChipStack(bet));
    BetPlacement placement(game, bet, requested, move);
    const PlaceBetResult result = IsChipStack(bet) ? placement.PlaceChipStack() : placement.PlaceOnBet();
    return {result, placement.Refused(), placement.OutcomeRepeatable()};
}

PlaceBetResult PlaceBetByRules(Game& game, int32_t bet, Money inputAmount, BetMove move) {
    return WorkPlacementSteps(game, bet, inputAmount, move).Result;
}

}  // namespace rv
