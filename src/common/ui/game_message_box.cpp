/*
 * Translates a message box request of the game into the request the window understands: marked-up
 * text, limits for typed numbers, and callbacks for help, right click and picture click. The
 * callbacks hold a reference to the game and read its state when they fire, so the game has to
 * outlive the window.
 */
#include "common/ui/game_message_box.h"

#include <QLineEdit>
#include <QMessageBox>

#include "common/ui/amount_key_filter.h"
#include "common/ui/message_text.h"
#include "common/ui/window_helpers.h"
#include "game/game.h"
#include "game/message_box.h"
#include "kit/ui/message_box_pictures.h"

namespace rv {
namespace {

// Limits on typing into a number box: length, digits after the point, and whether a minus is
// taken.
struct NumberEntry {
    int MaxLength;
    int Decimals;
    bool Minus;
};

NumberEntry NumberEntryFor(NumberBoxRule rule) {
    switch (rule) {
        case NumberBoxRule::SeedUpTo6Digits:
            return {6, 0, false};
        case NumberBoxRule::SeedUpTo10Digits:
            return {10, 0, false};
        case NumberBoxRule::Amount:
            // Amounts leave the switch for the return below, which also serves any value without a
            // case: four decimals and a minus sign.
            break;
    }
    return {msgbox::NumberBoxMaxLength, 4, true};
}

}  // namespace

MessageBoxWindowRequest MessageBoxWindowFor(Game& game, const MessageBoxRequest& request) {
    const NumberEntry entry = NumberEntryFor(request.NumberRule);
    // Copied out, with 0 for a request that names no topic, so the help callback does not depend
    // on the request still existing.
    const int32_t helpId = request.HelpId.value_or(0);
    // A box may open with a longer number than may be typed into it: typing is held to the rule's length.
    const auto setUpNumberBox = [entry](QLineEdit& box) {
        auto* filter = new AmountKeyFilter(&box, entry.Decimals, entry.Minus);
        filter->SetMaxLength(entry.MaxLength);
    };
    return {.Text = MessageTextToHtml(request.Text),
            .TextFormat = Qt::RichText,
            .Title = ToQString(request.Title),
            .Flags = request.Flags,
            .FixedPicture = FixedMessagePicture(),
            .InformationPicture = InformationPicture(),
            .NumberMaxLength = entry.MaxLength,
            .FirstNumberText = ToQString(request.FirstNumberText),
            .SecondNumberText = ToQString(request.SecondNumberText),
            .SetUpNumberBox = setUpNumberBox,
            .TwipsPerPixelX = ScreenTwipsPerPixel(),
            .TwipsPerPixelY = ScreenTwipsPerPixel(),
            .Snap = game.State.Settings.SnapMouseOn ? PointerSnap::DesignFrame : PointerSnap::Off,
            .LettersAnswer = true,
            .Help = [&game, helpId] { game.Ports.Help.ShowTopic(helpId); },
            .RightClicked = [&game] { MessageBoxRightClick(game.State); },
            .PictureClicked =
                [&game](QWidget& box) {
                    // Looked up at the moment of the click, so it tells the line as it stands
                    // then; without one, the click shows nothing.
                    if (const auto text = CurrentAutoBetLineText(game.State))
                        QMessageBox::information(&box, "Auto-Bet", ToQString(*text));
                }};
}

}  // namespace rv
