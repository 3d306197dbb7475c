/*
 * Gathers the codes of the phrase lists into one sorted set for each place on a script line, then
 * answers whether a line's three codes are in the sets for its kind. The sets are built once, on
 * the first question, and only searched afterwards. Each piece is judged alone: a verb and a
 * subject that no list offers together still pass when each is known in its own place.
 */
#include "autobet/line_codes.h"

#include <algorithm>
#include <span>
#include <vector>

#include "autobet/phrases/phrases.h"

namespace rv {
namespace {

// The codes of one place on a line, sorted, 0 among them.
class CodeSet {
public:
    // Zero goes into each set from the start, so a line that leaves a piece out passes without a
    // special case.
    CodeSet() { m_codes.push_back(0); }

    // Takes any phrase list whose entries have a Code. The codes are appended unsorted, so Sort
    // must follow before Has is asked.
    template <typename Entry>
    CodeSet& Add(std::span<const Entry> entries) {
        for (const Entry& entry : entries)
            m_codes.push_back(static_cast<int32_t>(entry.Code));
        return *this;
    }
    CodeSet& Add(const CodeSet& other) {
        m_codes.insert(m_codes.end(), other.m_codes.begin(), other.m_codes.end());
        return *this;
    }
    CodeSet& Sort() {
        std::sort(m_codes.begin(), m_codes.end());
        // Lists overlap and each merged set brings its own 0; unique drops only neighbouring
        // equals, which is why the sort comes first.
        m_codes.erase(std::unique(m_codes.begin(), m_codes.end()), m_codes.end());
        return *this;
    }
    bool Has(int32_t code) const { return std::binary_search(m_codes.begin(), m_codes.end(), code); }

private:
    std::vector<int32_t> m_codes;
};

struct LineCodeSets {
    CodeSet ConditionSubjects;
    CodeSet ConditionVerbs;
    CodeSet ConditionTargets;
    CodeSet ActionVerbs;
    CodeSet ActionSubjects;
    CodeSet ActionTargets;
    CodeSet Any;
};

LineCodeSets MakeLineCodeSets() {
    using namespace phrases;
    LineCodeSets sets;
    sets.ConditionSubjects.Add(ConditionList()).Sort();
    // Which verbs a condition offers depends on its subject; here all the verb lists are merged,
    // so the verb is not checked against the subject.
    for (const VerbList list :
         {VerbList::SingleItem, VerbList::AllGroup, VerbList::TotalGroup, VerbList::BankrollFigure,
          VerbList::CountOrHours, VerbList::ChipStackSingular, VerbList::ChipStackPlural,
          VerbList::ChipStackTotal, VerbList::FlagTotal, VerbList::RollEvent, VerbList::PointNumber})
        sets.ConditionVerbs.Add(VerbEntries(list));
    sets.ConditionVerbs.Sort();
    sets.ConditionTargets.Add(CompareList()).Sort();
    sets.ActionVerbs.Add(ActionList()).Sort();
    // The rounding choices are here because "Round" keeps its choice in the subject, where other
    // actions keep a value item.
    sets.ActionSubjects.Add(ValueList()).Add(RoundingList()).Sort();
    for (const ToList list : {ToList::BetTargets, ToList::BetTargetsForCalls, ToList::BetTargetsForReset})
        sets.ActionTargets.Add(BetTargetList(list));
    // Some actions pick from lists of their own: place bets, roll events, or the ways to handle
    // winning and losing bets.
    sets.ActionTargets.Add(PlaceBetList())
        .Add(RollEventList())
        .Add(WinningChoiceList())
        .Add(LosingChoiceList())
        .Sort();
    sets.Any.Add(sets.ConditionSubjects)
        .Add(sets.ConditionVerbs)
        .Add(sets.ConditionTargets)
        .Add(sets.ActionVerbs)
        .Add(sets.ActionSubjects)
        .Add(sets.ActionTargets)
        .Add(StartConditionList())
        .Add(StartActionList())
        .Sort();
    return sets;
}

}  // namespace

bool HasKnownCodes(const ScriptLine& line) {
    // A function-local static is built on the first call, and the language makes that safe when
    // threads call at once.
    static const LineCodeSets sets = MakeLineCodeSets();
    switch (line.Kind) {
        case LineKind::Condition:
            return sets.ConditionSubjects.Has(line.Subject) && sets.ConditionVerbs.Has(line.Verb) &&
                   sets.ConditionTargets.Has(line.Target);
        case LineKind::Action:
            return sets.ActionVerbs.Has(line.Verb) && sets.ActionSubjects.Has(line.Subject) &&
                   sets.ActionTargets.Has(line.Target);
        default:
            return sets.Any.Has(line.Verb) && sets.Any.Has(line.Subject) && sets.Any.Has(line.Target);
    }
}

}  // namespace rv
