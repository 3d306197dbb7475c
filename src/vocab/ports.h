#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "common/message_box_request.h"
#include "vocab/settle_dialog.h"
#include "vocab/window_places.h"

namespace rv {

// The core reaches windows, sound, time and the printer only through these small ports. The Qt
// program implements them; NullPorts serve Hyper-Drive and the benchmarks; tests use recording fakes.

// One step of an Auto-Bet pass as the Steps window shows it: "Line #" and the number (empty for a
// step that sums up a block), the line's text, and the status beginning "Status: ".
struct AutoBetStep {
    std::string LineNumber;
    std::string LineText;
    std::string Status;
};

// How the player left the Steps window: Next goes on to the next step, closing it ends the step
// display, Cancel also interrupts Auto-Betting.
enum class AutoBetStepReply { Next, Closed, Cancelled };

// The picture of the platform's own message box: information, or the critical stop of an error that
// ends the program.
enum class SystemMessageIcon { Information, Critical };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows the program's message box modally and reports what the player did in it.
    virtual MessageBoxReply ShowMessageBox(const MessageBoxRequest& request) = 0;
    // A box without buttons ("Preparing output for printer.") shown while the caller works.
    virtual void ShowWaitNotice(const MessageBoxRequest& request) = 0;
    virtual void CloseWaitNotice() = 0;
    // The file picker with an operation caption and a file pattern: true when the picker performed
    // the operation, false when it was closed without it.
    virtual bool ShowFilePicker(std::string_view caption, std::string_view pattern) = 0;
    // The platform's own message box, for the few places that must not depend on the program's, with
    // an OK button; a carriage return in the text breaks the line.
    virtual void ShowSystemMessage(std::string_view text, std::string_view title, SystemMessageIcon icon) = 0;
    // The winner dialog, modal: what becomes of a bet the roll has just decided.
    virtual SettleDialogReply ShowSettleBetDialog(const SettleDialogRequest& request) = 0;
    // The Steps window, modal, for one step of the running Auto-Bet pass.
    virtual AutoBetStepReply ShowAutoBetStep(const AutoBetStep& step) = 0;
};

class TableView {
public:
    virtual ~TableView() = default;
    virtual bool IsMinimised() const = 0;
    // Brings every open window's notice menus and displays up to date.
    virtual void RefreshAllWindows() = 0;

    // The bets on the table. The core calls none of these in Hyper-Drive.
    // Redraws a bet's chip pile at its spot, as an arranged pile when asked; marks the table for a
    // full repaint.
    virtual void DrawBetChips(int32_t bet, bool arranged) = 0;
    // Records the chip in hand as dropped on the bet at (x, y) on the layout and draws it there (unless
    // bets are shown as numbers), then the bets' status markers.
    virtual void DrawDroppedChip(int32_t bet, int32_t x, int32_t y) = 0;
    // Draws the ON or OFF button beside a bet called ON or OFF.
    virtual void DrawOnOffButton(int32_t bet) = 0;
    virtual void DrawStatusLine() = 0;
    // Erases the dice and draws them at their resting place.
    virtual void DrawDiceAtRest() = 0;
    // The bank is broken: any message box is closed and a thousand chips of random values rain over the
    // layout in one burst, under the looping "Chips.wav" when asked; the chip in hand stays as it was.
    // Its random draws come from the incidental source, never from the dice generators.
    virtual void ShowChipShower(bool withSound) = 0;
    // Asks the next RedrawTable to repaint every chip.
    virtual void MarkRedrawNeeded() = 0;
    // Repaints the table when a repaint is pending.
    virtual void RedrawTable() = 0;
    // The banner of a pending table tool, across the table.
    virtual void ShowTableBanner(std::string_view text) = 0;
    // Stops any sound and plays the chosen chip sound in the background; nothing when none is chosen.
    virtual void PlayChipSound() = 0;
    // Refreshes the Chip-Stacks window's list when that window is open.
    virtual void RefreshChipStacksList() = 0;
    // The recorder's mode or roll numbers changed: the table rebuilds its layout picture with the
    // recorder light and redraws, and the Dice Roll Files window refreshes its roll numbers.
    virtual void RecorderChanged() = 0;

    // The roll's pictures; none of them is called in Hyper-Drive.
    // Tumbling dice ending on the dice of the roll (with the dice sound when one is chosen).
    virtual void AnimateDiceThrow() = 0;
    // The puck: OFF, or ON over the point.
    virtual void DrawPuck() = 0;

    // Refreshes every open statistics window after a roll (also in Hyper-Drive: each window decides
    // how much it redraws while a run goes on).
    virtual void UpdateStatisticsWindows() = 0;
    // The bankroll graph started a new graph: it is rescaled, re-centred and redrawn.
    virtual void BankrollGraphRestarted() = 0;
    // Adds the full bankroll graph to the printer page (graph auto-print).
    virtual void PrintBankrollGraph() = 0;
    // The amount typed into the table's key-in box, if the box is open, is applied before a roll.
    // True when the table rules refused it (the refusal has been told): the roll is not made.
    virtual bool CommitKeyedInAmount() = 0;
    // A Place bet became the Buy bet on its number, bought from the table or by a script: the key-in
    // box standing on the Place bet moves to the Buy bet.
    virtual void PlaceBetBought(int32_t placeBet, int32_t buyBet) = 0;
    // The Bankroll window is open and shows the moving average, which the roll then keeps current.
    virtual bool BankrollAverageShown() const = 0;
    // A Hyper-Drive run started or ended: the Hyper-Drive buttons and, while the table window is
    // minimised, its caption follow.
    virtual void HyperDriveRunChanged(bool running) = 0;
    // The windows around a game file.
    // The table window's caption: "Rolvenna", or the game file's name in parentheses after it.
    virtual void SetTableCaption(std::string_view caption) = 0;
    // A game was opened: the table rebuilds its chip and dice pictures, its stick calls and its
    // layout, draws the puck afresh and puts the key-in box on its bet.
    virtual void TableReloaded() = 0;
    // The screen's width and height, in twips.
    virtual ScreenSizeTwips ScreenSize() const = 0;
    // Gives the table window its state and, in the normal state, its place (twips).
    virtual void PlaceTableWindow(TableWindowStateValue state, float top, float left, float height,
                                  float width) = 0;
    // Shows a window modeless at its saved place (the roll-your-own pad owned by the table window).
    virtual void ShowSavedWindow(SavedWindow window) = 0;
    // Rescales and redraws the bankroll graph from its points; re-centres its top line first when asked.
    virtual void ResetBankrollGraph(bool recentre) = 0;
    // The Games Log window figures its statistics again from the Games Log file. A game ends this way
    // after every "Reset table" of a Hyper-Drive run: the window then only marks itself stale and
    // figures them on its refresh timer and when the run stops, never once per game.
    virtual void UpdateGamesPlayed() = 0;
    // The busy pointer over the program's windows while it works without the player, such as while a
    // printout builds its pages. Calls nest: each true is matched by a false.
    virtual void ShowBusyPointer(bool busy) { (void)busy; }
};

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void Stop() = 0;
    virtual void PlayToEnd(const std::string& path) = 0;
    virtual void PlayInBackground(const std::string& path) = 0;
    // Plays the sound in the background over and over until it is stopped.
    virtual void PlayLooping(const std::string& path) = 0;
    // Stops the current sound and plays call n (1..18) of the chosen stick person to its end.
    virtual void PlayStickCall(int32_t call) = 0;
    // The program's own output volume, at which every sound of the program is played (the system's
    // mixer is never touched): a word with the left channel's volume 0..65535 in its low 16 bits and
    // the right channel's in its high 16 bits. It lasts for the run and starts at full volume.
    // nullopt when there is no output to play on, so no volume to show.
    virtual std::optional<uint32_t> OutputVolume() const { return std::nullopt; }
    virtual void SetOutputVolume(uint32_t /*word*/) {}
};

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessPendingEvents() = 0;
    // Processes pending events until the time has passed (at least once).
    virtual void WaitProcessingEvents(uint32_t milliseconds) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a fixed start, for timing and clock seeds.
    virtual uint32_t Milliseconds() const = 0;
    // Seconds since midnight, local time.
    virtual double SecondsSinceMidnight() const = 0;
    // The local date and time, for printouts and file stamps.
    virtual std::tm LocalTime() const = 0;
    // Waits without processing window events (the Auto-Bet pass's minimum duration).
    virtual void Sleep(uint32_t milliseconds) = 0;
};

struct PrintFont {
    std::string Name = "Arial";
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// The printer, in twips (1440 to the inch) from the top left corner of the printable area.
// Colours are indexes of the 16-colour palette. A printout starts a document, prints on it page by
// page and ends it; starting a document while one is open ends the open one first.
class Printer {
public:
    virtual ~Printer() = default;
    // False when no printout can be made.
    virtual bool BeginDocument(std::string_view title) = 0;
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    virtual void SetFont(const PrintFont& font) = 0;
    virtual void SetColor(int paletteIndex) = 0;
    virtual double TextWidth(std::string_view text) const = 0;
    virtual double TextHeight() const = 0;
    // Prints the text with its top left corner at (x, y).
    virtual void PrintText(double x, double y, std::string_view text) = 0;
    // A line from one point to the other; a line whose ends meet is a dot of the pen's width.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Fills the box with the corners (x1, y1) and (x2, y2) in a palette colour; the text colour stays.
    virtual void FillBox(double x1, double y1, double x2, double y2, int paletteIndex) = 0;
    // The same in a colour off the palette (red, green, blue); a printer that has only the palette
    // takes light red.
    virtual void FillBoxRgb(double x1, double y1, double x2, double y2, int red, int green, int blue) {
        (void)red, (void)green, (void)blue;
        FillBox(x1, y1, x2, y2, 12);
    }
    // The pen of the lines that follow: its width in twips and whether it is dotted. A document
    // starts with a solid pen 1 twip wide.
    virtual void SetPen(double width, bool dotted) = 0;
    // Whether a document is begun and not yet ended: a page kept open between printouts may have
    // been ended by another printout meanwhile.
    virtual bool HasOpenDocument() const = 0;
    virtual void NewPage() = 0;
    // Finishes the document. False when it could not be finished: nothing usable was made and any
    // partial output (a PDF file) has been removed.
    virtual bool EndDocument() = 0;
    // The PDF file that the last finished document became when there is no printer; empty when it
    // went to a printer or could not be finished.
    virtual std::string DocumentDestination() const = 0;
};

class Help {
public:
    virtual ~Help() = default;
    virtual void ShowTopic(int32_t topicId) = 0;
    virtual void ShowContents() = 0;
};

struct Ports {
    rv::Dialogs& Dialogs;
    rv::TableView& Table;
    rv::Sounds& Sounds;
    rv::EventPump& Events;
    rv::Clock& Clock;
    rv::Printer& Printer;
    rv::Help& Help;
};

}  // namespace rv
