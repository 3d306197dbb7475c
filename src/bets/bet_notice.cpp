/*
 * Words the titles of bet notices, tells whether one may be shown and hands it to the message box,
 * which ShowBetNotice does without testing NoticeAllowed, so callers test first.
 */
#include "bets/bet_notice.h"

#include "game/game.h"
#include "game/message_box.h"

namespace rv {

bool NoticeAllowed(const GameState& state, int32_t noticeBit) {
    return !state.Roll.HyperDriveOn && (state.Settings.NoticeFlags & noticeBit) != 0;
}

std::string BetTitle(const BetsState& bets, int32_t bet) {
    return bets.BetName[bet] + " Bet";
}

std::string ChipStackTitle(int32_t bet) {
    // Numbered from 0: FirstChipStack itself gives "Chip-Stack #0".
    return "Chip-Stack #" + std::to_string(bet - bet::FirstChipStack);
}

std::string SpotTitle(const BetsState& bets, int32_t bet) {
    if (bet >= 0 && bet < BetNameCount)
        return bets.BetName[bet];
    return ChipStackTitle(bet);
}

bool BankrollShortfallNoticeDue(Game& game) {
    RollState& roll = game.State.Roll;
    bool& endedRun = game.Session.Run.BankrollShortfallEndedRun;
    // The flag silences the notice only during a roll; between rolls it is due again even while
    // the flag stands.
    if (endedRun && roll.RollInProgress)
        return false;
    // Asking changes state: clearing KeepRolling here makes a second call in the same roll return
    // false.
    if (game.State.AutoPlay.AutoRollOn && roll.KeepRolling && !roll.HyperDriveOn) {
        roll.KeepRolling = false;
        endedRun = true;
    }
    return true;
}

void ShowBetNotice(Game& game, std::string text, std::string title, int32_t helpId, int32_t flags) {
    ShowMessageBox(game,
                   MessageBoxRequest{
                       .Text = std::move(text), .Title = std::move(title), .HelpId = helpId, .Flags = flags});
}

}  // namespace rv
