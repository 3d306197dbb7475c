/*
 * Checks the installer's wording by calling the text functions directly, with no window opened and
 * no file touched. The first test compares lines of the panel dialogs, the second the fatal text
 * and the two forms of an error message, the third the box for a failed copy. The expected strings
 * are literals, spaces and "\r" included, so a change of wording has to be made here as well.
 */
#include "installer/installer_texts.h"

#include <gtest/gtest.h>

#include "installer/installer_error.h"

namespace rv::installer {
namespace {

TEST(InstallerTexts, ClosingTextTellsWhereTheGameIsOnlyWithoutAShortcut) {
    // With a count of 0 the lines lead the player to the folder; with 1 the folder is left out and
    // "Enjoy!" moves from the fifth line to the third.
    EXPECT_EQ(ClosingLines(0, "/home/pat/Rolvenna/"),
              (PanelLines{"Installation complete", "To play Rolvenna navigate to ", "/home/pat/Rolvenna/",
                          "and run the file named rv51c", "Enjoy!"}));
    EXPECT_EQ(ClosingLines(1, "/home/pat/Rolvenna/"),
              (PanelLines{"Installation complete", "", "Enjoy!", "", ""}));
    EXPECT_EQ(ShortcutQuestionLines(ShortcutKind::Desktop)[3], "to your desktop?");
    EXPECT_EQ(ShortcutQuestionLines(ShortcutKind::ProgramsMenu)[3], "to your programs menu?");
    EXPECT_EQ(WelcomeLines()[2], "on your computer.  All of the game files");
}

TEST(InstallerTexts, FatalTextAndErrorFormsNameThePlaceAndTheProgram) {
    const std::string fatal = FatalErrorText();
    EXPECT_TRUE(
        fatal.starts_with("Unfortunately, an error has occurred which prevents automatic installation "
                          "of Rolvenna.\r\r"));
    EXPECT_TRUE(
        fatal.ends_with("\r\rPlace all game files in a single folder, then run the file rv51c to play "
                        "Rolvenna."));
    EXPECT_EQ(ReplacingErrorText({"Path not found", 76}, "Form File Command OK"),
              "Path not found, Error #76\r occurred, at: Form File Command OK");
    std::string last = "earlier\r";
    // The appending form keeps the earlier text and ends its own line with "\r"; the replacing
    // form above has its "\r" before " occurred".
    AppendErrorText(last, {"Permission denied", 70}, "cmdOK frmFile");
    EXPECT_EQ(last, "earlier\rPermission denied, Error #70 occurred, at: cmdOK frmFile\r");
}

// Every failed copy is the one "Error" box with its fixed text; the file and the cause follow it, a full
// disk's "The disk is full." as any other cause.
TEST(InstallerTexts, AFailedCopyIsToldInTheErrorBoxWithTheFileAndItsCause) {
    for (const std::string problem : {"File: /media/stick/Rolvenna/rv51c\rCause: The disk is full.",
                                      "File: /x\rCause: Permission denied."}) {
        const CopyErrorBox box = CopyErrorBoxFor(problem);
        EXPECT_EQ(box.Title, "Error");
        EXPECT_EQ(box.Text, "File, folder, or device error.\r\rCheck drive and path.\r\r" + problem);
    }
}

}  // namespace
}  // namespace rv::installer
