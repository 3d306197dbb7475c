#pragma once

#include <cstdint>
#include <string>

namespace rv::installer {

// The installer's state for its whole run: the folders, the shortcuts made, the request and answer
// of the last dialog and the last error text.
struct InstallerState {
    std::string SourceFolder;   // the installer's own folder, ending in "/"
    std::string InstallFolder;  // the accepted target, ending in "/"; empty until then
    std::string Home;           // the user's home folder, where the chooser starts
    int ShortcutCount = 0;

    // 1 folder accepted, 2 chooser cancelled or closed, 6 Yes, 7 No.
    int32_t MsgAnswer = 0;
    std::string LastErrorText;

    // The request of the installer's message box.
    std::string MsgText;
    std::string MsgTitle;
    int32_t MsgFlags = 0;
    int64_t InputAmount = 0;  // ten-thousandths
    int64_t InputAmount2 = 0;

    int TwipsPerPixelX = 15;
    int TwipsPerPixelY = 15;
    bool SnapMouseOn = false;

    // The chooser's last place and size (pixels); 0 until it first closes.
    int FolderChooserLeft = 0;
    int FolderChooserTop = 0;
    int FolderChooserHeight = 0;
    int FolderChooserWidth = 0;
};

}  // namespace rv::installer
