#include "bets/place_bet.h"

#include <cassert>

#include "bets/bet_limits.h"
#include "bets/bet_notice.h"
#include "bets/limit_text.h"
#include "bets/whole_payoff.h"
#include "common/int128.h"
#include "common/money_text.h"
#include "game/game.h"

namespace rv {
namespace {

// The bound of a chip stack, either way: 99,999,999,999,999.9999.
constexpr Money ChipStackBound = Money::FromUnits(999'999'999'999'999'999);
// Requests beyond any amount a table can hold are cut to this before the rules, so that sums of
// amounts cannot leave the range of Money.
constexpr Money RequestBound = Money::FromUnits(Money::Max().Units() / 4);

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

// Rounds a change away from zero to whole steps.
[[gnu::always_inline]] inline Money RoundAwayToStep(Money change, int64_t step) {
    const int64_t units = change.Units();
    if (units % step == 0)
        return change;
    Int128 whole = units / step;
    whole += units > 0 ? 1 : -1;
    return Money::FromUnits(static_cast<int64_t>(whole * step));
}

// Rounds a change away from zero to whole units. The unit is nearly always one dollar, where the
// division by a constant is a multiplication rather than a division instruction.
Money RoundAwayToUnit(Money change, Money unit) {
    if (unit.Units() == Money::Scale)
        return RoundAwayToStep(change, Money::Scale);
    return RoundAwayToStep(change, unit.Units());
}

Money Clamp(Money value, Money bound) {
    if (value > bound)
        return bound;
    if (value < -bound)
        return -bound;
    return value;
}

bool IsContractWithFloor(int32_t bet) {
    return bet == bet::PassLine || IsComePoint(bet);
}

// The table rule that meets a bet raised to `after`, or none.
enum class AddingRule {
    None,
    PassLineBelowEstablished,  // a Pass Line bet under its established amount while a point is on
    PassLinePut,               // a Pass Line bet made or raised on a point without put bets
    ComeOnComeOut,             // refused
    DontPassIncrease,          // a Don't Pass bet raised while a point is on
    DontComeOnComeOut,         // refused
    PassLineOddsAlone,         // refused: no point or no Pass Line bet
    DontPassOddsAlone,         // refused: no point or no Don't Pass bet
    ComePointPut,              // a Come point raised without put bets
    ComePointHeld,             // a Come point kept at its established amount
    OddsWithoutFlat,           // refused: Come or Don't Come odds without their bet on the number
    DontComePointIncrease,     // a Don't Come point raised
};

// The Lay, Place and Buy bets and the bets from the Field on meet no rule.
constexpr bool MeetsNoAddingRule(int32_t bet) {
    return IsLayBet(bet) || (bet >= bet::FirstPlace && bet < bet::PassLine) || bet >= bet::Field;
}

// The rules of the line bets and their odds and of the Come and Don't Come bets and points.
[[gnu::noinline]] AddingRule ContractAddingRuleFor(const GameState& state, int32_t bet, Money after,
                                                   Money established, BetMove move) {
    const auto& amount = state.Bets.BetAmount;
    const bool pointOn = state.Roll.Point != 0;
    const bool moving = move == BetMove::ComeBetToNumber;
    const bool putBets = state.Settings.PutBetsOn;
    if (bet == bet::PassLine && pointOn) {
        if (after < established)
            return AddingRule::PassLineBelowEstablished;
        return putBets ? AddingRule::None : AddingRule::PassLinePut;
    }
    if (bet == bet::Come && !pointOn)
        return AddingRule::ComeOnComeOut;
    if (bet == bet::DontPass && pointOn && after > established)
        return AddingRule::DontPassIncrease;
    if (bet == bet::DontCome && !pointOn)
        return AddingRule::DontComeOnComeOut;
    if (bet == bet::PassLineOdds && (!pointOn || amount[bet::PassLine].IsZero()))
        return AddingRule::PassLineOddsAlone;
    if (bet == bet::DontPassOdds && (!pointOn || amount[bet::DontPass].IsZero()))
        return AddingRule::DontPassOddsAlone;
    if (IsComePoint(bet) && !moving) {
        if (after > established && !putBets)
            return AddingRule::ComePointPut;
        return after <= established ? AddingRule::ComePointHeld : AddingRule::None;
    }
    if (IsDontComePoint(bet) && !moving && after > established)
        return AddingRule::DontComePointIncrease;
    return AddingRule::None;
}

// Worked in the caller's frame as far as the odds on the Come and Don't Come numbers: they meet one
// rule only, and a restored layout asks for them most, while their bets are not on the numbers.
[[gnu::always_inline]] inline AddingRule AddingRuleFor(const GameState& state, int32_t bet, Money after,
                                                       Money established, BetMove move) {
    if (MeetsNoAddingRule(bet))
        return AddingRule::None;
    if (IsComeOdds(bet) || IsDontComeOdds(bet))
        return state.Bets.BetAmount[bet - 6].IsZero() ? AddingRule::OddsWithoutFlat : AddingRule::None;
    return ContractAddingRuleFor(state, bet, after, established, move);
}

// The rules that refuse a bet outright, whatever its amount.
bool AlwaysRefuses(AddingRule rule) {
    return rule == AddingRule::ComeOnComeOut || rule == AddingRule::DontComeOnComeOut ||
           rule == AddingRule::PassLineOddsAlone || rule == AddingRule::DontPassOddsAlone ||
           rule == AddingRule::OddsWithoutFlat;
}

Money EstablishedOf(const BetsState& bets, int32_t bet) {
    return bet < EstablishedCount ? bets.EstablishedAmount[bet] : Money();
}

// The least that may stand on the bet: the betting unit from the hard ways on, else the table minimum,
// raised to the established amount of a contract bet.
Money MinimumOf(const GameState& state, int32_t bet) {
    if (bet >= bet::FirstHardWay)
        return BettingUnit(state.Bets);
    const Money minimum = state.Settings.MinimumBet;
    const Money established = EstablishedOf(state.Bets, bet);
    if (IsContractWithFloor(bet) && established > minimum)
        return established;
    return minimum;
}

// The vig a Buy or Lay bet holds up front, counted in the total bet; 0 for other bets and while the
// vig is charged on wins only.
Money HeldUpFrontVig(const GameState& state, int32_t bet) {
    const GameSettings& settings = state.Settings;
    Money held;
    if (IsBuyBet(bet) && settings.BuyVigAllBetsOn)
        held = state.Bets.BuyVigHeld[bet - bet::FirstBuy];
    if (IsLayBet(bet) && settings.LayVigAllBetsOn)
        held = state.Bets.LayVigHeld[bet - bet::FirstLay];
    return held;
}

// The vig a Buy or Lay bet holds at the amount; 0 for other bets and for an amount of 0.
Money VigAt(const GameState& state, int32_t bet, Money amount) {
    const GameSettings& settings = state.Settings;
    const Money unit = BettingUnit(state.Bets);
    if (amount.IsZero())
        return Money();
    if (IsBuyBet(bet))
        return ComputeBuyVig(settings, unit, bet, amount);
    if (IsLayBet(bet))
        return ComputeLayVig(settings, state.Payoffs, unit, bet, amount);
    return Money();
}

// Whether the bet's vig is taken up front and so counts against the bankroll.
bool VigUpFront(const GameSettings& settings, int32_t bet) {
    return (settings.BuyVigAllBetsOn && IsBuyBet(bet)) || (settings.LayVigAllBetsOn && IsLayBet(bet));
}

// What the table would hold with the bet changed by `change`, against the bankroll: the
// total bet, the change and `vig`, the up-front vig of the new amount.
Money NeededWith(const GameState& state, Money change, Money vig, Money oldVig) {
    return state.Bets.TotalBet + change + vig - oldVig;
}

Money NeededFor(const GameState& state, int32_t bet, Money amount, Money change, Money oldVig) {
    // Only Buy and Lay bets hold vig, so the others skip the figuring: every bet placed is tested here.
    const Money vig = VigUpFront(state.Settings, bet) ? VigAt(state, bet, amount) : Money();
    return NeededWith(state, change, vig, oldVig);
}

// Changes the amount and keeps the total bet and the working state in step.
[[gnu::always_inline]] inline void ApplyChange(GameState& state, int32_t bet, Money change) {
    BetsState& bets = state.Bets;
    bets.BetAmount[bet] += change;
    if (IsBet(bet)) {
        bets.TotalBet += change;
        if (bets.BetAmount[bet].IsZero())
            RestoreDefaultWorkingState(bets, state.Roll.Point, bet);
    }
}

// Keeps `vig`, the vig a Buy or Lay bet holds for its new amount, keeps the total bet in step when the
// vig is taken up front, and tells the player how it changed.
void ChangeHeldVig(Game& game, int32_t bet, Money vig) {
    const bool buy = IsBuyBet(bet);
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const GameSettings& settings = state.Settings;
    Money& held = buy ? bets.BuyVigHeld[bet - bet::FirstBuy] : bets.LayVigHeld[bet - bet::FirstLay];
    const bool allBets = buy ? settings.BuyVigAllBetsOn : settings.LayVigAllBetsOn;
    const Money old = held;
    held = vig;
    if (allBets)
        bets.TotalBet += vig - old;
    if (vig == old || !NoticeAllowed(state, NoticeChargesAndChange))
        return;
    std::string text = allBets ? "Total \"Vig\" charge $" + FormatNumberWithCommas(vig)
                               : "If you win, the \"Vig\" charge will be $" + FormatNumberWithCommas(vig);
    if (old > Money()) {
        if (vig > old)
            text = "\"Vig\" increased by $" + FormatNumberWithCommas(vig - old) + "\r\r" + text;
        else if (vig > Money())
            text = "\"Vig\" decreased by $" + FormatNumberWithCommas(old - vig) + "\r\r" + text;
        else if (allBets)
            text = "\"Vig\" charge returned $" + FormatNumberWithCommas(old);
    }
    if (vig > Money() || allBets)
        ShowBetNotice(game, std::move(text), BetTitle(bets, bet), buy ? 225 : 1, ChargeNoticeFlags);
}

// Only Buy and Lay bets hold vig.
void UpdateHeldVigOf(Game& game, int32_t bet) {
    if (IsBuyBet(bet) || IsLayBet(bet))
        ChangeHeldVig(game, bet, VigAt(game.State, bet, game.State.Bets.BetAmount[bet]));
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
        m_change = m_game.ProperPayoffs.Adjust(m_state, m_bet, m_change, m_result.MaxBetAllowed,
                                               m_result.MinBetAllowed, m_text);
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
    const Money maximum = m_game.MaxBets.MaxBet(m_state, m_bet);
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
                                   m_bets.BetName[m_bet - 6] + " bet.";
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
    if (Allowed(NoticeBettingLimitsReached)) {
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

// The whole bet taken down, away from the Pass Line and Come point bets, whose established amounts the
// table rules hold: no rule meets it, the minimum and the adjustment leave an amount of 0 as it is, and
// 0 holds no vig. The maximum is still figured for the result (for odds, choosing the multiple in use as
// it does), and cuts the change only when it is below 0, which the full steps handle. False, with nothing
// changed but the multiple, sends the change to them; so does a bankroll that does not cover the table.
bool TakeDownQuickly(Game& game, int32_t bet, Money current, PlaceBetResult& result) {
    GameState& state = game.State;
    const Money change = -current;
    const Money minimum = MinimumOf(state, bet);
    const Money maximum = game.MaxBets.MaxBet(state, bet);
    if (maximum < Money())
        return false;
    const Money oldVig = HeldUpFrontVig(state, bet);
    if (!state.Settings.NegativeBankrollOn &&
        NeededWith(state, change, Money(), oldVig) > state.Bets.BetAmount[bet::Bankroll])
        return false;
    ApplyChange(state, bet, change);
    if (IsBuyBet(bet) || IsLayBet(bet))
        ChangeHeldVig(game, bet, Money());
    result = {change, maximum, minimum};
    return true;
}

// The shortcut for the changes a running game makes: bets taken down, put back, moved between amounts
// and cut to their maximum. Steps 1 to 7 are worked here on the same figures and in the same order as
// the full steps, for the cases where they can only leave the change as it is, fix it to an amount
// without a notice, or cut it to the minimum or the maximum while the limit notice cannot be shown.
// The moment a step could do more (a rule that tells the player, a contract bet above a lowered
// maximum, an adjustment that adds to a notice, a bankroll that does not cover the table), nothing has
// been changed but what the full steps would change the same way (the odds multiple chosen with the
// maximum), and the full steps run instead.
[[gnu::always_inline]] inline bool PlaceQuickly(Game& game, int32_t bet, Money requested, BetMove move,
                                                PlaceBetResult& result) {
    GameState& state = game.State;
    const BetsState& bets = state.Bets;
    const Money unit = BettingUnit(bets);
    // The rounding below stays inside the range of Money for a unit up to half of it.
    if (!IsBet(bet) || unit <= Money() || unit.Units() > Money::Max().Units() / 2 ||
        requested > RequestBound || requested < -RequestBound)
        return false;
    const Money current = bets.BetAmount[bet];
    if (requested == -current && current > Money() && !(bet == bet::PassLine && state.Roll.Point != 0) &&
        !IsComePoint(bet))
        return TakeDownQuickly(game, bet, current, result);

    // Step 1. A whole bet taken down needs no rounding: rounded away from zero it would only be cut back
    // to the bet.
    Money change = requested == -current ? requested : RoundAwayToUnit(requested, unit);
    if (change < -current)
        change = -current;

    // Step 3. A rule that only fixes the change to the established amount does so silently; a rule
    // that refuses is followed only while its notice cannot be shown.
    if (change > Money()) {
        // Most bets meet no rule, which is told here without the call.
        const AddingRule rule = MeetsNoAddingRule(bet) ? AddingRule::None
                                                       : AddingRuleFor(state, bet, current + change,
                                                                       EstablishedOf(bets, bet), move);
        if (rule != AddingRule::None) {
            if (!AlwaysRefuses(rule) || NoticeAllowed(state, NoticeActionsNotAllowed))
                return false;
            result = {};
            return true;
        }
    } else if ((bet == bet::PassLine && state.Roll.Point != 0) || IsComePoint(bet)) {
        const Money established = EstablishedOf(bets, bet);
        if (change.IsZero() ? current < established : current == established)
            return false;
        if (current + change < established)
            change = established - current;
    }

    // Step 4.
    const bool limitNotices = NoticeAllowed(state, NoticeBettingLimitsReached);
    const Money minimum = MinimumOf(state, bet);
    const Money afterMinimum = current + change;
    if (afterMinimum > Money() && afterMinimum < minimum) {
        if (change > Money()) {
            if (limitNotices)
                return false;
            change = minimum - current;
        } else {
            change = -current;
        }
    }

    // Step 5.
    const Money maximum = game.MaxBets.MaxBet(state, bet);
    if (current + requested > maximum) {
        if (limitNotices || (IsContractWithFloor(bet) && EstablishedOf(bets, bet) > maximum))
            return false;
        if (change > maximum - current)
            change = maximum - current;
    }

    // Step 6. Outside Hyper-Drive an adjustment may add to the limit notice.
    // The whole bet taken down is never adjusted.
    if (state.AutoPlay.AutoAdjustBetAmounts != AutoAdjustMode::Manual && change > -current &&
        !game.ProperPayoffs.KeepsAmountLeft(state, bet, current + change)) {
        if (limitNotices)
            return false;
        change = game.ProperPayoffs.Adjust(state, bet, change, maximum, minimum);
    }

    // Step 7. The vig of the new amount is figured once, for the bankroll and for the bet, where the
    // full steps figure it first: an amount whose vig cannot be figured stops them at the same point.
    // Only Buy and Lay bets hold vig, which is told once for both steps.
    const bool holdsVig = IsBuyBet(bet) || IsLayBet(bet);
    const Money oldVig = holdsVig ? HeldUpFrontVig(state, bet) : Money();
    Money vig;
    bool vigFigured = false;
    if (!state.Settings.NegativeBankrollOn) {
        if (holdsVig && VigUpFront(state.Settings, bet)) {
            vig = VigAt(state, bet, current + change);
            vigFigured = true;
        }
        if (NeededWith(state, change, vig, oldVig) > bets.BetAmount[bet::Bankroll])
            return false;
    }

    // Steps 8 to 10, with no limit notice to show.
    ApplyChange(state, bet, change);
    if (holdsVig)
        ChangeHeldVig(game, bet, vigFigured ? vig : VigAt(state, bet, bets.BetAmount[bet]));
    result = {change, maximum, minimum};
    return true;
}

}  // namespace

PlaceBetResult PlaceBet(Game& game, int32_t bet, Money inputAmount, BetMove move) {
    assert(IsBet(bet) || IsChipStack(bet));
    PlaceBetResult result;
    if (PlaceQuickly(game, bet, inputAmount, move, result))
        return result;
    return PlaceBetByRules(game, bet, inputAmount, move);
}

// Kept out of PlaceBet, so that the shortcut does not carry the full steps' frame.
[[gnu::noinline]] PlaceBetResult PlaceBetByRules(Game& game, int32_t bet, Money inputAmount, BetMove move) {
    assert(IsBet(bet) || IsChipStack(bet));
    BetPlacement placement(game, bet, inputAmount, move);
    return IsChipStack(bet) ? placement.PlaceChipStack() : placement.PlaceOnBet();
}

}  // namespace rv
