#pragma once

#include <optional>
#include <string>

#include "common/amount_box.h"

namespace rv {

// The text of an amount box after pasting `pasted` over its selection, when every pasted character
// would have been let in had it been typed (the box's key filter and length); nullopt when one would
// not, so that a paste cannot put in what typing could not.
std::optional<std::string> PasteIntoAmountBox(const AmountBoxState& box, const std::string& pasted,
                                              int decimalsAllowed, bool minusAllowed);

}  // namespace rv
