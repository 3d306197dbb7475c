/*
 * Builds the wording of the installer's panel and message boxes. Panel texts are arrays of five
 * lines, which frmAbout::SetLines puts into its labels by index, so an empty string holds a line's
 * place. Box texts are single strings with carriage returns as line breaks; the copy and shortcut
 * failures both pass through WithProblem to add their details.
 */
#include "installer/installer_texts.h"

namespace rv::installer {

PanelLines WelcomeLines() {
    return {"Welcome to Rolvenna", "This program will install Rolvenna",
            "on your computer.  All of the game files", "will be copied to a single location",
            "of your choice."};
}

PanelLines ShortcutQuestionLines(ShortcutKind kind) {
    // Any kind other than Desktop gets the programs menu wording.
    return {"Game files installed", "", "Would you like to add a shortcut",
            kind == ShortcutKind::Desktop ? "to your desktop?" : "to your programs menu?", ""};
}

PanelLines ClosingLines(int shortcutCount, const std::string& installFolder) {
    if (shortcutCount != 0)
        return {"Installation complete", "", "Enjoy!", "", ""};
    // The folder has a line to itself, which SetLines wraps when it is too long for the panel.
    return {"Installation complete", "To play Rolvenna navigate to ", installFolder,
            std::string("and run the file named ") + ProgramFileName, "Enjoy!"};
}

std::string FatalErrorText() {
    // The first piece is made a std::string because two character pointers cannot be joined with
    // +.
    return std::string(
               "Unfortunately, an error has occurred which prevents automatic installation of Rolvenna.\r"
               "\r"
               "However, if you're attempting to install from a Rolvenna folder, you can manually copy the\r"
               "game files and create shortcuts yourself.\r"
               "\r"
               "If you're attempting to install from a Rolvenna archive such as\r") +
           ArchiveName +
           ", you can extract the game files using any standard archive program and\r"
           "create shortcuts yourself.\r"
           "\r"
           "Place all game files in a single folder, then run the file " +
           ProgramFileName + " to play Rolvenna.";
}

std::string WithProblem(const std::string& text, const std::string& problem) {
    // Without a problem the text comes back as it is, including any line breaks at its end.
    if (problem.empty())
        return text;
    // The copy error's text ends in two line breaks already.
    if (text.ends_with("\r\r"))
        return text + problem;
    // Two carriage returns leave one blank line between the fixed text and the details.
    return text + "\r\r" + problem;
}

CopyErrorBox CopyErrorBoxFor(const std::string& problem) {
    // Every failed copy, a full disk included, is the one "Error" box; the lines added after its fixed
    // text name the file and the cause ("The disk is full.").
    return {"Error", WithProblem(CopyErrorText, problem)};
}

std::string ShortcutFailedText(ShortcutKind kind, const std::string& problem) {
    return WithProblem(kind == ShortcutKind::Desktop
                           ? "Unfortunately, the attempt to create a desktop shortcut failed."
                           : "Unfortunately, the attempt to create a shortcut in the programs menu failed.",
                       problem);
}

}  // namespace rv::installer
