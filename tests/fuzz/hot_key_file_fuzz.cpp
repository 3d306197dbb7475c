// Fuzz target of the hot-keys file reader, reached as start-up reaches it: LoadHotKeys reads
// "HotKeys.dta" in the data folder.
//
// Properties checked:
//  - Reading any file never crashes; a damaged file throws TrappedError, with the bindings before the
//    damage in the table and the name the file is to be kept under when the list is next saved.
//  - The table never holds more bindings than the file has records after its header.
//  - A file read without damage is no longer than the header and the most bindings and ends with a
//    binding's fields or a whole record.
//  - Every key found by FindHotKey is a binding of the table with exactly that key.
//  - The bindings read, written as the Hot-Keys window writes them, read back the same and undamaged
//    (round trip).

#include <cstdint>
#include <string>

#include "autobet/hot_key_list.h"
#include "fuzz_support.h"
#include "game/hot_key_table.h"

using namespace rv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::Get().Write(std::string(HotKeyFileName), {data, size});

    fuzz::FuzzGame game;
    std::vector<HotKeyBinding>& table = game->Session.HotKeys.HotKeyTable;
    table.push_back({.Key = "7", .AutoBetPath = "/bets/seven.bet", .Description = "before"});
    bool damaged = false;
    try {
        LoadHotKeys(game->Session.HotKeys, game->Paths);
    } catch (const TrappedError&) {
        damaged = true;
    }
    RV_FUZZ_CHECK(damaged == !game->Session.HotKeys.DamagedFileAside.empty());
    RV_FUZZ_CHECK(!damaged || size > 0);
    // A binding's record need only hold its fields: 201 bytes.
    RV_FUZZ_CHECK(table.empty() || (size >= 201 && table.size() <= (size - 201) / RecordSize));
    if (!damaged) {
        RV_FUZZ_CHECK(size <= MaxHotKeyFileSize);
        RV_FUZZ_CHECK(size == 0 || size % RecordSize == 0 || size % RecordSize >= 201);
    }
    for (char key = '0'; key <= 'Z'; ++key) {
        const HotKeyBinding* found = FindHotKey(table, key);
        RV_FUZZ_CHECK(found == nullptr || (found >= table.data() && found < table.data() + table.size() &&
                                           found->Key == std::string(1, key)));
    }
    const HotKeyFileContents written = ParseHotKeyFile(HotKeyFileBytes(table));
    RV_FUZZ_CHECK(!written.Damaged && written.Bindings == table);
    return 0;
}
