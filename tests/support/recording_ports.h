#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/ports.h"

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

    // Table and windows.
    bool Minimised = false;
    int WindowRefreshes = 0;

    // Sounds, help, events, time.
    std::vector<std::string> SoundsPlayed;
    std::vector<int32_t> HelpTopics;
    int EventPumps = 0;
    uint32_t NowMilliseconds = 0;
    double NowSeconds = 0;

    // Printing.
    std::vector<std::string> Documents;

    void Answer(int button, bool hide = false, std::string first = {}, std::string second = {}) {
        Replies.push_back({button, hide, std::move(first), std::move(second)});
    }

private:
    MessageBoxReply ShowMessageBox(const MessageBoxRequest& request) override;
    void ShowWaitNotice(const MessageBoxRequest& request) override { WaitNotices.push_back(request.Text); }
    void CloseWaitNotice() override { ++WaitNoticesClosed; }
    void ShowSystemMessage(std::string_view text, std::string_view) override {
        SystemMessages.emplace_back(text);
    }
    bool IsMinimised() const override { return Minimised; }
    void RefreshAllWindows() override { ++WindowRefreshes; }
    void Stop() override { SoundsPlayed.push_back("<stop>"); }
    void PlayToEnd(const std::string& path) override { SoundsPlayed.push_back(path); }
    void PlayInBackground(const std::string& path) override { SoundsPlayed.push_back(path); }
    void ProcessPendingEvents() override { ++EventPumps; }
    uint32_t Milliseconds() const override { return NowMilliseconds; }
    double SecondsSinceMidnight() const override { return NowSeconds; }
    bool BeginDocument(std::string_view title) override {
        Documents.emplace_back(title);
        return true;
    }
    void EndDocument() override {}
    void ShowTopic(int32_t topicId) override { HelpTopics.push_back(topicId); }
    void ShowContents() override { HelpTopics.push_back(0); }
};

// A game wired to recording ports, for tests.
struct TestGame {
    RecordingPorts Recorder;
    rv::Game Game{Recorder.Ports(), GamePaths{}};
};

}  // namespace rv::testing
