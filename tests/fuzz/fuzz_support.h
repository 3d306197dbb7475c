#pragma once

// What the fuzz targets share: the check that stops a run when a property breaks, the folder each
// process writes its inputs into, and a game wired as the tests wire it.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "common/record_file.h"
#include "common/trapped_error.h"
#include "game/game.h"
#include "support/recording_ports.h"

// Stops the run at once when a property of the target does not hold: libFuzzer keeps the input as a
// crash, and the corpus replay fails.
#define RV_FUZZ_CHECK(condition)                                        \
    do {                                                                \
        if (!(condition))                                               \
            ::rv::fuzz::PropertyBroken(#condition, __FILE__, __LINE__); \
    } while (false)

namespace rv::fuzz {

[[noreturn]] inline void PropertyBroken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    __builtin_trap();
}

// One folder per process for the files of a target, reused by every input and removed at exit.
// Readers take paths, so each input is written here under a fixed name before it is read.
class FuzzFolder {
public:
    static FuzzFolder& Get() {
        static FuzzFolder folder;
        return folder;
    }

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // Writes the bytes to the named file of the folder and returns its path.
    std::string Write(const std::string& name, std::span<const uint8_t> bytes) const {
        const std::filesystem::path path = m_path / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        RV_FUZZ_CHECK(out.good());
        return path.string();
    }

    // Removes the named files, so that nothing an input left behind reaches the next one.
    void Remove(std::initializer_list<const char*> names) const {
        std::error_code ignored;
        for (const char* name : names)
            std::filesystem::remove(m_path / name, ignored);
    }

private:
    FuzzFolder()
        : m_path(std::filesystem::temp_directory_path() / ("rv-fuzz-" + std::to_string(::getpid()))) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        std::filesystem::create_directories(m_path);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::filesystem::path m_path;
};

// A game whose questions are answered by their first button, as a player agreeing to everything
// would, with its data folder in the process's folder. Made fresh for each input.
struct FuzzGame {
    rv::Game& operator*() { return game; }
    rv::Game* operator->() { return &game; }

    testing::RecordingPorts recorder;
    rv::Game game{recorder.Ports(), GamePaths{.ProgramFolder = FuzzFolder::Get().Path(),
                                              .DataFolder = FuzzFolder::Get().Path()}};
};

// The number of files the process holds open. A reader that leaves one open on any path is found by
// comparing the counts before and after an input: a long run would otherwise fail later, unable to open
// anything.
inline size_t OpenFileCount() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// A file's bytes; empty when it cannot be read.
inline std::vector<uint8_t> FileBytesOrEmpty(const std::filesystem::path& path) {
    try {
        return ReadFileBytes(path);
    } catch (const TrappedError&) {
        return {};
    }
}

}  // namespace rv::fuzz
