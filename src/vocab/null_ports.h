/*
 * Gives the core a set of ports that do nothing and return at once, so that game code can run
 * without windows, sound, a clock or a printer. NullTableView covers the table alone and can be
 * derived from; NullPorts adds the other six ports and hands itself out as all seven through
 * Ports(). Neither class holds any state, so the answers are the same on every call. Virtuals that
 * already have a default body in the port classes, such as ShowBusyPointer and OutputVolume, are
 * left to those defaults.
 */
#pragma once

#include "vocab/ports.h"

namespace rv {

// A table that shows nothing; the benchmarks build on it.
class NullTableView : public TableView {
public:
    bool IsMinimised() const override { return false; }
    void RefreshAllWindows() override {}
    void DrawBetChips(int32_t, bool) override {}
    void DrawDroppedChip(int32_t, int32_t, int32_t) override {}
    void DrawOnOffButton(int32_t) override {}
    void DrawStatusLine() override {}
    void DrawDiceAtRest() override {}
    void ShowChipShower(bool) override {}
    void MarkRedrawNeeded() override {}
    void RedrawTable() override {}
    void ShowTableBanner(std::string_view) override {}
    void PlayChipSound() override {}
    void RefreshChipStacksList() override {}
    void RecorderChanged() override {}
    void AnimateDiceThrow() override {}
    void DrawPuck() override {}
    void UpdateStatisticsWindows() override {}
    void BankrollGraphRestarted() override {}
    void PrintBankrollGraph() override {}
    void HyperDriveRunChanged(bool) override {}
    // False means that no typed amount was refused; true would stop the roll from being made.
    bool CommitKeyedInAmount() override { return false; }
    void PlaceBetBought(int32_t, int32_t) override {}
    // With no average on show, a roll has none to keep current.
    bool BankrollAverageShown() const override { return false; }
    void SetTableCaption(std::string_view) override {}
    void TableReloaded() override {}
    ScreenSizeTwips ScreenSize() const override { return {}; }
    void PlaceTableWindow(TableWindowStateValue, float, float, float, float) override {}
    void ShowSavedWindow(SavedWindow) override {}
    void ResetBankrollGraph(bool) override {}
    void UpdateGamesPlayed() override {}
};

// Ports that show, play and print nothing: Hyper-Drive's view of the world, and the benchmarks'.
// Every question is answered as if it had been closed without an answer.
class NullPorts final : Dialogs, NullTableView, Sounds, EventPump, Clock, Printer, Help {
public:
    // The bases are private, so only a member can convert `*this` to them; this is the way to
    // reach the ports. The order follows the fields of rv::Ports. The result holds references into
    // this object, which must outlive it.
    rv::Ports Ports() { return {*this, *this, *this, *this, *this, *this, *this}; }

private:
    MessageBoxReply ShowMessageBox(const MessageBoxRequest&) override { return {.Button = -1}; }
    void ShowWaitNotice(const MessageBoxRequest&) override {}
    void CloseWaitNotice() override {}
    void ShowSystemMessage(std::string_view, std::string_view, SystemMessageIcon) override {}
    bool ShowFilePicker(std::string_view, std::string_view) override { return false; }
    SettleDialogReply ShowSettleBetDialog(const SettleDialogRequest&) override { return {}; }
    // Closed ends only the step display; Cancelled would interrupt Auto-Betting as well.
    AutoBetStepReply ShowAutoBetStep(const AutoBetStep&) override { return AutoBetStepReply::Closed; }
    void PlayStickCall(int32_t) override {}
    void WaitProcessingEvents(uint32_t) override {}
    void Stop() override {}
    void PlayToEnd(const std::string&) override {}
    void PlayInBackground(const std::string&) override {}
    void PlayLooping(const std::string&) override {}
    void ProcessPendingEvents() override {}
    // Time stands still here: a caller that loops until the clock advances would never finish.
    uint32_t Milliseconds() const override { return 0; }
    double SecondsSinceMidnight() const override { return 0; }
    std::tm LocalTime() const override { return {}; }
    void Sleep(uint32_t) override {}
    // False tells the caller that no printout can be made; the page and text sizes below are then
    // 0 and must not be used as divisors.
    bool BeginDocument(std::string_view) override { return false; }
    double PageWidth() const override { return 0; }
    double PageHeight() const override { return 0; }
    void SetFont(const PrintFont&) override {}
    void SetColor(int) override {}
    double TextWidth(std::string_view) const override { return 0; }
    double TextHeight() const override { return 0; }
    void PrintText(double, double, std::string_view) override {}
    void DrawLine(double, double, double, double) override {}
    void FillBox(double, double, double, double, int) override {}
    void SetPen(double, bool) override {}
    bool HasOpenDocument() const override { return false; }
    void NewPage() override {}
    // Reports success because false would mean that a document could not be finished.
    bool EndDocument() override { return true; }
    std::string DocumentDestination() const override { return {}; }
    void ShowTopic(int32_t) override {}
    void ShowContents() override {}
};

}  // namespace rv
