#include "bets/place_bet.h"

#include <cassert>

#include "bets/bet_notice.h"
#include "bets/held_vig.h"
#include "bets/placement_steps.h"
#include "common/int128.h"
#include "common/money_text.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "settle/bet_limits.h"
#include "settle/limit_text.h"
#include "settle/whole_payoff.h"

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
          m_established(bet < EstablishedCount ? game.State.Bets.EstablishedAmount[bet] : Money()) {}

    PlaceBetResult PlaceChipStack();
    PlaceBetResult PlaceOnBet();

private:
    bool Allowed(int32_t bit) const { return NoticeAllowed(m_state, bit); }
    void ActionNotice(const char* text, int32_t helpId) {
        if (Allowed(NoticeActionsNotAllowed))
            ShowBetNotice(m_game, text, BetTitle(m_bets, m_bet), helpId, ActionNoticeFlags);
    }
    void FixToEstablished() { m_change = m_established - m_current; }
    PlaceBetResult Refused() const { return {Money(), m_result.MaxBetAllowed, m_result.MinBetAllowed}; }

    RuleOutcome ApplyTableRules();
    RuleOutcome ApplyAddingRules();
    void ApplyTakingDownRules(RuleOutcome& outcome);
    void ApplyRevalidationRules();
    Money Minimum() const { return MinimumOf(m_state, m_bet); }
    bool AdjustEnabled() const { return m_state.AutoPlay.AutoAdjustBetAmounts != AutoAdjustMode::Manual; }
    void AdjustForProperPayoff() {
        m_change =
            Caches(m_game).ProperPayoffs.Adjust(m_state, m_game.SettlementVersion(), m_bet, m_change,
                                                m_result.MaxBetAllowed, m_result.MinBetAllowed, m_text);
    }
    void CheckBankroll(const PendingLimitText& remembered);
    Money Needed(Money change, Money oldVig) const {
        return NeededFor(m_state, m_bet, m_current + change, change, oldVig);
    }
    void ShowLimitNotice(bool chipStack);
    void Apply() { ApplyChange(m_state, m_bet, m_change); }
    void UpdateHeldVig() { UpdateHeldVigOf(m_game, m_bet); }

    Game& m_game;
    GameState& m_state;
    BetsState& m_bets;
    const int32_t m_bet;
    const Money m_requested;
    const BetMove m_move;
    const Money m_current;
    const Money m_established;
    Money m_change;
    PendingLimitText m_text;
    PlaceBetResult m_result;
};

PlaceBetResult BetPlacement::PlaceChipStack() {
    m_change = m_requested;
    m_result.MaxBetAllowed = ChipStackBound;
    const Int128 target = static_cast<Int128>(m_current.Units()) + m_change.Units();
    if (target > ChipStackBound.Units() || target < -ChipStackBound.Units()) {
        if (m_change < Money()) {
            m_change = -ChipStackBound - m_current;
            m_text.Set(LimitTextPiece::MinimumChipStack, -ChipStackBound);
        } else {
            m_change = ChipStackBound - m_current;
            m_text.Set(LimitTextPiece::MaximumChipStack, ChipStackBound);
        }
    }
    ShowLimitNotice(true);
    Apply();
    m_result.AppliedChange = m_change;
    return m_result;
}

PlaceBetResult BetPlacement::PlaceOnBet() {
    const Money unit = BettingUnit(m_bets);
    assert(unit > Money());

    // Step 1. Whole units, away from zero; never more taken off than is there.
    m_change = RoundAwayToUnit(Clamp(m_requested, RequestBound), unit);
    if (m_change < -m_current)
        m_change = -m_current;

    // Step 3. The table rules.
    if (ApplyTableRules() == RuleOutcome::Stop)
        return Refused();

    // Step 4. The minimum.
    m_text.Clear();
    const Money minimum = Minimum();
    m_result.MinBetAllowed = minimum;
    const Money afterMinimum = m_current + m_change;
    if (afterMinimum > Money() && afterMinimum < minimum) {
        if (m_change > Money()) {
            m_change = minimum - m_current;
            m_text.Set(LimitTextPiece::MinimumBet, minimum);
        } else {
            m_change = -m_current;
        }
    }

    // Step 5. The maximum, tested against what the caller asked for.
    const Money maximum = Caches(m_game).MaxBets.MaxBet(m_state, m_game.SettlementVersion(), m_bet);
    m_result.MaxBetAllowed = maximum;
    PendingLimitText remembered = m_text;
    if (m_current + Clamp(m_requested, RequestBound) > maximum) {
        m_text.Set(LimitTextPiece::MaximumBet, maximum);
        if (IsContractWithFloor(m_bet) && m_established > maximum) {
            // A contract bet made before the maximum was lowered stays as it was established.
            FixToEstablished();
            if (Allowed(NoticeActionsNotAllowed) || Allowed(NoticeBettingLimitsReached)) {
                std::string text = m_text.Text() + "\r\rHowever, because the " + m_bets.BetName[m_bet] +
                                   " is a contract bet and it was established at $" +
                                   PlainText(m_established) +
                                   " before the maximum allowed was lowered on the Configuration screen, it "
                                   "must remain unchanged until it resolves.";
                ShowBetNotice(m_game, std::move(text), BetTitle(m_bets, m_bet), 250, ActionNoticeFlags);
                m_text.Clear();
            }
            if (m_change.IsZero())
                return Refused();
        } else {
            if (m_change > maximum - m_current)
                m_change = maximum - m_current;
            remembered = m_text;
        }
    } else {
        remembered = m_text;
    }

    // Step 6. Whole payoffs.
    if (AdjustEnabled())
        AdjustForProperPayoff();

    // Step 7. The bankroll.
    CheckBankroll(remembered);

    // Steps 8 to 10.
    ShowLimitNotice(false);
    Apply();
    UpdateHeldVig();
    m_result.AppliedChange = m_change;
    return m_result;
}

RuleOutcome BetPlacement::ApplyTableRules() {
    if (m_change > Money())
        return ApplyAddingRules();
    RuleOutcome outcome = RuleOutcome::Continue;
    if (m_change < Money())
        ApplyTakingDownRules(outcome);
    else
        ApplyRevalidationRules();
    return outcome;
}

RuleOutcome BetPlacement::ApplyAddingRules() {
    switch (AddingRuleFor(m_state, m_bet, m_current + m_change, m_established, m_move)) {
        case AddingRule::None:
            break;
        case AddingRule::PassLineBelowEstablished:
            ActionNotice(PassLineDecreaseText, 250);
            FixToEstablished();
            break;
        case AddingRule::PassLinePut:
            ActionNotice(PassLinePutText, 510);
            FixToEstablished();
            if (m_change.IsZero())
                return RuleOutcome::Stop;
            break;
        case AddingRule::ComeOnComeOut:
            ActionNotice(ComeOnComeOutText, 45);
            return RuleOutcome::Stop;
        case AddingRule::DontPassIncrease:
            ActionNotice(DontPassIncreaseText, 46);
            FixToEstablished();
            break;
        case AddingRule::DontComeOnComeOut:
            ActionNotice(DontComeOnComeOutText, 48);
            return RuleOutcome::Stop;
        case AddingRule::PassLineOddsAlone:
            ActionNotice(PassLineOddsText, 43);
            return RuleOutcome::Stop;
        case AddingRule::DontPassOddsAlone:
            ActionNotice(DontPassOddsText, 46);
            return RuleOutcome::Stop;
        case AddingRule::ComePointPut:
            ActionNotice(ComePointPutText, 510);
            FixToEstablished();
            break;
        case AddingRule::ComePointHeld:
            if (m_current + m_change < m_established)
                ActionNotice(ComePointDecreaseText, 250);
            FixToEstablished();
            break;
        case AddingRule::OddsWithoutFlat:
            if (Allowed(NoticeActionsNotAllowed)) {
                std::string text = "You may not make an odds bet here until \ryou've established a " +
                                   m_bets.BetName[FlatBetOf(m_bet)] + " bet.";
                ShowBetNotice(m_game, std::move(text), BetTitle(m_bets, m_bet), IsComeOdds(m_bet) ? 45 : 48,
                              ActionNoticeFlags);
            }
            return RuleOutcome::Stop;
        case AddingRule::DontComePointIncrease:
            ActionNotice(DontComePointText, 48);
            FixToEstablished();
            break;
    }
    return RuleOutcome::Continue;
}

void BetPlacement::ApplyTakingDownRules(RuleOutcome& outcome) {
    // A Pass Line or Come point bet comes down only as far as its established amount.
    const bool passLine = m_bet == bet::PassLine && m_state.Roll.Point != 0;
    if (!passLine && !IsComePoint(m_bet))
        return;
    if (m_current == m_established) {
        ActionNotice(passLine ? PassLineDecreaseText : ComePointDecreaseText, 250);
        outcome = RuleOutcome::Stop;
    } else if (m_current + m_change < m_established) {
        FixToEstablished();
    }
}

void BetPlacement::ApplyRevalidationRules() {
    if (m_current >= m_established)
        return;
    if (m_bet == bet::PassLine && m_state.Roll.Point != 0) {
        ActionNotice(PassLineDecreaseText, 250);
        FixToEstablished();
    } else if (IsComePoint(m_bet)) {
        ActionNotice(ComePointRevalidateText, 250);
        FixToEstablished();
    }
}

void BetPlacement::CheckBankroll(const PendingLimitText& remembered) {
    const Money oldVig = HeldUpFrontVig(m_state, m_bet);
    if (m_state.Settings.NegativeBankrollOn)
        return;
    const Money bankroll = m_bets.BetAmount[bet::Bankroll];
    if (Needed(m_change, oldVig) <= bankroll)
        return;

    // The change is cut by whole units until the table fits the bankroll, never below taking the
    // whole bet off. What is needed falls as the change falls, so the first change that fits is found
    // by halving rather than by stepping one unit at a time.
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
    m_text = remembered;
    if (AdjustEnabled())
        AdjustForProperPayoff();
    const Money minimum = m_result.MinBetAllowed;
    const Money after = m_current + m_change;
    if (after > Money() && after < minimum) {
        m_text.Set(LimitTextPiece::MinimumBet, minimum);
        m_change = -m_current;
    }
    if (Allowed(NoticeBettingLimitsReached) && BankrollShortfallNoticeDue(m_game)) {
        std::string text = m_text.Empty() ? std::string() : m_text.Text() + "\r\r";
        text +=
            "You don't have enough bankroll remaining to bet the full amount requested.\r\rYour options are: "
            "\r";
        if (m_bets.TotalBet - m_current > Money())
            text += "      - Bet less on other bets.\r";
        text += "      - Make a withdrawal from the ATM.\r      - Allow negative bankroll amounts.";
        ShowBetNotice(m_game, std::move(text), BetTitle(m_bets, m_bet), 130, LimitNoticeFlags);
    }
    m_text.Clear();
}

void BetPlacement::ShowLimitNotice(bool chipStack) {
    if (m_text.Empty() || !Allowed(NoticeBettingLimitsReached))
        return;
    std::string text = m_text.Text();
    std::string title;
    if (chipStack) {
        text += m_change.IsZero() ? "\rwhich is already stacked." : "\rwhich is being stacked.";
        title = ChipStackTitle(m_bet);
    } else {
        if (!m_text.ContainsUnable())
            text += m_change.IsZero() ? "\rwhich is already bet." : "\rwhich is being bet.";
        title = BetTitle(m_bets, m_bet);
    }
    ShowBetNotice(m_game, std::move(text), std::move(title), 130, LimitNoticeFlags);
    m_text.Clear();
}

}  // namespace

// Kept out of PlaceBet, so that the shortcut does not carry the full steps' frame.
[[gnu::noinline]] PlaceBetResult PlaceBetByRules(Game& game, int32_t bet, Money inputAmount, BetMove move) {
    assert(IsBet(bet) || IsChipStack(bet));
    BetPlacement placement(game, bet, inputAmount, move);
    return IsChipStack(bet) ? placement.PlaceChipStack() : placement.PlaceOnBet();
}

}  // namespace rv
