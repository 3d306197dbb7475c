#include <cmath>

#include "bets/call_and_buy.h"
#include "bets/table_bets.h"
#include "commands/roll_dice.h"
#include "config/sound_sets.h"
#include "dice/dice_roll_recorder.h"
#include "game/game.h"
#include "table/hit_test.h"
#include "table/interrupt_question.h"
#include "table/table_input_handlers.h"
#include "table/table_picture.h"

namespace rv {
namespace {

// The call of the stick person when the dice in the tray are clicked.
constexpr int32_t DiceClickedCall = 1;

bool IsBetOrStack(int32_t spot) {
    return IsBet(spot) || IsChipStack(spot);
}

int32_t WholePixel(float value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

// A script or Hyper-Drive running turns any click or key into the question whether to stop it.
bool AskedToInterrupt(Game& game) {
    if (!game.State.Script.AutoBetRunning && !game.State.Roll.HyperDriveOn)
        return false;
    AskInterruptQuestion(game);
    return true;
}

void CancelPendingTool(Game& game) {
    game.State.Bets.ClickMode = ClickMode::None;
    game.Ports.Table.MarkRedrawNeeded();
    game.Ports.Table.RedrawTable();
}

void RightClick(Game& game) {
    GameState& state = game.State;
    if (state.Bets.ClickMode != ClickMode::None)
        CancelPendingTool(game);
    if (state.AutoPlay.AutoRollOn) {
        const bool wasRolling = state.Roll.KeepRolling;
        state.Roll.KeepRolling = !wasRolling;
        // A right click during an auto-roll run stops it after the current roll.
        if (wasRolling)
            return;
        if (state.AutoPlay.AutoRollsLeft == 0)
            state.AutoPlay.AutoRollsLeft = state.AutoPlay.AutoRollCount;
    }
    if (!state.Roll.RollInProgress && !state.Script.AutoBetRunning)
        RollDice(game);
}

void RunPendingTool(Game& game, TableInputState& input) {
    switch (game.State.Bets.ClickMode) {
        case ClickMode::CallOn:
            CallBetOnCommand(game, input);
            break;
        case ClickMode::CallOff:
            CallBetOffCommand(game, input);
            break;
        case ClickMode::Buy:
            BuyPlaceBetCommand(game, input);
            break;
        case ClickMode::Remove:
            RemoveBetCommand(game, input);
            break;
        case ClickMode::None:
            break;
    }
}

// The chip rack along the left edge: the five chips and the upper halves of the four stack slots.
int32_t RackSelection(float y) {
    struct Band {
        float Top, Bottom;
        int32_t Chip;
    };
    static constexpr Band Bands[] = {
        {234, 257, 5}, {259, 282, 4}, {284, 307, 3}, {309, 332, 2}, {334, 357, 1},
        {28, 52, 10},  {79, 103, 9},  {130, 154, 8}, {181, 205, 7},
    };
    for (const Band& band : Bands) {
        if (band.Top < y && y < band.Bottom)
            return band.Chip;
    }
    return 0;
}

// A chip clicked onto a bet or stack, or taken off it.
void BetClick(Game& game, TableInputState& input, int32_t shift, float x, float y, bool lifting) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    int32_t& spot = bets.CurrentSpot;
    const int32_t chip = state.Table.SelectedChip;
    // Taking off chips where the Don't Pass Odds would lie takes them off Don't Pass while the odds
    // hold nothing.
    const auto oddsOrLine = [&] {
        if (spot == bet::DontPassOdds && bets.BetAmount[spot].IsZero())
            spot = bet::DontPass;
    };
    if (shift == ShiftModifier || lifting) {
        oddsOrLine();
        const Money before = bets.BetAmount[spot];
        PlaceBetAndDraw(game, spot, -before, WholePixel(x), WholePixel(y));
        // The drag carries what actually came off: a contract bet that may not be taken down lifts
        // nothing, so the drop cannot copy it.
        if (lifting)
            input.DragAmount = before - bets.BetAmount[spot];
        game.Ports.Table.RedrawTable();
        return;
    }
    if (chip == 89) {
        BuyBet(game, spot);
        game.Ports.Table.RedrawTable();
        return;
    }
    if (chip == 90 || chip == 91) {
        CallBetOnOff(game, spot, chip == 91 ? OnOffCall::On : OnOffCall::Off);
        return;
    }
    Money amount;
    if (chip >= 1 && chip <= 5)
        amount = bets.BetAmount[bet::BettingUnit + chip - 1];
    else if (chip >= 7 && chip <= 10)
        amount = bets.BetAmount[state.Table.VisibleChipStack[chip - 6]];
    ChipSource source = ChipSource::DroppedChip;
    if (shift == CtrlModifier) {
        oddsOrLine();
        amount = -amount;
        source = ChipSource::Other;
    }
    PlaceBetAndDraw(game, spot, amount, WholePixel(x), WholePixel(y), source);
    game.Ports.Table.RedrawTable();
}

}  // namespace

void TableMouseMove(Game& game, TableInputHost& host, TableInputState& input, const TablePicture& picture,
                    float x, float y) {
    GameState& state = game.State;
    if (state.Roll.HyperDriveOn)
        return;
    host.HideQuickStats();
    input.HoverSpot = 0;
    const uint32_t color = picture.MapColorAt(WholePixel(x), WholePixel(y));
    const HitTestResult hit =
        HitTestLayout(state, picture.ReferenceColor, color, x, y, picture.PuckX, picture.PuckY,
                      {picture.Die1X, picture.Die1Y, picture.Die2X, picture.Die2Y});
    input.HelpId = hit.HelpId;
    if (hit.Direct) {
        state.Bets.CurrentSpot = hit.Spot;
        return;
    }
    input.HoverSpot = hit.Spot;
    const Money amount = state.Bets.BetAmount[hit.Spot];
    if (hit.Spot == state.Bets.CurrentSpot && amount == input.CurrentSpotAmount)
        return;
    state.Bets.CurrentSpot = hit.Spot;
    input.CurrentSpotAmount = amount;
    if (!state.Table.KeyInBetAmountsOn)
        game.Ports.Table.DrawStatusLine();
}

void TableMouseDown(Game& game, TableInputHost& host, TableInputState& input, int32_t button, int32_t shift,
                    float x, float y) {
    GameState& state = game.State;
    if (AskedToInterrupt(game))
        return;
    if (state.Table.KeyInBetAmountsOn) {
        const bool told = host.CommitKeyIn();
        host.FocusKeyIn();
        if (told)
            return;
    }
    if (button == RightButton) {
        RightClick(game);
        return;
    }
    const int32_t spot = state.Bets.CurrentSpot;
    if (spot == 88) {
        if (button == LeftButton)
            AskRewindDiceRollFile(game);
        return;
    }
    if (spot == 0) {
        if (state.Bets.ClickMode != ClickMode::None)
            CancelPendingTool(game);
        return;
    }
    if (state.Bets.ClickMode != ClickMode::None) {
        RunPendingTool(game, input);
        return;
    }
    if (spot == 92) {
        if (y > 374)
            host.ToggleHopBets();
        else
            PlayTableStickCall(state.Settings, game.Ports.Sounds, DiceClickedCall);
        return;
    }
    if (IsBetOrStack(spot)) {
        input.KeyInSpot = spot;
        host.ShowKeyInSpot();
    }
    if (state.Table.KeyInBetAmountsOn)
        return;
    // Alt or Shift lifts the bet to move it. Window managers keep Alt+drag for moving windows, so
    // Shift+drag does the same: as a Shift click it takes the bet down at once, and the drag that
    // carries it begins only when the pointer leaves the spot with the button held.
    const bool lifting = (shift == AltModifier || shift == ShiftModifier) && IsBetOrStack(spot);
    if (lifting) {
        input.DragAmount = state.Bets.BetAmount[spot];
        if (shift == AltModifier)
            host.BeginDrag();
        else
            input.LiftedSpot = spot;
    }
    if (!state.Table.DiceAtRest)
        game.Ports.Table.DrawDiceAtRest();
    if (spot >= 93 && 4 < x && x < 28) {
        if (const int32_t chip = RackSelection(y); chip != 0) {
            state.Table.SelectedChip = chip;
            host.DrawSelectedChip();
            return;
        }
    }
    if (spot >= 89 && spot <= 91) {
        state.Table.SelectedChip = spot;
        host.DrawSelectedChip();
        return;
    }
    if (!IsBetOrStack(spot))
        return;
    BetClick(game, input, shift, x, y, lifting);
}

void FollowLiftedBet(const Game& game, TableInputHost& host, TableInputState& input, bool buttonHeld) {
    if (input.LiftedSpot == 0)
        return;
    // The press's release went to another window (a notice the press showed): nothing is carried.
    if (!buttonHeld) {
        TableMouseUp(input);
        return;
    }
    if (game.State.Bets.CurrentSpot == input.LiftedSpot)
        return;
    input.LiftedSpot = 0;
    // A bet that may not come down lifted nothing, and a drag would carry nothing.
    if (input.DragAmount.IsZero())
        return;
    host.BeginDrag();
}

void TableMouseUp(TableInputState& input) {
    if (input.LiftedSpot == 0)
        return;
    input.LiftedSpot = 0;
    input.DragAmount = Money();
}

void TableDragDrop(Game& game, TableInputState& input, float x, float y) {
    const int32_t spot = game.State.Bets.CurrentSpot;
    if (IsBetOrStack(spot)) {
        PlaceBetAndDraw(game, spot, input.DragAmount, WholePixel(x), WholePixel(y));
        game.Ports.Table.RedrawTable();
    }
    input.DragAmount = Money();
}

}  // namespace rv
