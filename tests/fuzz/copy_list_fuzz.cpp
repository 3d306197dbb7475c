// Fuzz target of the installer's copy list (GameFilesToCopy) and copy (CopyGameFiles), over whatever
// the folder it installs from holds and whatever the target folder already holds.
//
// An input is a list of entries, each a kind byte, a name's length, the name, a content's length and
// the content. Kind (low two bits): 0 a file of the source folder, 1 a file of its help folder (bit 2:
// in a subfolder of it, numbered by bits 3-7, the last being hidden), 2 a subfolder of the source folder, 3 a
// file already in the target folder. Names lose "/" and zero bytes and are cut to 200 bytes (a game file's
// name stays well within the file system's 255 with the copy's temporary ending); "." and ".." become other
// names.
//
// Properties checked:
//  - Listing and copying never crash and never fail on folders that can be read and written.
//  - The list is in name order and is exactly the plain files of the source folder that are not
//    hidden and not the installer, "autorun.inf" or a running game's "rolvenna.lock", and the files of the
//    help folder below no hidden name; a file is a player file by its name alone, and no help page is one.
//  - After the copy every listed file is in the target with the source's bytes, except a player
//    file that was there already, which keeps its own; the counts add up, progress reaches the
//    total, and the target holds nothing besides what it held and the files listed (no temporary file).

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz_support.h"
#include "installer/copy_list.h"

using namespace rv;
using namespace rv::installer;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    const std::vector<uint8_t> bytes = fuzz::FileBytesOrEmpty(path);
    return {bytes.begin(), bytes.end()};
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The bundled folder the input's help files go into.
constexpr const char* HelpFolderName = BundledFolderNames[0];

bool IsHiddenName(const std::string& name) {
    return !name.empty() && name.front() == '.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    const fs::path source = folder / "source";
    const fs::path target = folder / "target";
    std::error_code ignored;
    fs::remove_all(source, ignored);
    fs::remove_all(target, ignored);
    fs::create_directories(source);
    fs::create_directories(target);

    // What the folders hold, by path below them; a name taken twice keeps its first use.
    std::map<fs::path, std::string> sourceFiles;
    std::map<fs::path, std::string> targetFiles;
    for (size_t at = 0; at + 2 <= size;) {
        const uint8_t kind = data[at];
        const size_t nameLength = std::min<size_t>(data[at + 1], size - at - 2);
        std::string name(reinterpret_cast<const char*>(data + at + 2), nameLength);
        at += 2 + nameLength;
        const size_t contentLength = at < size ? std::min<size_t>(data[at], size - at - 1) : 0;
        const std::string content =
            at < size ? std::string(reinterpret_cast<const char*>(data + at + 1), contentLength) : "";
        at += 1 + contentLength;
        std::erase_if(name, [](char c) { return c == '/' || c == '\0'; });
        name.resize(std::min<size_t>(name.size(), 200));
        if (name.empty() || name == "." || name == "..")
            name += "_";
        fs::path relative = name;
        if ((kind & 3) == 1) {
            const int sub = kind >> 3;
            relative = (kind & 4) ? fs::path(HelpFolderName) /
                                        (sub == 31 ? ".sub" : "sub" + std::to_string(sub)) / name
                                  : fs::path(HelpFolderName) / name;
        }
        // A file in the target never takes the help folder's name, which the copy needs for a folder.
        if ((kind & 3) == 3 && name == HelpFolderName)
            continue;
        const fs::path path = ((kind & 3) == 3 ? target : source) / relative;
        fs::create_directories(path.parent_path(), ignored);
        if (ignored || fs::exists(path, ignored))
            continue;
        if ((kind & 3) == 2) {
            fs::create_directory(path, ignored);
            continue;
        }
        WriteText(path, content);
        if (!fs::is_regular_file(path, ignored))
            continue;
        ((kind & 3) == 3 ? targetFiles : sourceFiles).emplace(relative, content);
    }

    // The list expected: plain files by the rules, found by walking the source folder.
    std::vector<fs::path> expected;
    for (const auto& [relative, content] : sourceFiles) {
        const std::string name = relative.filename().string();
        bool hidden = false;
        for (const fs::path& part : relative)
            hidden = hidden || IsHiddenName(part.string());
        const bool skipped =
            relative.parent_path().empty() && (name == "autorun.inf" || name == "rvinstall" ||
                                               name == "rvinstall.exe" || name == "rolvenna.lock");
        if (!hidden && !skipped)
            expected.push_back(relative);
    }
    std::sort(expected.begin(), expected.end());

    std::error_code error;
    const std::vector<CopyEntry> entries = GameFilesToCopy(source, error);
    RV_FUZZ_CHECK(!error);
    RV_FUZZ_CHECK(entries.size() == expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        RV_FUZZ_CHECK(entries[i].Relative == expected[i]);
        const bool helpPage = !entries[i].Relative.parent_path().empty();
        RV_FUZZ_CHECK(entries[i].PlayerFile == (!helpPage && IsPlayerFile(entries[i].Relative.string())));
    }

    int lastDone = 0;
    const CopyOutcome outcome = CopyGameFiles(source, target, [&](int done, int total) {
        RV_FUZZ_CHECK(done == lastDone + 1 && total == static_cast<int>(entries.size()));
        lastDone = done;
    });
    RV_FUZZ_CHECK(!outcome.Error);
    RV_FUZZ_CHECK(lastDone == static_cast<int>(entries.size()));
    int kept = 0;
    for (const CopyEntry& entry : entries) {
        const auto there = targetFiles.find(entry.Relative);
        const bool keeps = entry.PlayerFile && there != targetFiles.end();
        kept += keeps ? 1 : 0;
        RV_FUZZ_CHECK(ReadText(target / entry.Relative) ==
                      (keeps ? there->second : sourceFiles.at(entry.Relative)));
    }
    RV_FUZZ_CHECK(outcome.Kept == kept && outcome.Copied == static_cast<int>(entries.size()) - kept);
    // The target holds what it held and the files listed, and nothing else (no temporary file).
    std::vector<fs::path> inTarget;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(target)) {
        if (!file.is_directory())
            inTarget.push_back(fs::relative(file.path(), target));
    }
    std::vector<fs::path> expectedInTarget = expected;
    for (const auto& [relative, content] : targetFiles)
        expectedInTarget.push_back(relative);
    std::sort(inTarget.begin(), inTarget.end());
    std::sort(expectedInTarget.begin(), expectedInTarget.end());
    expectedInTarget.erase(std::unique(expectedInTarget.begin(), expectedInTarget.end()),
                           expectedInTarget.end());
    RV_FUZZ_CHECK(inTarget == expectedInTarget);
    return 0;
}
