/*
 * Checks that zero-width spaces, which let a label wrap without showing, are put after path
 * separators and into overlong runs.
 */
#include "kit/ui/breakable_text.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

TEST(BreakableText, BreaksAfterSeparatorsAndInsideLongRunsOnly) {
    const QString z(QChar(0x200B));
    struct Case {
        QString Text;
        QString Broken;
    };
    // A run of exactly the longest length stays whole; one more character brings a break, and a
    // blank starts the count afresh.
    const QString run24(LongestUnbrokenRun, 'a');
    const Case cases[] = {
        {"Check path and file name.", "Check path and file name."},
        {"/tmp/a&b.rol", "/" + z + "tmp/" + z + "a&b.rol"},
        {"C:\\Rolls", "C:\\" + z + "Rolls"},
        {run24, run24},
        {run24 + "b", run24 + z + "b"},
        {run24 + run24 + "c", run24 + z + run24 + z + "c"},
        {run24 + " " + run24, run24 + " " + run24},
        // A word joiner keeps "~/" with the name that follows it.
        {"such as ~/" + QString(QChar(0x2060)) + "Rolvenna.",
         "such as ~/" + QString(QChar(0x2060)) + "Rolvenna."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithBreakOpportunities(c.Text), c.Broken) << c.Text.toStdString();
        // Taking the inserted characters out must give back the original text.
        EXPECT_EQ(WithBreakOpportunities(c.Text).remove(z), c.Text);
    }
}

}  // namespace
}  // namespace rv
