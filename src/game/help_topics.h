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

// The topics the program opens besides the bets, one name a page.
inline constexpr int32_t GameFilesHelpId = 105;  // game files, logs and the file picker
inline constexpr int32_t HotKeysHelpId = 110;    // the Hot-Keys window
inline constexpr int32_t ConfigureHelpId =
    130;  // the Configure window; also the settings and printing messages
inline constexpr int32_t RollPadHelpId = 206;          // the roll-your-own pad
inline constexpr int32_t DiceRollFilesHelpId = 210;    // the Dice Roll Files window
inline constexpr int32_t AutoPlayHelpId = 215;         // the Auto-Play window
inline constexpr int32_t AutoBetWindowHelpId = 220;    // the Auto-Bet window
inline constexpr int32_t KeyInBoxHelpId = 260;         // keying in bet amounts
inline constexpr int32_t GamesLogHelpId = 302;         // the Games Log window
inline constexpr int32_t EventsLogHelpId = 303;        // the Events Log window
inline constexpr int32_t SummaryHelpId = 305;          // the Summary window
inline constexpr int32_t BankrollHelpId = 310;         // the Bankroll window
inline constexpr int32_t RollTotalsHelpId = 315;       // the Roll Totals window
inline constexpr int32_t RollFreqsHelpId = 320;        // the Roll Frequencies window
inline constexpr int32_t BetResultsHelpId = 322;       // the Bet Results window
inline constexpr int32_t BetTrendsHelpId = 325;        // the Bet Trends window
inline constexpr int32_t ChipStacksHelpId = 330;       // the Chip-Stacks window
inline constexpr int32_t FlagValuesHelpId = 335;       // the Flag Values window
inline constexpr int32_t BuyingBetsHelpId = 225;       // buying bets and the vig
inline constexpr int32_t ContractBetsHelpId = 250;     // contract bets
inline constexpr int32_t WinnerHelpId = 500;           // winning bets and pushes
inline constexpr int32_t LostBetsHelpId = 501;         // lost bets
inline constexpr int32_t CallingBetsHelpId = 508;      // calling bets ON and OFF
inline constexpr int32_t PutBetsHelpId = 510;          // put bets
inline constexpr int32_t HyperDriveHelpId = 540;       // Hyper-Drive
inline constexpr int32_t AutoBetMessagesHelpId = 550;  // messages and questions from a script
inline constexpr int32_t AutoBetLabelsHelpId = 554;    // a script's labels
inline constexpr int32_t ScriptStructureHelpId = 556;  // how a script is structured
inline constexpr int32_t AutoBetFlagsHelpId = 558;     // a script's flags
inline constexpr int32_t AutoBetFilesHelpId = 600;     // Auto-Bet files and other saved lists
inline constexpr int32_t AutoBetFindHelpId = 620;      // finding text in a script
inline constexpr int32_t StepsHelpId = 630;            // the Steps window
inline constexpr int32_t AutoBetRunningHelpId = 640;   // running a script

// A bet's own topic: topics 1..83 are the bets of those numbers.
constexpr int32_t BetHelpId(int32_t bet) {
    return bet;
}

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
