#pragma once

#include <cstdint>
#include <string_view>

#include "vocab/payoff_tables.h"

namespace rv {

// The ready-made Field tables of the Payoffs tab's "&Set Field payoffs to" menu, numbered 1..13 in
// menu order.
inline constexpr int32_t FieldPresetCount = 13;

// The menu caption with its access-key ampersand, and the menu item's name.
std::string_view FieldPresetCaption(int32_t preset);
std::string_view FieldPresetMenuItem(int32_t preset);

// Overwrites all 21 Field rows with the preset; nothing else changes.
void ApplyFieldPreset(PayoffTables& tables, int32_t preset);

}  // namespace rv
