/*
 * Checks that the setters of the settings keep a stored value within its range, swapping one that
 * falls outside for a set fallback. Each test starts from a GameSettings of its own, writes
 * through the setter and reads the field back. Sound choices take one step more: they are compared
 * with the sets found by a later call.
 */
#include "config/settings_setters.h"

#include <gtest/gtest.h>

#include <utility>

#include "config/configure_checks.h"
#include "game/game.h"

namespace rv {
namespace {

TEST(SettingsSetters, ChooseRngKeepsAGeneratorOfTheList) {
    struct Case {
        // Held as a plain integer so that the rows can carry numbers that name no generator; the
        // cast comes at the call.
        int32_t Wanted;
        RngKind Chosen;
    };
    const Case cases[] = {
        {static_cast<int32_t>(RngKind::Rng3Ran3), RngKind::Rng3Ran3},
        {static_cast<int32_t>(RngKind::Rng8Mt19937Single), RngKind::Rng8Mt19937Single},
        {RngKindCount, RngKind::Rng1Mt19937},
        {-1, RngKind::Rng1Mt19937},
    };
    for (const Case& c : cases) {
        GameSettings settings;
        EXPECT_EQ(ChooseRng(settings, static_cast<RngKind>(c.Wanted)), c.Chosen) << c.Wanted;
        EXPECT_EQ(settings.RngChoice, c.Chosen) << c.Wanted;
    }
}

TEST(SettingsSetters, ARollRateOfNothingIsKeptAsTheSmallestAmount) {
    GameSettings settings;
    SetRollsPerHour(settings, 90_m);
    EXPECT_EQ(settings.RollsPerHour, 90_m);
    // One unit is the smallest step of Money, so the rate kept stays above zero.
    SetRollsPerHour(settings, Money());
    EXPECT_EQ(settings.RollsPerHour, Money::FromUnits(1));
}

TEST(SettingsSetters, AConfigureTabOutsideTheStripBecomesTheFirst) {
    GameSettings settings;
    // ConfigureTabCount is one past the last tab and -1 one before the first, the nearest values
    // to refuse on either side.
    const std::pair<int32_t, int32_t> cases[] = {
        {TabAdvantage, TabAdvantage}, {ConfigureTabCount, 0}, {-1, 0}};
    for (const auto& [tab, kept] : cases) {
        SetConfigureTab(settings, tab);
        EXPECT_EQ(settings.ConfigureTab, kept) << tab;
    }
}

TEST(SettingsSetters, TheAutoBetMessagesOfHyperDriveSwitchTheirNoticeBitAlone) {
    GameSettings settings;
    // Two other bits are set first, so a setter that wrote the whole field would fail.
    settings.NoticeFlags = NoticeActionsNotAllowed | NoticeChargesAndChange;
    SetAutoBetHyperDriveMessages(settings, true);
    EXPECT_EQ(settings.NoticeFlags,
              NoticeActionsNotAllowed | NoticeChargesAndChange | NoticeAutoBetHyperDrive);
    SetAutoBetHyperDriveMessages(settings, false);
    EXPECT_EQ(settings.NoticeFlags, NoticeActionsNotAllowed | NoticeChargesAndChange);
}

TEST(SettingsSetters, ASoundChoiceBeyondTheSetsFoundBecomesNone) {
    SoundLists sounds;
    // The first entry is the number of names after it, so choice 2 is beyond this list but is the
    // last of the dice list below.
    sounds.StickPersonName = {"1", "Vera"};
    sounds.DiceSoundFile = {"2", "a.dce", "b.dce"};
    GameSettings settings;
    ChooseSound(settings, SoundKind::StickPerson, 2);
    ChooseSound(settings, SoundKind::Dice, 2);
    ChooseSound(settings, SoundKind::Chips, -1);
    DropSoundChoicesNotFound(settings, sounds);
    EXPECT_EQ(SoundChoice(settings, SoundKind::StickPerson), 0);
    EXPECT_EQ(SoundChoice(settings, SoundKind::Dice), 2);
    EXPECT_EQ(SoundChoice(settings, SoundKind::Chips), 0);
}

}  // namespace
}  // namespace rv
