/*
 * Finds the sound files of the program folder by extension and turns them into the lists, default
 * choices and paths the game plays from. Each session list holds its count as text in element 0,
 * so names start at index 1 and a choice of 0 can mean none. ListSoundSets fills the lists and
 * overwrites the four choices, so saved choices have to be loaded after it. BuildStickCallPaths
 * depends on both the person list and the choice, and has to run again when either changes.
 */
#include "config/sound_sets.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "common/ascii_case.h"
#include "game/game_paths.h"
#include "game/sound_lists.h"
#include "vocab/ports.h"
#include "vocab/settings.h"

namespace rv {
namespace {

// A list as the session keeps it: the count as text, then the names.
std::vector<std::string> CountedList(const std::vector<std::string>& names) {
    // Two names a.chp and b.chp give the list "2", "a.chp", "b.chp".
    std::vector<std::string> list{std::to_string(names.size())};
    list.insert(list.end(), names.begin(), names.end());
    return list;
}

// Expects a list made by CountedList; the one subtracted is the count element.
int32_t Count(const std::vector<std::string>& list) {
    return static_cast<int32_t>(list.size()) - 1;
}

}  // namespace

std::vector<std::string> ListSoundFiles(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    const std::string wanted = LowerAscii(extension);
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing: the loop ends
    // and the names found so far are returned. An entry whose type cannot be read is only skipped,
    // since a successful increment clears the error before the condition tests it.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!entry->is_regular_file(error))
            continue;
        const std::string name = entry->path().filename().string();
        // The size test comes first so that the subtraction cannot wrap; a file named just ".stk"
        // is not listed.
        if (name.size() > wanted.size() && LowerAscii(name.substr(name.size() - wanted.size())) == wanted)
            names.push_back(name);
    }
    // Settings refer to a sound by its position, so the order must be repeatable. Names that
    // differ only in case are ordered by their exact spelling.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string lowA = LowerAscii(a);
        const std::string lowB = LowerAscii(b);
        return lowA != lowB ? lowA < lowB : a < b;
    });
    return names;
}

void ListSoundSets(SoundLists& sounds, GameSettings& settings, const GamePaths& paths) {
    const std::filesystem::path& folder = paths.ProgramFolder;

    // A stick person is named by the call files without their call number and extension. A file
    // whose name is too short to carry one names nobody and is passed over.
    std::vector<std::string> persons;
    for (const std::string& name : ListSoundFiles(folder, ".stk")) {
        // Six characters are two for the call number and four for ".stk": "stick01.stk" gives
        // "stick". The two are not checked to be digits, and one file is enough to list a person.
        if (name.size() <= 6)
            continue;
        const std::string person = name.substr(0, name.size() - 6);
        if (std::find(persons.begin(), persons.end(), person) == persons.end())
            persons.push_back(person);
    }
    sounds.StickPersonName = CountedList(persons);
    // Must be set before the call paths are built, because they are built from this choice.
    settings.StickPerson = persons.empty() ? 0 : 1;
    BuildStickCallPaths(sounds, settings, paths);

    sounds.DiceSoundFile = CountedList(ListSoundFiles(folder, ".dce"));
    const int32_t dice = Count(sounds.DiceSoundFile);
    // No files give 0, one to three give the first, and four or more give the fourth.
    settings.DiceSound = dice == 0 ? 0 : dice > 3 ? 4 : 1;

    sounds.WinSoundFile = CountedList(ListSoundFiles(folder, ".win"));
    const int32_t wins = Count(sounds.WinSoundFile);
    // The second win sound is the default as soon as there are two.
    settings.WinSound = wins == 0 ? 0 : wins > 1 ? 2 : 1;

    sounds.ChipSoundFile = CountedList(ListSoundFiles(folder, ".chp"));
    const int32_t chips = Count(sounds.ChipSoundFile);
    settings.ChipSound = chips == 0 ? 0 : chips > 3 ? 4 : 1;
}

void BuildStickCallPaths(SoundLists& sounds, const GameSettings& settings, const GamePaths& paths) {
    auto& calls = sounds.StickCallPath;
    const auto& persons = sounds.StickPersonName;
    const int32_t person = settings.StickPerson;
    // The size includes the count element, so the last person's index is size - 1.
    const bool chosen = person > 0 && person < static_cast<int32_t>(persons.size());
    for (int32_t call = 1; call <= StickCallCount; ++call) {
        if (!chosen) {
            // Cleared so that no path of an earlier person remains.
            calls[call].clear();
            continue;
        }
        // Call 7 becomes "07" and call 12 stays "12". The path is made whether or not that file
        // exists.
        const std::string number = (call < 10 ? "0" : "") + std::to_string(call);
        calls[call] = (paths.ProgramFolder / (persons[person] + number + ".stk")).string();
    }
}

std::string SoundFilePath(const GamePaths& paths, const std::vector<std::string>& list, int32_t index) {
    // Index 0 is refused because that element is the count, not a file name.
    if (index <= 0 || index >= static_cast<int32_t>(list.size()))
        return {};
    return SoundFilePath(paths, list[index]);
}

std::string SoundFilePath(const GamePaths& paths, std::string_view fileName) {
    return (paths.ProgramFolder / fileName).string();
}

void PlayTableStickCall(const GameSettings& settings, Sounds& sounds, int32_t call) {
    // Only a choice of 0 or less is stopped here; one beyond the list has had its paths blanked by
    // BuildStickCallPaths.
    if (settings.StickPerson > 0 && !settings.AllSoundsOff)
        sounds.PlayStickCall(call);
}

}  // namespace rv
