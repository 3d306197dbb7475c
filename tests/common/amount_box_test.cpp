/*
 * Tests the filter that decides whether a typed key may enter an amount box, and the colour an
 * amount gets by its sign. Each case gives a box as text, caret, selection and length limit,
 * offers it one key and says whether the key passes. The caret matters as much as the text: the
 * same digit can pass before the point and fail after it.
 */
#include "common/amount_box.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

// The filter hands back the key itself to let it in, and this value to drop it.
constexpr int Refused = 0;

// A maxLength of 0 sets no limit, so cases that leave it out test the number rules alone.
AmountBoxState Box(std::string text, int caret, int selected = 0, int maxLength = 0) {
    return {std::move(text), caret, selected, maxLength};
}

TEST(FilterNumericKeyPress, FollowsTheAmountRules) {
    struct Case {
        const char* Name;
        AmountBoxState Box;
        char Key;
        int Decimals;
        bool Minus;
        bool Accepted;
    };
    // Some cases come in pairs around a limit. With 4 decimals, a point at caret 1 of 12345 gives
    // 1.2345 and passes, but at caret 0 it would leave five decimals. The integer part holds
    // fourteen digits, not counting a minus; a point and decimals may still follow. Selected text
    // is about to be replaced, so a full box takes a key when all of it is selected.
    const Case cases[] = {
        {"decimals full", Box("12.34", 5), '5', 2, false, false},
        {"digit before the point", Box("12.34", 2), '5', 2, false, true},
        {"minus refused when not allowed", Box("12.34", 0), '-', 2, false, false},
        {"minus refused in the middle", Box("12", 1), '-', 4, true, false},
        {"minus first in an empty box", Box("", 0), '-', 4, true, true},
        {"point after a minus", Box("-", 1), '.', 4, true, true},
        {"digit after a point", Box("-.", 2), '7', 4, true, true},
        {"second minus", Box("-.7", 0), '-', 4, true, false},
        {"nothing in front of a minus", Box("-5", 0), '3', 4, true, false},
        {"fifth decimal", Box("1.2345", 6), '6', 4, true, false},
        {"point refused with too many digits after the caret", Box("12345", 0), '.', 4, true, false},
        {"point with d digits after the caret", Box("12345", 1), '.', 4, true, true},
        {"point refused without decimals", Box("12", 2), '.', 0, false, false},
        {"second point", Box("1.5", 3), '.', 4, true, false},
        {"letters", Box("1", 1), 'a', 4, true, false},
        {"blank", Box("1", 1), ' ', 4, true, false},
        {"comma", Box("1", 1), ',', 4, true, false},
        {"enter", Box("1", 1), '\r', 4, true, false},
        {"backspace always", Box("-5", 0), '\b', 0, false, true},
        {"full box", Box("123", 3, 0, 3), '4', 4, true, false},
        {"full box with all selected", Box("123", 0, 3, 3), '4', 4, true, true},
        {"fifteenth digit", Box("12345678901234", 14), '5', 4, true, false},
        {"fifteenth digit behind a minus", Box("-12345678901234", 15), '5', 4, true, false},
        {"point after fourteen digits", Box("12345678901234", 14), '.', 4, true, true},
        {"decimal after fourteen digits", Box("12345678901234.", 15), '5', 4, true, true},
        {"digit before the point of a full integer part", Box("12345678901234.", 3), '5', 4, true, false},
        {"RNG #3 seed: seventh digit", Box("123456", 6, 0, 6), '7', 0, false, false},
        {"seed: sixth digit", Box("12345", 5, 0, 6), '6', 0, false, true},
    };
    for (const Case& c : cases) {
        const int result = FilterNumericKeyPress(c.Box, c.Key, c.Decimals, c.Minus);
        EXPECT_EQ(result != Refused, c.Accepted) << c.Name;
        if (result != Refused) {
            // An accepted key must come back unchanged, not turned into another one.
            EXPECT_EQ(result, c.Key) << c.Name;
        }
    }
}

TEST(ColorBySign, FollowsTheLeadingNumber) {
    // A lone minus is no number yet and stays black. The extra parentheses keep the commas inside
    // Rgb from splitting the macro's arguments.
    EXPECT_EQ(ColorBySign("-"), (Rgb{0, 0, 0}));
    EXPECT_EQ(ColorBySign("-0.01"), (Rgb{255, 0, 0}));
    EXPECT_EQ(ColorBySign("3"), (Rgb{0, 0, 255}));
    EXPECT_EQ(ColorBySign(""), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace rv
