#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>

#include "vocab/stats_state.h"

namespace rv {

static_assert(StatBetRows > 64 && StatBetRows <= 128, "LastRollRows keeps a bit per bet in two words");

// The rows whose last-roll columns or streak the current roll has written, so that the next roll
// clears and copies only those instead of every row. It is kept by the game's session beside the
// tables it describes (see StatsBookkeeping); code that writes the tables or the streaks other than by
// booking a result calls MarkAllWritten, and code that replaces them calls StateReplaced.
class LastRollRows {
public:
    // What an entry names: the decided row and the won or the lost row of a booked result, or a bet's
    // streak. A streak entry, written only for the actual kind, names the bet's three actual result
    // rows too: a settlement that books an actual result and then the streak lists both with it.
    enum Written : int32_t { WonRows = 0, LostRows = 1, Trend = 2 };
    static constexpr uint16_t Entry(Written written, int32_t kind, int32_t bet) {
        return static_cast<uint16_t>(written << 8 | kind << 7 | bet);
    }

    // Runs for every booked wager, so it only sets the entry's bit: a row written twice is named once,
    // and however many rows a roll writes, each is named.
    void Add(uint16_t entry) { m_written[entry >> 6] |= uint64_t{1} << (entry & 63); }
    // Add for an entry given by its parts. A settlement names a bet's result rows and then its streak:
    // put this way, the bet's word within a kind and its bit are figured once for both.
    void Add(Written written, int32_t kind, int32_t bet) {
        const auto number = static_cast<uint32_t>(bet);
        m_written[static_cast<uint32_t>(written * 2 + kind) * WordsPerKind + (number >> 6)] |=
            uint64_t{1} << (number & 63);
    }
    // Each bet whose entry of the written rows and the kind is set, from the lowest bet up.
    template <typename Visit>
    void ForEachBet(Written written, int32_t kind, Visit visit) const {
        const uint32_t first = Entry(written, kind, 0) >> 6;
        for (uint32_t half = 0; half < WordsPerKind; ++half) {
            for (uint64_t bits = m_written[first + half]; bits != 0; bits &= bits - 1)
                visit(static_cast<int32_t>(half * 64 + static_cast<uint32_t>(std::countr_zero(bits))));
        }
    }
    // ForEachBet, leaving out the bets whose entry of `without` and the same kind is set.
    template <typename Visit>
    void ForEachBetWithout(Written written, int32_t kind, Written without, Visit visit) const {
        const uint32_t first = Entry(written, kind, 0) >> 6;
        const uint32_t firstLeftOut = Entry(without, kind, 0) >> 6;
        for (uint32_t half = 0; half < WordsPerKind; ++half) {
            for (uint64_t bits = m_written[first + half] & ~m_written[firstLeftOut + half]; bits != 0;
                 bits &= bits - 1)
                visit(static_cast<int32_t>(half * 64 + static_cast<uint32_t>(std::countr_zero(bits))));
        }
    }
    // Whether no entry is set: most rolls of a run that counts its phantom results write no row.
    bool Empty() const {
        uint64_t any = 0;
        for (uint64_t word : m_written)
            any |= word;
        return any == 0;
    }
    void Clear() {
        // Cleared a pair of words at a time: every roll clears them, and for so few words the string
        // instruction the compiler puts in for a whole-table fill starts slower than these stores.
        static_assert(Words % 2 == 0);
        using WordPair = uint64_t __attribute__((vector_size(16)));
        for (size_t word = 0; word < Words; word += 2)
            std::memcpy(&m_written[word], &ZeroPair, sizeof(WordPair));
    }
    // Every row counts as written until the next clearing, so that tables written other than by
    // booking (read from a game file, say) are cleared whole once.
    void MarkAllWritten() {
        m_written = EveryRow;
        m_generation = NewGeneration();
    }
    // Names the tables as they stand: a new name whenever MarkAllWritten says they were written other
    // than by booking, since bookings alone only ever raise a row's highest amount and
    // lower its lowest. The remembered actual payoffs remember by it what they know of the rows, and
    // the rolls counted in Hyper-Drive which tables they belong to.
    uint64_t Generation() const { return m_generation; }
    // Whether every phantom marker outside bets 7..30 is known to be clear in these tables. Only
    // tables written other than by booking (a new name) can hold one there, since the roll sets the
    // markers of 7..30 alone; so once a 7 has cleared every marker, that holds until the name changes.
    bool MarkersOnlyOnNumbers() const { return m_markersOnlyOnNumbersGeneration == m_generation; }
    void NoteMarkersOnlyOnNumbers() { m_markersOnlyOnNumbersGeneration = m_generation; }

private:
    static uint64_t NewGeneration() {
        static std::atomic<uint64_t> last{0};
        return ++last;
    }
    // A bit for each entry: the bets 0..127 of a kind take two words.
    static constexpr uint32_t WordsPerKind = 2;
    static constexpr size_t Words = (Trend + 1) * 2 * WordsPerKind;
    static constexpr uint64_t __attribute__((vector_size(16))) ZeroPair{};
    uint64_t m_generation = NewGeneration();
    // The name of the tables MarkersOnlyOnNumbers holds for; 0, which no tables are named, until then.
    uint64_t m_markersOnlyOnNumbersGeneration = 0;
    static constexpr std::array<uint64_t, Words> EveryRow = [] {
        std::array<uint64_t, Words> words{};
        for (size_t word = 0; word < Words; word += WordsPerKind) {
            words[word] = ~uint64_t{0};
            words[word + 1] = (uint64_t{1} << (StatBetRows - 64)) - 1;
        }
        return words;
    }();
    std::array<uint64_t, Words> m_written = EveryRow;
};

}  // namespace rv
