#include "bets/bet_notice.h"

#include "common/message_box.h"
#include "game/game.h"

namespace rv {

bool NoticeAllowed(const GameState& state, int32_t noticeBit) {
    return !state.Roll.HyperDriveOn && (state.Settings.NoticeFlags & noticeBit) != 0;
}

std::string BetTitle(const BetsState& bets, int32_t bet) {
    return bets.BetName[bet] + " Bet";
}

std::string ChipStackTitle(int32_t bet) {
    return "Chip-Stack #" + std::to_string(bet - bet::FirstChipStack);
}

std::string SpotTitle(const BetsState& bets, int32_t bet) {
    if (bet >= 0 && bet < BetNameCount)
        return bets.BetName[bet];
    return ChipStackTitle(bet);
}

void ShowBetNotice(Game& game, std::string text, std::string title, int32_t helpId, int32_t flags) {
    ShowMessageBox(game,
                   MessageBoxRequest{
                       .Text = std::move(text), .Title = std::move(title), .HelpId = helpId, .Flags = flags});
}

}  // namespace rv
