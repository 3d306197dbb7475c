#pragma once

// The start lists: the lines that open a condition block and an action block. Their codes are also the
// kinds of the lines they produce.

#include <cstdint>
#include <span>

#include "autobet/phrases/phrase_entry.h"

namespace rv::phrases {

enum class StartConditionCode : int32_t {
    When = 1,
    While = 2,
    AndWhen = 3,
    AndWhile = 4,
    OrWhen = 5,
    OrWhile = 6,
    XorWhen = 7,
    XorWhile = 8,
};

enum class StartActionCode : int32_t {
    Then = 11,
    Else = 12,
    DoThis = 13,
};

// The when-forms (1, 3, 5, 7) also need a condition of their block to have just now occurred; the
// while-forms (2, 4, 6, 8) do not.
constexpr bool IsWhenForm(StartConditionCode code) {
    return static_cast<int32_t>(code) % 2 == 1;
}

// The rows of `listStartCondition` (8) and `listStartAction` (3), in list order.
std::span<const PhraseEntry> StartConditionList();
std::span<const PhraseEntry> StartActionList();

const PhraseEntry* FindStartCondition(int32_t code);
const PhraseEntry* FindStartAction(int32_t code);

}  // namespace rv::phrases
