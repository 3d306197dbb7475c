/*
 * Checks that output the game writes does not reach another file through a symbolic link standing
 * at the output's name. Each test sets up a PlantedLink, writes to the link's path, and then
 * compares the victim's bytes with the text it started with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/trapped_error.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/output_file.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

std::string TextOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Someone else's file, and a link to it planted where the program writes its own file.
struct PlantedLink {
    explicit PlantedLink(const std::string& name) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test reads it.
        std::ofstream(victim) << "not yours\n";
        std::filesystem::create_symlink(victim, folder / name);
    }
    // Must stay declared before victim, whose initializer uses it; both are ready when the
    // constructor body runs.
    testing::TempFolder folder{"planted-link"};
    std::filesystem::path victim = folder / "victim";
};

TEST(PlantedLink, TheEventsLogIsNotWrittenThroughALink) {
    PlantedLink planted("Events Log.txt");
    testing::TestGame t;
    t.Game.Paths.DataFolder = planted.folder.Path();
    try {
        AppendEventsLog(t.Game, "Roll 1");
        FlushEventsLog(t.Game);
    } catch (const TrappedError&) {
        // Refused: the link is not followed.
    }
    EXPECT_EQ(TextOf(planted.victim), "not yours\n");
}

TEST(PlantedLink, TheAutoBetOutputFileIsNotWrittenThroughALink) {
    PlantedLink planted("out.txt");
    // Appending would add to the victim and replacing would empty it, so both modes must throw.
    for (const bool append : {true, false}) {
        AutoBetOutputFile output;
        EXPECT_THROW(output.Open(FileWriteGuard(), planted.folder / "out.txt", append), TrappedError);
        EXPECT_EQ(TextOf(planted.victim), "not yours\n");
    }
}

}  // namespace
}  // namespace rv
