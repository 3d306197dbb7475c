/*
 * Keeps the two fixed tables of block-opening phrases and answers lookups by code. The list
 * functions return views of the tables in list order; the find functions go through a sorted index
 * built at compile time.
 */
#include "autobet/phrases/start_phrases.h"

namespace rv::phrases {

namespace {

// The when-forms must keep odd codes and the while-forms even ones, since IsWhenForm tells them
// apart by parity alone.
constexpr std::array<PhraseEntry, 8> StartConditionRows{{
    {"When . . .", 1},
    {"While . . .", 2},
    {"and when . . .", 3},
    {"and while . . .", 4},
    {"or when . . .", 5},
    {"or while . . .", 6},
    {"xor when . . .", 7},
    {"xor while . . .", 8},
}};

constexpr std::array<PhraseEntry, 3> StartActionRows{{
    {"then . . .", 11},
    {"else . . .", 12},
    {"Do this . . .", 13},
}};

constexpr auto StartConditionIndex = detail::MakeCodeIndex(StartConditionRows);
constexpr auto StartActionIndex = detail::MakeCodeIndex(StartActionRows);

}  // namespace

std::span<const PhraseEntry> StartConditionList() {
    return StartConditionRows;
}

std::span<const PhraseEntry> StartActionList() {
    return StartActionRows;
}

// Code 3 finds position 2, "and when"; code 11 belongs to the action list and gives nullptr here.
const PhraseEntry* FindStartCondition(int32_t code) {
    auto position = StartConditionIndex.Find(code);
    return position ? &StartConditionRows[*position] : nullptr;
}

const PhraseEntry* FindStartAction(int32_t code) {
    auto position = StartActionIndex.Find(code);
    return position ? &StartActionRows[*position] : nullptr;
}

}  // namespace rv::phrases
