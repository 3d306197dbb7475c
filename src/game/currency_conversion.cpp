/*
 * Turns a TrappedError from TypedAmount into a recorded error and an amount of 0; exceptions of
 * other types pass through to the caller.
 */
#include "game/currency_conversion.h"

#include "common/money_text.h"
#include "common/trapped_error.h"
#include "game/last_error.h"

namespace rv {

Money CurrencyConversionFunction(LastError& lastError, std::string_view text) {
    try {
        return TypedAmount(text);
    } catch (const TrappedError& error) {
        RecordTrappedError(lastError, error, "Currency conversion function");
        return Money();
    }
}

}  // namespace rv
