#include <string>
#include <utility>

#include "autobet/auto_bet_file.h"
#include "commands/interpreter.h"
#include "common/file_names.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/hot_key_table.h"
#include "game/last_error.h"
#include "game/message_box.h"

namespace rv {
namespace {

// Puts the player's script back when the hot-key run ends, however it ends. What the hot-key script
// did to the game stays: the values it gave the player's own flags and the output file it opened.
class PlayersScriptKeeper {
public:
    explicit PlayersScriptKeeper(ScriptState& script) : m_script(script), m_saved(script.Store) {
        m_script.TempAutoBetFileOn = true;
    }
    ~PlayersScriptKeeper() {
        ScriptStore& store = m_script.Store;
        for (AutoBetFlag& flag : m_saved.FlagTable) {
            for (const AutoBetFlag& used : store.FlagTable) {
                if (used.Name == flag.Name) {
                    flag.Value = used.Value;
                    break;
                }
            }
        }
        m_saved.AutoBetOutputFileName = std::move(store.AutoBetOutputFileName);
        store = std::move(m_saved);
        m_script.TempAutoBetFileOn = false;
    }
    PlayersScriptKeeper(const PlayersScriptKeeper&) = delete;
    PlayersScriptKeeper& operator=(const PlayersScriptKeeper&) = delete;

private:
    ScriptState& m_script;
    ScriptStore m_saved;
};

}  // namespace

void RunHotKeyAutoBetFile(Game& game, const HotKeyBinding& binding) {
    PlayersScriptKeeper keeper(game.State.Script);
    try {
        std::string path = PathFromStoredText(binding.AutoBetPath, game.Paths.DataFolder).string();
        // A refused file (damaged, newer, not converted) has told the player why; nothing runs then.
        if (OpenAutoBetFile(game, path, AutoBetFileMode::Temporary) > 0)
            RunAutoBet(game);
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "picLayout KeyDown");
        ShowMessageBox(game,
                       {.Text = "The Auto-Bet file defined for that Hot-Key was not found in the specified "
                                "location.\r\rPlease check the filename and/or location and make "
                                "corrections on the Hot-Key screen.",
                        .Title = "Hot-Key",
                        .HelpId = HotKeysHelpId,
                        .Flags = MsgOk});
    }
}

}  // namespace rv
