/*
 * Checks that a lone & in a caption underlines the character after it, matched in either case,
 * while a doubled && or an & at the very end underlines nothing.
 */
#include "kit/ui/underlined_letters.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

TEST(UnderlinedLetters, EachSingleAmpersandUnderlinesTheCharacterAfterIt) {
    struct Case {
        const char* Caption;
        char Letter;
        bool Underlined;
    };
    // In "Save && &Quit" the first two ampersands pair off, so the third still marks Q.
    for (const Case& c :
         {Case{"&OK", 'o', true}, Case{"&OK", 'O', true}, Case{"&OK", 'k', false},
          Case{"Sa&me Bet:", 'm', true}, Case{"Sa&me Bet:", 's', false},
          Case{"&Press - Add Winnings to &Double Bet", 'p', true},
          Case{"&Press - Add Winnings to &Double Bet", 'd', true}, Case{"Save && &Quit", 'q', true},
          Case{"Save && Quit", 'q', false}, Case{"Rock &&Roll", 'r', false}, Case{"Ends in &", '&', false},
          Case{"", 'a', false}}) {
        EXPECT_EQ(UnderlinesLetter(c.Caption, QChar(c.Letter)), c.Underlined) << c.Caption << " " << c.Letter;
    }
}

}  // namespace
}  // namespace rv
