/*
 * Moves money between the ATM and the bankroll, and ends the rolling once the bankroll has gone
 * past the limit on either side. A transaction is first turned into a positive amount, then cut to
 * what the limits leave room for, then booked, and only then reported, so the player reads about a
 * change already made. The limit check does not compare the bankroll with the limit itself: it
 * goes by the sign alone, so it must be called only once a limit is known to be passed.
 */
#include "bets/bankroll.h"

#include <string>

#include "common/money_text.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

constexpr int32_t AtmNoticeFlags = MsgOk | MsgClassActionsNotAllowed;

// Starts with its own blank line, so it joins straight onto a finished sentence, in a dialog or in
// a stop reason.
constexpr const char* ResetTail = "\r\rSelect \"New\" from the \"Game\" menu to reset the table.";

std::string Head(Money requested, Money allowed) {
    return "Requested amount:  $" + FormatNumberWithCommas(requested) + "\rAllowed amount:  $" +
           FormatNumberWithCommas(allowed) + "\r\r";
}

// With no bets on the table, the only thing that can block the deposit is a bankroll below zero,
// so both the reason and the advice leave the bets out.
std::string DepositBelowBetsText(Money requested, Money allowed, bool betsOnTable, bool fromConfigure) {
    std::string text =
        Head(requested, allowed) + "The full amount of this transaction was not allowed since it would have ";
    text += betsOnTable ? "caused your current bankroll to drop below the amount of your current bets."
                        : "resulted in a negative current bankroll.";
    text += "\r\rYou can deposit more by checking the box marked, \"Allow negative bankroll amounts\"";
    if (!fromConfigure)
        text += " on the Configuration screen";
    text += betsOnTable ? ", and/or by reducing the amount of your current bets." : ".";
    return text;
}

}  // namespace

AtmResult AtmTransaction(Game& game, AtmKind kind, Money amount, AtmCaller caller) {
    // A negative request is the other transaction: a negative withdrawal must pass the deposit checks.
    if (amount < Money()) {
        kind = kind == AtmKind::Withdrawal ? AtmKind::Deposit : AtmKind::Withdrawal;
        amount = -amount;
    }
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money bankroll = bets.BetAmount[bet::Bankroll];
    const bool fromConfigure = caller == AtmCaller::ConfigureWindow;
    // The whole request stands unless one of the branches below cuts it.
    AtmResult result{amount, false};
    std::string text;
    std::string title;
    if (kind == AtmKind::Withdrawal) {
        if (bankroll + amount > BankLimit) {
            // With a bankroll of $9,999,000, a request for $5,000 is cut to $999.
            result = {BankLimit - bankroll, true};
            title = "ATM Withdrawal";
            text =
                Head(amount, result.Allowed) +
                "The full amount of this transaction was not allowed since it would have caused the current "
                "bankroll to exceed the bank limit of $9,999,999";
        }
    } else if (!state.Settings.NegativeBankrollOn && bankroll - bets.TotalBet - amount < Money()) {
        // The bankroll still includes the money bet, so only the part above the bets can leave:
        // with $500 and $200 in bets, a request for $400 is cut to $300.
        result = {bankroll - bets.TotalBet, true};
        title = "ATM Deposit";
        text = DepositBelowBetsText(amount, result.Allowed, bets.TotalBet > Money(), fromConfigure);
    } else if (bankroll - amount < -BankLimit) {
        result = {bankroll + BankLimit, true};
        title = "ATM Deposit";
        text = Head(amount, result.Allowed) +
               "The full amount of this transaction was not allowed since it would have caused your current "
               "bankroll to exceed the bank limit of $" +
               FormatNumberWithCommas(-BankLimit);
    }

    const Money moved = kind == AtmKind::Withdrawal ? result.Allowed : -result.Allowed;
    // Both figures move by the same signed amount, so the difference between them, what play has
    // won or lost, is unaffected by the ATM.
    bets.InvestedBankroll += moved;
    bets.BetAmount.Add(bet::Bankroll, moved);

    // An Auto-Bet action can be cut without a message; its caller learns of it only from the
    // result.
    const bool tell = fromConfigure || ((state.Settings.NoticeFlags & NoticeActionsNotAllowed) != 0 &&
                                        !state.Roll.HyperDriveOn);
    if (result.Cut && tell)
        ShowMessageBox(game, {std::move(text), std::move(title), ConfigureHelpId, AtmNoticeFlags});
    return result;
}

void CheckBankLimit(Game& game) {
    GameState& state = game.State;
    // Cleared before the Hyper-Drive returns below, so the rolling stops on every path.
    state.Roll.KeepRolling = false;
    const Money bankroll = state.Bets.BetAmount[bet::Bankroll];
    const bool hyperDrive = state.Roll.HyperDriveOn;
    std::string text;
    if (bankroll > Money()) {
        if (hyperDrive) {
            // Hyper-Drive opens no dialog here; the stop reason carries the message instead.
            state.Roll.StopReason =
                std::string("Stopped by breaking the bank limit of $9,999,999") + ResetTail;
            return;
        }
        // A limit broken by the roll just settled rains chips over the table first.
        if (bankroll != state.Bets.BetAmountAtLastRoll[bet::Bankroll]) {
            game.Ports.Dialogs.CloseWaitNotice();
            game.Ports.Events.ProcessPendingEvents();
            const bool withSound = !state.Settings.AllSoundsOff && state.Settings.WinSound > 0;
            game.Ports.Table.ShowChipShower(withSound);
        }
        text = std::string("Congratulations!\r\rYou broke the bank limit of $9,999,999") + ResetTail;
    } else {
        if (hyperDrive) {
            state.Roll.StopReason =
                std::string("Stopped by exceeding the max loss limit of $9,999,999") + ResetTail;
            return;
        }
        text =
            std::string(
                "Sorry ... this wasn't your lucky day.\r\rYou've exceeded the max loss limit of $9,999,999") +
            ResetTail;
    }
    ShowMessageBox(game, {std::move(text), "Rolvenna", ConfigureHelpId, MsgOk});
}

}  // namespace rv
