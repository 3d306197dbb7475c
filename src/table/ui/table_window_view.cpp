#include "table/ui/table_window_view.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

#include "common/ui/window_placement.h"
#include "kit/form_geometry.h"

#include "common/wave_length.h"
#include "config/sound_sets.h"
#include "dice/ui/frmRYON.h"
#include "game/bankroll_graph_scale.h"
#include "game/game.h"
#include "game/last_error.h"
#include "logs/bankroll_level_line.h"
#include "logs/ui/frmBankroll.h"
#include "logs/ui/frmGames.h"
#include "printouts/bankroll_graph_print.h"
#include "stats/statistics_up_to_date.h"
#include "table/chip_shower.h"
#include "table/table_picture.h"
#include "table/table_window_setters.h"
#include "table/ui/table_layout_widget.h"
#include "vocab/bet_numbers.h"
#include "vocab/chip_display_list.h"

namespace rv {

namespace {

// How long each picture of a thrown pair of dice stays on the table.
constexpr uint32_t DiceFrameMilliseconds = 100;
// The longest a chip shower's sound holds the table.
constexpr uint32_t ChipShowerSoundLimitMilliseconds = 2000;

}  // namespace

TableWindowView::TableWindowView(Game& game, TablePicture& picture, QWidget& window)
    : m_game(game),
      m_picture(picture),
      m_window(window),
      m_refresh([&game] { BringStatisticsUpToDate(game); }) {}

bool TableWindowView::IsMinimised() const {
    return m_window.isMinimized();
}

void TableWindowView::RefreshAllWindows() {
    m_refresh.RefreshAll();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->update();
    }
}

void TableWindowView::ShowSavedWindow(SavedWindow window) {
    if (ShowWindow)
        ShowWindow(window);
}

void TableWindowView::Show() {
    m_window.update();
    if (QWidget* picture = m_window.findChild<QWidget*>("picLayout"))
        picture->update();
}

void TableWindowView::EndChipShower() {
    m_picture.ChipShower.clear();
}

void TableWindowView::DrawBetChips(int32_t bet, bool) {
    EndChipShower();
    // The pile is always rebuilt arranged; the chips appear with the next redraw, which the window's
    // next paint makes (the paint also shows the steps of an Auto-Bet pass as they act).
    ArrangeBetChips(m_game.State, bet);
    m_picture.TableRedrawNeeded = true;
    Show();
}

void TableWindowView::DrawDroppedChip(int32_t bet, int32_t x, int32_t y) {
    EndChipShower();
    GameState& state = m_game.State;
    const int32_t chip = state.Table.SelectedChip;
    if (chip < 1 || chip > 5) {
        DrawBetChips(bet, true);
        return;
    }
    RecordChipDrop(state, bet, chip, x, y);
    if (!state.Table.DisplayBetAmountsOn) {
        m_picture.DrawChip(m_picture.Picture, x, y, chip, state.Settings.ChipSet);
        m_picture.DrawBetStatusMarkers(state);
    }
    Show();
}

void TableWindowView::DrawOnOffButton(int32_t bet) {
    m_picture.DrawOnOffButton(m_game.State, bet);
    Show();
}

void TableWindowView::DrawStatusLine() {
    m_picture.DrawStatusLine(m_game.State, StatusSubject ? StatusSubject() : m_game.State.Bets.CurrentSpot);
    // The strip keeps the key-in box's text at its bet's amount.
    if (ShowKeyInAmount)
        ShowKeyInAmount(true);
    Show();
}

void TableWindowView::MarkRedrawNeeded() {
    EndChipShower();
    m_picture.TableRedrawNeeded = true;
}

void TableWindowView::RedrawTable() {
    const GameState& state = m_game.State;
    const bool redraws = m_picture.TableRedrawNeeded || state.Table.DisplayBetAmountsOn;
    if (redraws)
        EndChipShower();
    m_picture.RedrawTable(state, StatusSubject ? StatusSubject() : state.Bets.CurrentSpot);
    // A redraw ends with the status strip, which keeps the key-in box's text at its bet's amount. A
    // call that finds nothing to redraw still brings a box the player has not typed into up to date,
    // since an earlier paint may have drawn the strip already.
    if (!state.Roll.HyperDriveOn && ShowKeyInAmount)
        ShowKeyInAmount(redraws);
    Show();
}

void TableWindowView::ShowTableBanner(std::string_view text) {
    m_picture.ShowTableBanner(text);
    Show();
}

void TableWindowView::RecorderChanged() {
    m_picture.LayoutRedrawNeeded = true;
    Show();
    // The Dice Roll Files window shows the recorder's option and roll numbers; after a rewind question
    // or a playback that stopped they must not wait for the next roll.
    if (FindWindow)
        if (auto* window = dynamic_cast<FollowsTheGame*>(FindWindow(SavedWindow::DiceRollFiles)))
            window->UpdateAfterRolls();
}

void TableWindowView::DrawDiceAtRest() {
    m_picture.DrawDiceAtRest(m_game.State);
    MarkDiceAtRest(m_game.State.Table);
    Show();
}

void TableWindowView::PlayChipSound() {
    const GameState& state = m_game.State;
    if (state.Settings.AllSoundsOff)
        return;
    const std::string path =
        SoundFilePath(m_game.Paths, m_game.Session.Sounds.ChipSoundFile, state.Settings.ChipSound);
    if (path.empty())
        return;
    m_game.Ports.Sounds.Stop();
    m_game.Ports.Sounds.PlayInBackground(path);
}

void TableWindowView::ShowChipShower(bool withSound) {
    GameState& state = m_game.State;
    Sounds& sounds = m_game.Ports.Sounds;
    const std::string chipsSound = SoundFilePath(m_game.Paths, ChipShowerSound);
    if (withSound) {
        sounds.Stop();
        sounds.PlayLooping(chipsSound);
    }
    // The chips come from the incidental source, so the dice of the game stay as seeded; the chip in
    // hand is not touched.
    const auto shower = PlanChipShower(state.Dice.Incidental);
    m_picture.ChipShower.assign(shower.begin(), shower.end());
    m_picture.DrawChipShower(state);
    // All the chips show at once, in one burst.
    auto* picture = m_window.findChild<TableLayoutWidget*>("picLayout");
    if (picture != nullptr && picture->isVisible())
        picture->ShowPictureNow();
    if (!withSound)
        return;
    const std::optional<uint32_t> length = WaveFileLengthMilliseconds(chipsSound);
    if (length && sounds.OutputVolume())
        m_game.Ports.Clock.Sleep(std::min(*length, ChipShowerSoundLimitMilliseconds));
    sounds.Stop();
}

void TableWindowView::AnimateDiceThrow() {
    GameState& state = m_game.State;
    if (!state.Settings.AllSoundsOff) {
        const std::string path =
            SoundFilePath(m_game.Paths, m_game.Session.Sounds.DiceSoundFile, state.Settings.DiceSound);
        if (!path.empty()) {
            m_game.Ports.Sounds.Stop();
            m_game.Ports.Sounds.PlayInBackground(path);
        }
    }
    auto* picture = m_window.findChild<TableLayoutWidget*>("picLayout");
    const auto frames = PlanDiceThrow(state, KeyInCorner ? KeyInCorner() : std::nullopt);
    Clock& clock = m_game.Ports.Clock;
    for (const DiceFrame& frame : frames) {
        const uint32_t shown = clock.Milliseconds();
        m_picture.DrawDiceFrame(state, frame.Die1X, frame.Die1Y, frame.Face1, frame.Die2X, frame.Die2Y,
                                frame.Face2);
        m_picture.DiceAtRest = false;
        // Each picture is shown at once and held, without taking the player's input meanwhile.
        if (picture != nullptr && picture->isVisible())
            picture->ShowPictureNow();
        const uint32_t showing = clock.Milliseconds() - shown;
        if (showing < DiceFrameMilliseconds)
            clock.Sleep(DiceFrameMilliseconds - showing);
    }
    if (state.Settings.DiceAction < 2)
        DrawDiceAtRest();
    else
        Show();
}

bool TableWindowView::CommitKeyedInAmount() {
    return m_game.State.Table.KeyInBetAmountsOn && CommitKeyIn && CommitKeyIn();
}

void TableWindowView::DrawPuck() {
    m_picture.DrawPuck(m_game.State);
    Show();
}

frmBankroll* TableWindowView::BankrollWindow() const {
    return FindWindow ? dynamic_cast<frmBankroll*>(FindWindow(SavedWindow::Bankroll)) : nullptr;
}

namespace {

// While the Bankroll window is open in Hyper-Drive the rolls leave its level line to be figured when
// it is read: by the window at its refresh, by a print, and when the run stops.
bool LevelLineLeftToReaders(const GameState& state) {
    return state.Windows.BankrollWindow.Open && state.Roll.HyperDriveOn;
}

// A level that does not fit an amount (a game holding amounts no play reaches) is trapped as the
// window traps it.
void FigureLevelLineTrapped(Game& game) {
    try {
        FigureLevelLine(game.State.Bankroll, game.State.Counters.RollCount[0]);
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "Form Bankroll Moving Average");
    }
}

}  // namespace

void TableWindowView::BankrollGraphRestarted() {
    GameState& state = m_game.State;
    if (LevelLineLeftToReaders(state)) {
        // The levels of the graph that ended are read no more: the new graph's line starts clear,
        // whichever of them a refresh figured, and is figured for its first point, on whose level the
        // graph is centred when reference lines are on.
        state.Bankroll.MovingAveragePoint.fill(Money());
        FigureLevelLineTrapped(m_game);
    }
    FitBankrollGraph(state.Bankroll, m_game.Session.BankrollGraph, state.Bets.BetAmount[bet::Bankroll], true,
                     true);
    if (frmBankroll* window = BankrollWindow())
        window->GraphRestarted();
}

bool TableWindowView::BankrollAverageShown() const {
    return m_game.State.Windows.BankrollWindow.Open && !LevelLineLeftToReaders(m_game.State);
}

void TableWindowView::PrintBankrollGraph() {
    if (LevelLineLeftToReaders(m_game.State))
        FigureLevelLineTrapped(m_game);
    rv::PrintBankrollGraph(m_game);
}

void TableWindowView::ResetBankrollGraph(bool recentre) {
    if (frmBankroll* window = BankrollWindow()) {
        window->ResetBankrollGraph(recentre);
        return;
    }
    // The scale and top follow the graph even while the window is closed.
    GameState& state = m_game.State;
    FitBankrollGraph(state.Bankroll, m_game.Session.BankrollGraph, state.Bets.BetAmount[bet::Bankroll],
                     recentre, false);
}

void TableWindowView::UpdateGamesPlayed() {
    if (!FindWindow)
        return;
    if (auto* window = qobject_cast<frmGames*>(FindWindow(SavedWindow::GamesLog)))
        window->GamesLogChanged();
}

void TableWindowView::HyperDriveRunChanged(bool running) {
    // The run left the level line to the window, which may be hidden and skip the refresh now.
    if (!running && m_game.State.Windows.BankrollWindow.Open)
        FigureLevelLineTrapped(m_game);
    if (frmBankroll* window = BankrollWindow())
        window->HyperDriveRunChanged(running);
    if (auto* pad = FindWindow ? dynamic_cast<frmRYON*>(FindWindow(SavedWindow::RollPad)) : nullptr)
        pad->ShowHyperDriveCaption();
    if (!running)
        m_refresh.RunStopped();
    if (m_window.isMinimized())
        m_window.setWindowTitle(running ? "Rolvenna Hyper-Drive Active" : "Rolvenna Hyper-Drive Stopped");
    else
        Show();
}

void TableWindowView::SetTableCaption(std::string_view caption) {
    m_window.setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TableWindowView::TableReloaded() {
    // The chips carry the check values, the dice the dice colours, and the layout colours the Field's
    // lettering on the sprite picture: all are made anew from the game before the layout is rebuilt.
    EndChipShower();
    m_picture.BuildChipAndDiceImages(m_game.State);
    m_picture.PuckX = 0;
    m_picture.LayoutRedrawNeeded = true;
    m_picture.TableRedrawNeeded = true;
    Show();
}

ScreenSizeTwips TableWindowView::ScreenSize() const {
    const QScreen* screen = m_window.screen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return {static_cast<float>(area.width() * TwipsPerPixel),
            static_cast<float>(area.height() * TwipsPerPixel)};
}

void TableWindowView::PlaceTableWindow(TableWindowStateValue state, float top, float left, float height,
                                       float width) {
    if (state == TableWindowStateValue::Normal) {
        // A table maximised since (a default game opened from the picker) is set back to normal first.
        if (m_window.isMaximized() || m_window.isMinimized())
            m_window.showNormal();
        if (width > 0 && height > 0) {
            RestoreFormSize(m_window, height, width);
            KeepFormOnScreen(m_window, left, top);
        }
    }
    if (state == TableWindowStateValue::Minimised)
        m_window.showMinimized();
    if (state == TableWindowStateValue::Maximised)
        m_window.showMaximized();
}

}  // namespace rv
