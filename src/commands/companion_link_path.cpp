/*
 * Decides what text can stand for a linked companion file's path, and turns away picker choices
 * that have none. RefuseUnlinkableCompanionPaths registers one check per caption, and each check
 * asks StoredLinkPath, so refusing and storing follow a single rule. The checks keep a reference
 * to the game, which must outlive them.
 */
#include "commands/companion_link_path.h"

#include <array>
#include <string_view>

#include "commands/file_picker.h"
#include "common/cp1252.h"
#include "common/file_header.h"
#include "common/file_names.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {

std::optional<std::string> StoredLinkPath(const GamePaths& paths, const std::filesystem::path& file) {
    std::string stored = file.string();
    if (const auto relative = PathInsideFolder(file, LinkedFilesFolder(paths)))
        stored = relative->string();
    // The width applies to the text after shortening: a 130-character path whose part inside the
    // folder is 20 characters long still fits.
    if (!FitsCp1252Field(stored, HeaderLinkedPathWidth))
        return std::nullopt;
    return stored;
}

void RefuseUnlinkableCompanionPaths(FilePickerActions& actions, Game& game) {
    // The pickers whose file becomes the game's own, by caption.
    static constexpr std::array<std::string_view, 9> Captions = {
        "Open Auto-Bet File",
        "Save Auto-Bet File As",
        "Open Dice Roll File  or  Enter Name For A New File",
        "Open Probability File",
        "Save Probability File As",
        "Open Games Log",
        "Save Games Log As",
        "Open Events Log",
        "Save Events Log As",
    };
    for (const std::string_view caption : Captions) {
        // The caption is captured by value; its view points at a string literal, so it stays valid
        // after this function returns.
        actions.RefuseWhen(caption, [&game, caption](const std::filesystem::path& path) {
            if (StoredLinkPath(game.Paths, path))
                return false;
            const std::string outside = FirstCharacterOutsideCp1252(path.string());
            // The character is looked for first, so a path with both faults is told only about the
            // character; 120 plain letters get the length reason.
            const std::string why = outside.empty() ? "has more than 100 characters"
                                                    : "holds the character \"" + outside +
                                                          "\", outside the Western European character set";
            ShowMessageBox(game,
                           {.Text = "This file's path " + why + ":\r" + path.string() +
                                    "\r\rA game file keeps a file's name only when it has at most 100 "
                                    "characters of the Western European character set (or lies in the "
                                    "data folder), so the game would lose this file at its next save. "
                                    "Move the file to a folder with a shorter path, or give it a shorter "
                                    "name, and choose it again.",
                            .Title = std::string(caption),
                            .HelpId = GameFilesHelpId,
                            .Flags = MsgOk | MsgInformation});
            return true;
        });
    }
}

}  // namespace rv
