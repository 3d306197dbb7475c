#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"

namespace rv::testing {

// The program as main builds it, its data in a folder of its own, for the Configure window's tests.
struct ConfigureWindowFixture : ::testing::Test {
    ConfigureWindowFixture() { t.Game.Paths.DataFolder = folder.Path(); }
    TempFolder folder{"configure-window"};
    RecordedProgram t;
    GameSettings& settings = t.State.Settings;

    // Types over what the box holds, as the player does after selecting it all.
    static void Type(QWidget* box, const QString& text) {
        box->setFocus();
        static_cast<QLineEdit*>(box)->selectAll();
        QTest::keyClicks(box, text);
    }
    const std::string& LastMessage() const { return t.Recorder.MessageBoxes.back().Text; }
};

}  // namespace rv::testing
