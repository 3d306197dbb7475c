#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/temp_folder.h"
#include "vocab/ports.h"

namespace rv::testing {

// Ports that record what the core asked for and answer its questions from a queue. A message box
// asked with an empty queue is answered by its first shown button (OK when there is none).
class RecordingPorts final : Dialogs, TableView, Sounds, EventPump, Clock, Printer, Help {
public:
    rv::Ports Ports() { return {*this, *this, *this, *this, *this, *this, *this}; }

    // Questions.
    std::vector<MessageBoxRequest> MessageBoxes;
    std::deque<MessageBoxReply> Replies;
    std::vector<std::string> WaitNotices;
    int WaitNoticesClosed = 0;
    std::vector<std::string> SystemMessages;
    std::vector<std::string> FilePickers;
    std::function<bool(std::string_view caption)> OnFilePicker;
    // Winner dialogs shown, and the replies they get (choice 0 with the rules unchanged when the queue
    // is empty).
    std::vector<SettleDialogRequest> SettleDialogs;
    std::deque<SettleDialogReply> SettleReplies;
    // Steps shown by the Auto-Bet pass, and how the player leaves each (Next when the queue is empty).
    std::vector<AutoBetStep> Steps;
    std::deque<AutoBetStepReply> StepReplies;
    // Runs while a message box, the winner dialog or the Steps window is up: a test's stand-in for what the
    // program does while a modal dialog waits for the player, such as repainting the table behind it.
    std::function<void()> WhileDialogUp;

    // Table and windows.
    bool Minimised = false;
    int WindowRefreshes = 0;
    // Every table drawing call, as text: "DrawBetChips 44 arranged", "DrawDroppedChip 49 120 80",
    // "DrawOnOffButton 33", "DrawStatusLine", "MarkRedrawNeeded", "RedrawTable", "Banner <text>",
    // "ChipSound", "RefreshChipStacksList", "TableReloaded", "ResetBankrollGraph recentre",
    // "UpdateGamesPlayed".
    std::vector<std::string> TableCalls;
    int RecorderChanges = 0;
    // The windows around a game file: the caption, the table window's places, the windows shown, and
    // the screen size answered (twips).
    std::string TableCaption;
    struct TableWindowPlace {
        TableWindowStateValue State = TableWindowStateValue::Normal;
        float Top = 0;
        float Left = 0;
        float Height = 0;
        float Width = 0;
    };
    std::vector<TableWindowPlace> TableWindowPlaces;
    std::vector<SavedWindow> WindowsShown;
    ScreenSizeTwips Screen{19200, 14400};

    // Sounds, help, events, time.
    std::vector<std::string> SoundsPlayed;
    // The program's output volume word, and whether there is an output to play on.
    uint32_t Volume = 0xFFFFFFFFu;
    bool AudioOutputExists = true;
    std::vector<int32_t> HelpTopics;
    int EventPumps = 0;
    // Runs whenever the core lets pending events run: a test's stand-in for the player acting then.
    std::function<void()> OnEvents;
    std::vector<uint32_t> Waited;
    int StatisticsRefreshes = 0;
    bool KeyedInAmountRefused = false;
    bool AverageShown = false;
    mutable uint32_t NowMilliseconds = 0;
    // Runs on every reading of the millisecond clock: lets a test's time pass.
    std::function<void()> OnClockRead;
    double NowSeconds = 0;
    // Waits asked for; a wait moves the fake clock on by its length.
    std::vector<uint32_t> Sleeps;

    // Printing: every text printed, page by page, with its place (twips).
    struct PrintedText {
        int Page = 0;
        double X = 0;
        double Y = 0;
        std::string Text;
        PrintFont Font;
        int Color = 0;
        size_t Document = 0;  // the number of documents begun when it was printed
    };
    // Every line drawn, with the pen it was drawn with.
    struct PrintedLine {
        int Page = 0;
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        int Color = 0;
        double Width = 1;
        bool Dotted = false;
        size_t Document = 0;
    };
    std::vector<std::string> Documents;
    std::vector<PrintedText> Printed;
    // Every filled box, with its corners (twips) and palette colour.
    struct FilledBox {
        int Page = 0;
        double X1 = 0;
        double Y1 = 0;
        double X2 = 0;
        double Y2 = 0;
        int Color = 0;
    };
    std::vector<FilledBox> Boxes;
    std::vector<PrintedLine> Lines;
    // How far the text stands below the nearest horizontal line drawn across it at or above its
    // top, on its page; -1 when there is none.
    double RoomBelowRule(const PrintedText& text) const {
        double room = -1;
        for (const PrintedLine& line : Lines) {
            const bool across = line.Y1 == line.Y2 && std::min(line.X1, line.X2) <= text.X &&
                                std::max(line.X1, line.X2) >= text.X;
            if (across && line.Page == text.Page && line.Y1 <= text.Y &&
                (room < 0 || text.Y - line.Y1 < room))
                room = text.Y - line.Y1;
        }
        return room;
    }
    int DocumentsEnded = 0;
    double PageHeightTwips = 15120;  // 10.5 inches
    int Pages = 0;
    bool DocumentOpen = false;
    // A printer that cannot begin a document, as when the printer or the PDF folder fails.
    bool PrinterFails = false;
    // A document that cannot be finished, as a PDF on a full disk.
    bool EndFails = false;
    // The PDF file a finished document becomes, as without a printer; empty for a printer.
    std::string PdfFile;
    // How deep the busy pointer is shown now, and the texts printed while it was not.
    int BusyPointerDepth = 0;
    int BusyPointerShown = 0;  // how often it was put up
    // Whether the hourglass was up when the table's caption was last set (a save sets it last).
    bool CaptionSetWhileBusy = false;
    int PrintedWithoutBusyPointer = 0;
    std::tm Now{};

    void Answer(int button, bool hide = false, std::string first = {}, std::string second = {}) {
        Replies.push_back({button, hide, std::move(first), std::move(second)});
    }

private:
    MessageBoxReply ShowMessageBox(const MessageBoxRequest& request) override;
    void ShowWaitNotice(const MessageBoxRequest& request) override { WaitNotices.push_back(request.Text); }
    void CloseWaitNotice() override { ++WaitNoticesClosed; }
    void ShowSystemMessage(std::string_view text, std::string_view, SystemMessageIcon) override {
        SystemMessages.emplace_back(text);
    }
    // Each picker shown is recorded as "caption|pattern"; the test's stand-in for the player's choice
    // decides whether it performs the operation.
    bool ShowFilePicker(std::string_view caption, std::string_view pattern) override {
        FilePickers.push_back(std::string(caption) + "|" + std::string(pattern));
        return OnFilePicker ? OnFilePicker(caption) : false;
    }
    SettleDialogReply ShowSettleBetDialog(const SettleDialogRequest& request) override;
    AutoBetStepReply ShowAutoBetStep(const AutoBetStep& step) override;
    bool IsMinimised() const override { return Minimised; }
    void RefreshAllWindows() override { ++WindowRefreshes; }
    void DrawBetChips(int32_t bet, bool arranged) override {
        TableCalls.push_back("DrawBetChips " + std::to_string(bet) + (arranged ? " arranged" : ""));
    }
    void DrawDroppedChip(int32_t bet, int32_t x, int32_t y) override {
        TableCalls.push_back("DrawDroppedChip " + std::to_string(bet) + " " + std::to_string(x) + " " +
                             std::to_string(y));
    }
    void DrawOnOffButton(int32_t bet) override {
        TableCalls.push_back("DrawOnOffButton " + std::to_string(bet));
    }
    void DrawStatusLine() override { TableCalls.push_back("DrawStatusLine"); }
    void DrawDiceAtRest() override { TableCalls.push_back("DrawDiceAtRest"); }
    void ShowChipShower(bool withSound) override {
        TableCalls.push_back(withSound ? "ChipShower with sound" : "ChipShower");
    }
    void MarkRedrawNeeded() override { TableCalls.push_back("MarkRedrawNeeded"); }
    void RedrawTable() override { TableCalls.push_back("RedrawTable"); }
    void ShowTableBanner(std::string_view text) override {
        TableCalls.push_back("Banner " + std::string(text));
    }
    void PlayChipSound() override { TableCalls.push_back("ChipSound"); }
    void RefreshChipStacksList() override { TableCalls.push_back("RefreshChipStacksList"); }
    void RecorderChanged() override { ++RecorderChanges; }
    void AnimateDiceThrow() override { TableCalls.push_back("AnimateDiceThrow"); }
    void DrawPuck() override { TableCalls.push_back("DrawPuck"); }
    void UpdateStatisticsWindows() override { ++StatisticsRefreshes; }
    void BankrollGraphRestarted() override { TableCalls.push_back("BankrollGraphRestarted"); }
    void PrintBankrollGraph() override { TableCalls.push_back("PrintBankrollGraph"); }
    void HyperDriveRunChanged(bool running) override {
        TableCalls.push_back(running ? "HyperDriveRun started" : "HyperDriveRun ended");
    }
    bool CommitKeyedInAmount() override { return KeyedInAmountRefused; }
    void PlaceBetBought(int32_t placeBet, int32_t buyBet) override {
        TableCalls.push_back("PlaceBetBought " + std::to_string(placeBet) + " " + std::to_string(buyBet));
    }
    bool BankrollAverageShown() const override { return AverageShown; }
    void PlayStickCall(int32_t call) override { SoundsPlayed.push_back("stick " + std::to_string(call)); }
    void WaitProcessingEvents(uint32_t milliseconds) override {
        Waited.push_back(milliseconds);
        NowMilliseconds += milliseconds;
        ProcessPendingEvents();
    }
    void SetTableCaption(std::string_view caption) override {
        TableCaption = caption;
        CaptionSetWhileBusy = BusyPointerDepth > 0;
    }
    void TableReloaded() override { TableCalls.push_back("TableReloaded"); }
    ScreenSizeTwips ScreenSize() const override { return Screen; }
    void PlaceTableWindow(TableWindowStateValue state, float top, float left, float height,
                          float width) override {
        TableWindowPlaces.push_back({state, top, left, height, width});
    }
    void ShowSavedWindow(SavedWindow window) override { WindowsShown.push_back(window); }
    void ResetBankrollGraph(bool recentre) override {
        TableCalls.push_back(recentre ? "ResetBankrollGraph recentre" : "ResetBankrollGraph");
    }
    void UpdateGamesPlayed() override { TableCalls.push_back("UpdateGamesPlayed"); }
    void ShowBusyPointer(bool busy) override {
        BusyPointerDepth += busy ? 1 : -1;
        BusyPointerShown += busy ? 1 : 0;
    }
    void Stop() override { SoundsPlayed.push_back("<stop>"); }
    void PlayToEnd(const std::string& path) override { SoundsPlayed.push_back(path); }
    void PlayInBackground(const std::string& path) override { SoundsPlayed.push_back(path); }
    void PlayLooping(const std::string& path) override { SoundsPlayed.push_back("loop " + path); }
    std::optional<uint32_t> OutputVolume() const override {
        return AudioOutputExists ? std::optional<uint32_t>(Volume) : std::nullopt;
    }
    void SetOutputVolume(uint32_t word) override { Volume = word; }
    void ProcessPendingEvents() override {
        ++EventPumps;
        if (OnEvents)
            OnEvents();
    }
    uint32_t Milliseconds() const override {
        if (OnClockRead)
            OnClockRead();
        return NowMilliseconds;
    }
    double SecondsSinceMidnight() const override { return NowSeconds; }
    std::tm LocalTime() const override { return Now; }
    void Sleep(uint32_t milliseconds) override {
        Sleeps.push_back(milliseconds);
        NowMilliseconds += milliseconds;
        NowSeconds += milliseconds / 1000.0;
    }
    bool BeginDocument(std::string_view title) override;
    double PageWidth() const override { return 11520; }  // 8 inches
    double PageHeight() const override { return PageHeightTwips; }
    void SetFont(const PrintFont& font) override { m_font = font; }
    void SetColor(int paletteIndex) override { m_color = paletteIndex; }
    // A fixed-pitch stand-in: each character is half the font size wide.
    double TextWidth(std::string_view text) const override { return text.size() * m_font.Size * 10; }
    double TextHeight() const override { return m_font.Size * 20 * 1.15; }
    void PrintText(double x, double y, std::string_view text) override {
        if (BusyPointerDepth <= 0)
            ++PrintedWithoutBusyPointer;
        Printed.push_back({Pages, x, y, std::string(text), m_font, m_color, Documents.size()});
    }
    void FillBox(double x1, double y1, double x2, double y2, int paletteIndex) override {
        Boxes.push_back({Pages, x1, y1, x2, y2, paletteIndex});
    }
    void DrawLine(double x1, double y1, double x2, double y2) override {
        Lines.push_back({Pages, x1, y1, x2, y2, m_color, m_penWidth, m_penDotted, Documents.size()});
    }
    void SetPen(double width, bool dotted) override {
        m_penWidth = width;
        m_penDotted = dotted;
    }
    bool HasOpenDocument() const override { return DocumentOpen; }
    void NewPage() override { ++Pages; }
    bool EndDocument() override {
        const bool ended = DocumentOpen;
        if (DocumentOpen)
            ++DocumentsEnded;
        DocumentOpen = false;
        m_destination = ended && !EndFails ? PdfFile : std::string();
        return !(ended && EndFails);
    }
    std::string DocumentDestination() const override { return m_destination; }

    PrintFont m_font;
    std::string m_destination;
    int m_color = 0;
    double m_penWidth = 1;
    bool m_penDotted = false;
    void ShowTopic(int32_t topicId) override { HelpTopics.push_back(topicId); }
    void ShowContents() override { HelpTopics.push_back(0); }
};

// A private data folder for each test game: the files the game writes there (the Events Log's index,
// the working copy of the script) would otherwise land in the test's working folder, shared by every
// test process running at the same time.
class TestDataFolder {
public:
    TestDataFolder() : m_folder("game-data-" + std::to_string(NextNumber())) {}
    GamePaths Paths() const { return {.DataFolder = m_folder.Path()}; }

private:
    static int NextNumber() {
        static int number = 0;
        return ++number;
    }
    TempFolder m_folder;
};

// A game wired to recording ports, for tests.
struct TestGame {
    TestDataFolder DataFolder;
    RecordingPorts Recorder;
    rv::Game Game{Recorder.Ports(), DataFolder.Paths()};
};

}  // namespace rv::testing
