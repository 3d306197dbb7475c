#include "installer/installer_texts.h"

#include <gtest/gtest.h>

#include "installer/installer_error.h"

namespace rv::installer {
namespace {

TEST(InstallerTexts, ClosingTextTellsWhereTheGameIsOnlyWithoutAShortcut) {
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
    AppendErrorText(last, {"Permission denied", 70}, "cmdOK frmFile");
    EXPECT_EQ(last, "earlier\rPermission denied, Error #70 occurred, at: cmdOK frmFile\r");
}

// A failed copy is an "Error" with the fixed text; a full disk is a "Disk Full" that says what to do.
TEST(InstallerTexts, AFullDiskIsToldAsSuchAfterAFailedCopy) {
    const std::string problem = "File: /media/stick/Rolvenna/rv51c\rCause: The disk is full.";
    const CopyErrorBox full =
        CopyErrorBoxFor(ErrorFromCode(std::make_error_code(std::errc::no_space_on_device)), problem);
    EXPECT_EQ(full.Title, "Disk Full");
    EXPECT_EQ(full.Text, "The disk is full: the game files could not all be copied.\r\r" + problem +
                             "\r\rMake room on the disk, or choose a folder on another disk, and try again.");
    const CopyErrorBox other =
        CopyErrorBoxFor({"Permission denied", 70}, "File: /x\rCause: Permission denied.");
    EXPECT_EQ(other.Title, "Error");
    EXPECT_EQ(
        other.Text,
        "File, folder, or device error.\r\rCheck drive and path.\r\rFile: /x\rCause: Permission denied.");
}

}  // namespace
}  // namespace rv::installer
