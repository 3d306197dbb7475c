#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

// The help topics the program opens, by the topic id that the windows' Help menus, F1, the message
// boxes and the file picker pass to the Help port. Each topic is one HTML page in the help folder
// beside the executable; "index.html" there is the contents, which links every page.
struct HelpTopic {
    int32_t Id = 0;
    std::string Page;   // the file name in the help folder
    std::string Title;  // the page's heading and its line in the contents
    // The contents group the page is listed under.
    std::string_view Group;
};

inline constexpr std::string_view HelpContentsPage = "index.html";

// The contents groups, in the order the contents page lists them.
inline constexpr std::string_view HelpGroupTable = "The table";
inline constexpr std::string_view HelpGroupBets = "The bets";
inline constexpr std::string_view HelpGroupWindows = "Windows";
inline constexpr std::string_view HelpGroupPlay = "Playing and files";
inline constexpr std::string_view HelpGroupAutoBet = "Auto-Bet scripts";

// Topics 1..83 are the bets of those numbers; the rest are listed by id.
const std::vector<HelpTopic>& HelpTopics();

// The topic of `id`, or nullptr when the program has no page for it (0 is "no topic": the contents).
const HelpTopic* FindHelpTopic(int32_t id);

// The page a topic id opens: its own page, or the contents for an id without one.
std::string HelpPageOf(int32_t id);

}  // namespace rv
