/*
 * Tests the installer's calculations that need no window: message box answers, form scaling, the
 * placing of dialogs and controls, and the reading of money amounts. Sizes go in as plain numbers
 * and the results are compared with the sums written out, so each expectation shows its rule.
 * Scaling changes its arguments in place, while the placement functions return new values. The
 * money conversion also reports through a text owned by the caller.
 */
#include "installer/form_geometry.h"

#include <gtest/gtest.h>

#include "installer/message_box_answer.h"

namespace rv::installer {
namespace {

TEST(InstallerMessageBox, EachButtonAnswersWithItsNumber) {
    // The answers are not unique: buttons 0 and 4 both give 1, so a button cannot be worked back
    // from its answer.
    for (const auto& [button, answer] :
         {std::pair{0, 1}, std::pair{1, 6}, std::pair{2, 7}, std::pair{3, 2}, std::pair{4, 1}})
        EXPECT_EQ(AnswerOfButton(button), answer) << button;
}

TEST(InstallerFormScaling, NothingChangesAt15TwipsAndDesignPixelsHoldAt12) {
    FormGeometry form{4710, 5295, 330, 9};
    std::vector<ControlGeometry> controls = {
        {ControlGeometry::Kind::Plain, 240, 4800, 2055, 375, 9},
        {ControlGeometry::Kind::PictureWithImage, 720, 240, 480, 480, 9},
        {ControlGeometry::Kind::VerticalScrollBar, 300, 300, 255, 1500, 0}};
    // Copies are needed because ScaleFormForDpi overwrites the form and the controls.
    const FormGeometry sameForm = form;
    const std::vector<ControlGeometry> sameControls = controls;
    ScaleFormForDpi(form, controls, 15, 15);
    EXPECT_EQ(form.OuterWidth, sameForm.OuterWidth);
    EXPECT_EQ(controls[0].Width, sameControls[0].Width);

    // Works on the same objects, which still hold the design sizes only because the call with 15
    // changed nothing. The factor is 12/15, so the width 4710 becomes 3768 and the font size 9
    // becomes 7.2.
    ScaleFormForDpi(form, controls, 12, 12);
    EXPECT_DOUBLE_EQ(form.OuterWidth, 4710.0 / 15 * 12);
    EXPECT_DOUBLE_EQ(form.FontSize, 9.0 * 12 / 15);
    EXPECT_DOUBLE_EQ(controls[0].Width, 2055.0 * 12 / 15);
    EXPECT_DOUBLE_EQ(controls[0].Left, 240.0 * 12 / 15);
    EXPECT_DOUBLE_EQ(controls[1].Width, 480);  // a picture is only moved
    EXPECT_DOUBLE_EQ(controls[1].Top, 240.0 * 12 / 15);
    EXPECT_DOUBLE_EQ(controls[2].Width, 255);  // a vertical scroll bar keeps its width
    EXPECT_DOUBLE_EQ(controls[2].Height, 1200);
}

TEST(InstallerWindowsPlacement, DialogAndPictureStayWhereTheyCanBeSeen) {
    // Centred on the backdrop: 512 - 157 = 355 across and 384 - 165 = 219 down, using half of 314
    // and half of 330.
    EXPECT_EQ(PlaceOnBackdrop({0, 0, 1024, 768}, 314, 353, 330, 1024, 768, true),
              (PixelPoint{512 - 157, 384 - 165}));
    // Centring would give 150 - 157 = -7 across, which is raised to 0. Down, 380 - 353 - 33 = -6
    // puts the lower edge at 347, 33 above the bottom, even though the top edge then lies above
    // the screen.
    EXPECT_EQ(PlaceOnBackdrop({0, 0, 300, 200}, 314, 353, 330, 1024, 380, true),
              (PixelPoint{0, 380 - 353 - 33}));
    // With the last argument false the centred position (-7, -65) stands, negative or not.
    EXPECT_EQ(PlaceOnBackdrop({0, 0, 300, 200}, 314, 353, 330, 1024, 400, false),
              (PixelPoint{150 - 157, 100 - 165}));
    // The corners fit a picture of 640 by 440: (1024 - 640) / 2 = 192 and (700 - 440) / 2 = 130.
    // At 600 by 400 both would be -20 and are held at 0.
    EXPECT_EQ(BackdropPictureCorner(1024, 700), (PixelPoint{192, 130}));
    EXPECT_EQ(BackdropPictureCorner(600, 400), (PixelPoint{0, 0}));
}

TEST(InstallerWindowsPlacement, TheChooserStretchesOnlyBeyondItsDesignSize) {
    const ChooserLayout design = DesignChooserLayout();
    EXPECT_EQ(ResizeChooser(design, 480, 340), design);
    // The positions build on each other from the right and bottom edges. At 700 by 500, cmdOK
    // starts at 596 and Picture2 at 532; txtInstallFolder has its top at 461, Label1 at 444, and
    // dirDirectory is left a height of 354.
    const ChooserLayout wide = ResizeChooser(design, 700, 500);
    EXPECT_EQ(wide.cmdOK.Left, 700 - 89 - 15);
    EXPECT_EQ(wide.cmdCancel.Left, wide.cmdOK.Left);
    EXPECT_EQ(wide.Picture2.Left, wide.cmdOK.Left - 64);
    EXPECT_EQ(wide.picInstructions.Left, 700 - 161 - 15);
    EXPECT_EQ(wide.dirDirectory.Width, wide.picInstructions.Left - 16 - 15);
    EXPECT_EQ(wide.drvDrive.Width, wide.dirDirectory.Width);
    EXPECT_EQ(wide.txtInstallFolder.Width, 700 - 16 - 15);
    EXPECT_EQ(wide.txtInstallFolder.Top, 500 - 24 - 15);
    EXPECT_EQ(wide.Label1.Top, wide.txtInstallFolder.Top - 17);
    EXPECT_EQ(wide.dirDirectory.Height, wide.Label1.Top - 80 - 10);
}

TEST(InstallerWindowsPlacement, TheChooserOpensWithRoomForEveryControl) {
    const PixelSize opening = ChooserOpeningSize();
    // The height comes to 359, which by the rule of the test above puts the text box at 359 - 24 -
    // 15 = 320.
    EXPECT_EQ(opening, (PixelSize{483, 320 + 24 + 15}));
    const ChooserLayout layout = ResizeChooser(DesignChooserLayout(), opening.Width, opening.Height);
    for (const PixelRect& control :
         {layout.Label3, layout.drvDrive, layout.Label4, layout.dirDirectory, layout.Label1,
          layout.txtInstallFolder, layout.cmdOK, layout.cmdCancel, layout.Picture2, layout.picInstructions}) {
        EXPECT_LE(control.Left + control.Width, opening.Width);
        EXPECT_LE(control.Top + control.Height, opening.Height);
    }
}

TEST(InstallerMoney, NumberBoxTextsConvertOrGiveZero) {
    std::string last;
    // Amounts are whole numbers of ten-thousandths: 1234.5 becomes 12345000. The comma is passed
    // over.
    EXPECT_EQ(CurrencyConversionFunction("1,234.5", last), 12345000);
    EXPECT_EQ(CurrencyConversionFunction(" -0.25 ", last), -2500);
    EXPECT_EQ(CurrencyConversionFunction("abc", last), 0);
    EXPECT_EQ(CurrencyConversionFunction("", last), 0);
    EXPECT_EQ(CurrencyConversionFunction("0abc", last), 0);
    // The texts so far, "0abc" among them, gave their result without leaving a message; "12abc"
    // below also gives 0 but does leave one.
    EXPECT_TRUE(last.empty());
    EXPECT_EQ(CurrencyConversionFunction("12abc", last), 0);
    EXPECT_EQ(last, "Type mismatch, Error #13\r occurred, at: Currency conversion function");
    // Cleared so that the next message cannot be confused with this one.
    last.clear();
    // Twenty nines do not fit in 64 bits even before the scaling by 10000.
    EXPECT_EQ(CurrencyConversionFunction("99999999999999999999", last), 0);
    EXPECT_EQ(last, "Overflow, Error #6\r occurred, at: Currency conversion function");
}

}  // namespace
}  // namespace rv::installer
