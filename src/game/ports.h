#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/message_box_request.h"

namespace rv {

// The core reaches windows, sound, time and the printer only through these small ports. The Qt
// program implements them; NullPorts serve Hyper-Drive and the benchmarks; tests use recording fakes.

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows the program's message box modally and reports what the player did in it.
    virtual MessageBoxReply ShowMessageBox(const MessageBoxRequest& request) = 0;
    // A box without buttons ("Preparing output for printer.") shown while the caller works.
    virtual void ShowWaitNotice(const MessageBoxRequest& request) = 0;
    virtual void CloseWaitNotice() = 0;
    // The platform's own message box, for the few places that must not depend on the program's.
    virtual void ShowSystemMessage(std::string_view text, std::string_view title) = 0;
};

class TableView {
public:
    virtual ~TableView() = default;
    virtual bool IsMinimised() const = 0;
    // Brings every open window's notice menus and displays up to date.
    virtual void RefreshAllWindows() = 0;
};

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void Stop() = 0;
    virtual void PlayToEnd(const std::string& path) = 0;
    virtual void PlayInBackground(const std::string& path) = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessPendingEvents() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a fixed start, for timing and clock seeds.
    virtual uint32_t Milliseconds() const = 0;
    // Seconds since midnight, local time.
    virtual double SecondsSinceMidnight() const = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Starts a document; false when no printout can be made.
    virtual bool BeginDocument(std::string_view title) = 0;
    virtual void EndDocument() = 0;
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
