/*
 * Builds one table of help topics and answers lookups in it by topic id. The bets come first, with
 * page names made from their numbers and titles taken from the default bet names, and the fixed
 * list of other topics follows. The table is made at the first call of HelpTopics and stays
 * unchanged afterwards. FindHelpTopic searches it, and HelpPageOf turns a search without a result
 * into the contents page, so a caller that only needs a page gets one for an unknown id too.
 */
#include "game/help_topics.h"

#include <algorithm>
#include <cstdio>

#include "vocab/bet_numbers.h"
#include "vocab/bets_state.h"

namespace rv {
namespace {

// A literal type, so that the list below can be a constexpr array. MakeTopics copies each entry
// into a HelpTopic, whose page and title are std::string.
struct FixedTopic {
    int32_t Id;
    const char* Page;
    const char* Title;
    std::string_view Group;
};

// Every topic besides the bets, by id.
constexpr FixedTopic Fixed[] = {
    {89, "tool-buy.html", "The Buy tool", HelpGroupTable},
    {90, "tool-call-off.html", "The call-OFF tool", HelpGroupTable},
    {91, "tool-call-on.html", "The call-ON tool", HelpGroupTable},
    {92, "chip-tray.html", "The chip tray, the stick and the hop switch", HelpGroupTable},
    {93, "rail.html", "The rail", HelpGroupTable},
    {94, "status-strip.html", "The status strip", HelpGroupTable},
    {95, "puck.html", "The puck", HelpGroupTable},
    {101, "table-chip-stacks.html", "Chip-Stacks on the rail", HelpGroupTable},
    {100, "getting-started.html", "Getting started", HelpGroupPlay},
    {GameFilesHelpId, "game-files.html", "Game files, logs and the file picker", HelpGroupPlay},
    {HotKeysHelpId, "hot-keys.html", "The Hot-Keys window", HelpGroupWindows},
    {ConfigureHelpId, "configure.html", "The Configure window", HelpGroupWindows},
    {205, "dice.html", "The dice", HelpGroupTable},
    {RollPadHelpId, "roll-pad.html", "The roll-your-own pad", HelpGroupWindows},
    {207, "printing.html", "Printing, and printouts saved as PDF files", HelpGroupPlay},
    {DiceRollFilesHelpId, "dice-roll-files.html", "The Dice Roll Files window", HelpGroupWindows},
    {AutoPlayHelpId, "auto-play.html", "The Auto-Play window", HelpGroupWindows},
    {AutoBetWindowHelpId, "auto-bet.html", "The Auto-Bet window", HelpGroupWindows},
    {221, "auto-bet-examples.html", "When and While, with example scripts", HelpGroupAutoBet},
    {225, "buying-bets.html", "Buying bets and the vig", HelpGroupPlay},
    {250, "contract-bets.html", "Contract bets", HelpGroupPlay},
    {KeyInBoxHelpId, "key-in-box.html", "Keying in bet amounts", HelpGroupTable},
    {275, "hop-bet-switch.html", "Showing the hop bets", HelpGroupTable},
    {GamesLogHelpId, "games-log.html", "The Games Log window", HelpGroupWindows},
    {EventsLogHelpId, "events-log.html", "The Events Log window", HelpGroupWindows},
    {SummaryHelpId, "summary.html", "The Summary window", HelpGroupWindows},
    {BankrollHelpId, "bankroll.html", "The Bankroll window", HelpGroupWindows},
    {RollTotalsHelpId, "roll-totals.html", "The Roll Totals window", HelpGroupWindows},
    {RollFreqsHelpId, "roll-frequencies.html", "The Roll Frequencies window", HelpGroupWindows},
    {BetResultsHelpId, "bet-results.html", "The Bet Results window", HelpGroupWindows},
    {BetTrendsHelpId, "bet-trends.html", "The Bet Trends window", HelpGroupWindows},
    {ChipStacksHelpId, "chip-stacks.html", "The Chip-Stacks window", HelpGroupWindows},
    {FlagValuesHelpId, "flag-values.html", "The Flag Values window", HelpGroupWindows},
    {WinnerHelpId, "winner.html", "Winning bets and pushes", HelpGroupPlay},
    {501, "bet-lost.html", "Lost bets", HelpGroupPlay},
    {508, "calling-bets.html", "Calling bets ON and OFF", HelpGroupPlay},
    {510, "put-bets.html", "Put bets", HelpGroupPlay},
    {540, "hyper-drive.html", "Hyper-Drive", HelpGroupPlay},
    {AutoBetMessagesHelpId, "auto-bet-messages.html", "Messages and questions from a script",
     HelpGroupAutoBet},
    {554, "auto-bet-labels.html", "Labels", HelpGroupAutoBet},
    {556, "script-structure.html", "How a script is structured", HelpGroupAutoBet},
    {558, "auto-bet-flags.html", "Flags", HelpGroupAutoBet},
    {600, "auto-bet-files.html", "Auto-Bet files and other saved lists", HelpGroupAutoBet},
    {620, "auto-bet-find.html", "Finding text in a script", HelpGroupAutoBet},
    {StepsHelpId, "steps.html", "The Steps window", HelpGroupWindows},
    {640, "auto-bet-running.html", "Running a script", HelpGroupAutoBet},
};

std::vector<HelpTopic> MakeTopics() {
    std::vector<HelpTopic> topics;
    // Indexed by bet number, not from zero: entry 0 is passed over, and the names must reach index
    // LastBet.
    const auto names = DefaultBetNames();
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        // The fixed part "bet-.html" takes 9 characters and the terminator 1, which leaves room
        // for a number of up to 6 digits.
        char page[16];
        // At least two digits: bet 7 gives "bet-07.html", bet 12 gives "bet-12.html". The files in
        // the help folder must bear the padded names.
        std::snprintf(page, sizeof page, "bet-%02d.html", static_cast<int>(bet));
        topics.push_back({bet, page, names[static_cast<size_t>(bet)], HelpGroupBets});
    }
    // The fixed ids start at 89, above the bets' numbers, so no id appears twice. An id added to
    // the list must keep this, since a search stops at its first match.
    for (const FixedTopic& topic : Fixed)
        topics.push_back({topic.Id, topic.Page, topic.Title, topic.Group});
    return topics;
}

}  // namespace

const std::vector<HelpTopic>& HelpTopics() {
    // A function-local static is built once, at the first call. As the vector is const from then
    // on, pointers into it stay valid between calls.
    static const std::vector<HelpTopic> topics = MakeTopics();
    return topics;
}

const HelpTopic* FindHelpTopic(int32_t id) {
    const auto& topics = HelpTopics();
    // A linear search, because the table is not strictly sorted by id: 101 stands before 100 in
    // the fixed list. A binary search would need it reordered first.
    const auto found =
        std::find_if(topics.begin(), topics.end(), [id](const HelpTopic& t) { return t.Id == id; });
    // The pointer leads into the shared table; the caller does not own it.
    return found == topics.end() ? nullptr : &*found;
}

std::string HelpPageOf(int32_t id) {
    const HelpTopic* topic = FindHelpTopic(id);
    // For example, 7 gives "bet-07.html", while 0 and 84, which have no topic, give "index.html".
    return topic ? topic->Page : std::string(HelpContentsPage);
}

}  // namespace rv
