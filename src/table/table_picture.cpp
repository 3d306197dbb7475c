/*
 * Prepares the hidden layers of the table picture and the chip and die sprites that are stamped
 * onto it. The constructor keeps untouched copies of the sprite sheets. BuildChipAndDiceImages
 * starts from those copies, writes the chip values and tints the dice, and DrawChip and DrawDie
 * then cut single sprites out of the result. Stamping takes two steps: an And with a mask blackens
 * the sprite's shape, then an Xor puts the colours into the black. The sheets hold the settings as
 * they were at the last build, so new chip values or dice colours need another one.
 */
#include "table/table_picture.h"

#include <cmath>

#include "common/money_text.h"
#include "table/table_art.h"
#include "table/table_atlas.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

using Mode = RasterImage::BlitMode;

// Halves go to the even neighbour in the default rounding mode: 10.5 gives 10 and 11.5 gives 12.
int RoundPixel(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// The swatch of each chip set's value text, by set row and chip.
constexpr int ChipTextSwatch[7][5] = {
    {atlas::BlueSwatchX, atlas::WhiteSwatchX, atlas::BlueSwatchX, atlas::WhiteSwatchX, atlas::BlackSwatchX},
    {atlas::WhiteSwatchX, atlas::BlackSwatchX, atlas::BlackSwatchX, atlas::BlackSwatchX, atlas::BlackSwatchX},
    {atlas::YellowSwatchX, atlas::BlueSwatchX, atlas::RedSwatchX, atlas::CyanSwatchX, atlas::RedSwatchX},
    {atlas::BlueSwatchX, atlas::CyanSwatchX, atlas::BlackSwatchX, atlas::CyanSwatchX, atlas::BlackSwatchX},
    {atlas::BlackSwatchX, atlas::BlackSwatchX, atlas::BlackSwatchX, atlas::BlackSwatchX, atlas::BlackSwatchX},
    {atlas::RedSwatchX, atlas::WhiteSwatchX, atlas::WhiteSwatchX, atlas::BlackSwatchX, atlas::BlackSwatchX},
    {atlas::WhiteSwatchX, atlas::WhiteSwatchX, atlas::BlackSwatchX, atlas::WhiteSwatchX, atlas::BlackSwatchX},
};

}  // namespace

// Works on the text of the amount, not on its value. With cents off, "0.5" loses its zero, is
// padded to ".50" and stays so; with cents on it goes on to "50C".
std::string ChipValueText(Money value, bool centsOn) {
    std::string text = PlainText(value);
    if (!text.empty() && text.front() == '0')
        text.erase(0, 1);
    // Appending two zeros before cutting gives exactly two decimals however many there were: "2.5"
    // becomes "2.500", cut after four characters to "2.50". A whole amount has no point and is
    // left alone.
    if (const size_t point = text.find('.'); point != std::string::npos)
        text = (text + "00").substr(0, point + 3);
    // Only amounts below one unit still start with the point here, so "2.50" never gets the cents
    // sign.
    if (!text.empty() && text.front() == '.' && centsOn) {
        text += "C";
        // Strips the point and the zeros after it: ".05C" ends as "5C". The C stops the loop even
        // when all the digits are zeros.
        while (!text.empty() && (text.front() == '.' || text.front() == '0'))
            text.erase(0, 1);
    }
    return text;
}

// Swaps the outer two bytes and keeps the middle one, so 0x000000FF (red in the settings) becomes
// 0x00FF0000. The top byte is dropped.
uint32_t PictureColor(uint32_t tableColor) {
    return ((tableColor & 0xFF) << 16) | (tableColor & 0xFF00) | ((tableColor >> 16) & 0xFF);
}

TablePicture::TablePicture(TextRenderer& text)
    : Picture(640, 440),
      Background(640, 440),
      m_text(text),
      m_stored(BuildLayoutLayers(text)),
      m_storedTools(BuildToolsPicture(text)),
      m_storedDice(BuildDicePicture()),
      m_texture(BuildTexturePicture()) {
    Tools = m_storedTools;
    Dice = m_storedDice;
    m_lines = m_stored.Lines;
    m_shell = m_stored.Shell;
    m_mask = m_stored.Mask;
    // The window reports its own pointer events at (0, 0), which must find no spot.
    m_stored.ColorMap.SetPixel(0, 0, 0);
}

// Needs the spot anchors in the state to be set already, since most entries are read from the map
// under them. Readers find a colour by its position in the array, so the order must stay as it is.
void TablePicture::SampleReferenceColors(const GameState& state) {
    const auto& spots = state.Table.Spots;
    const auto at = [&](int32_t spot) {
        return MapColorAt(RoundPixel(spots.SpotX[spot]), RoundPixel(spots.SpotY[spot]));
    };
    ReferenceColor = {at(58),
                      at(61),
                      at(52),
                      at(55),
                      at(53),
                      at(54),
                      at(57),
                      at(59),
                      at(56),
                      at(60),
                      MapColorAt(10, 10),
                      at(63),
                      MapColorAt(620, 18),
                      at(62)};
}

// Takes the chip's centre, while the blit needs the top left corner, hence the 11 pixels. Chip and
// set both count from 1: chip 3 of set 2 lies two cells right of the first face and one cell down.
void TablePicture::DrawChip(RasterImage& target, int x, int y, int chip, int chipSet) const {
    target.Blit(x - 11, y - 11, Tools, atlas::ChipMaskX, atlas::ChipMaskY, atlas::ChipSize, atlas::ChipSize,
                Mode::And);
    target.Blit(x - 11, y - 11, Tools, atlas::ChipFaceX + atlas::ChipSize * (chip - 1),
                atlas::ChipSize * (chipSet - 1), atlas::ChipSize, atlas::ChipSize, Mode::Xor);
}

// Unlike DrawChip, takes the top left corner. The face picks the column and the style the row,
// both from 1, and each style has its own mask.
void TablePicture::DrawDie(RasterImage& target, int x, int y, int face, int style) const {
    target.Blit(x, y, Dice, atlas::DieMaskX, atlas::DieSize * (style - 1), atlas::DieSize, atlas::DieSize,
                Mode::And);
    target.Blit(x, y, Dice, atlas::DieSize * (face - 1), atlas::DieSize * (style - 1), atlas::DieSize,
                atlas::DieSize, Mode::Xor);
}

// Both sheets are reset first because the writing and tinting change them in place; a second pass
// over used sheets would mix old digits and colours with new ones. The reset of Tools also drops
// the dice and puck backgrounds saved there, until they are saved again.
void TablePicture::BuildChipAndDiceImages(const GameState& state) {
    Tools = m_storedTools;
    WriteChipValues(state);
    Dice = m_storedDice;
    TintDice(state);
}

// Writes each value into all seven chip-set rows, so DrawChip can use any set without another
// build. A value of zero or less leaves its chip's face blank.
void TablePicture::WriteChipValues(const GameState& state) {
    const bool cents = state.Settings.CentsSymbolOn;
    for (int chip = 1; chip <= 5; ++chip) {
        const Money value = state.Bets.BetAmount[bet::BettingUnit - 1 + chip];
        if (value <= Money())
            continue;
        const std::string text = ChipValueText(value, cents);
        const int left = atlas::ChipFaceX + atlas::ChipSize * (chip - 1);
        const int length = static_cast<int>(text.size());
        // Five characters, such as "12.50", don't fit on the face, so the dollar sign is stamped
        // instead; "2.50" with its four still fits.
        if (length >= 5) {
            for (int row = 0; row < 7; ++row) {
                Tools.Blit(left + 7, atlas::ChipSize * row + 5, Tools, atlas::DollarMaskX, atlas::DollarMaskY,
                           atlas::DollarWidth, atlas::DollarHeight, Mode::And);
                Tools.Blit(left + 7, atlas::ChipSize * row + 5, Tools, atlas::DollarMaskX,
                           atlas::DollarImageY, atlas::DollarWidth, atlas::DollarHeight, Mode::Xor);
            }
            continue;
        }
        // Shorter texts get a higher size index and start further right: "5" uses size 3 from 8
        // pixels into the cell, "100" uses size 1 from 5 pixels in.
        const int size = length == 1 ? 3 : length == 2 ? 2 : 1;
        const int width = atlas::GlyphWidth[size];
        int x = left + (length == 1 ? 8 : length == 2 ? 6 : length == 3 ? 5 : 3);
        constexpr int TopInCell = 7;
        for (int index = 0; index < length; ++index) {
            // Leading characters worth nothing are not written when cents are shown as cents.
            if (cents && LeadingNumber(text.substr(0, index + 1)) <= 0)
                continue;
            const char character = text[index];
            // The glyph strip holds the digits at 0 to 9, then the point and the cents sign. The
            // cents sign is two pixels wider, yet its column is still found with the plain width.
            const int glyph = character == '.' ? 10 : character == 'C' ? 11 : character - '0';
            const int glyphWidth = glyph == 11 ? width + 2 : width;
            for (int row = 0; row < 7; ++row) {
                // The glyph is coloured in a scratch cell first: its image is copied there and the
                // And with the swatch gives it the text colour. This is repeated for every row
                // because the swatch depends on the chip set.
                Tools.Blit(atlas::ScratchX, atlas::ScratchY, Tools, glyph * width,
                           atlas::GlyphMaskRow[size] + atlas::GlyphImageOffset, glyphWidth,
                           atlas::GlyphHeight, Mode::Copy);
                Tools.Blit(atlas::ScratchX, atlas::ScratchY, Tools, ChipTextSwatch[row][chip - 1],
                           atlas::SwatchY, glyphWidth, atlas::GlyphHeight, Mode::And);
                Tools.Blit(x, atlas::ChipSize * row + TopInCell, Tools, glyph * width,
                           atlas::GlyphMaskRow[size], glyphWidth, atlas::GlyphHeight, Mode::And);
                Tools.Blit(x, atlas::ChipSize * row + TopInCell, Tools, atlas::ScratchX, atlas::ScratchY,
                           glyphWidth, atlas::GlyphHeight, Mode::Xor);
            }
            x += glyphWidth;
        }
    }
}

// Uses one colour band for two jobs, so the faces must be tinted before the band is refilled with
// the pip colour. Style 1 is not tinted.
void TablePicture::TintDice(const GameState& state) {
    // The white parts of styles 2..5 take the dice colour; their black pips stay black.
    Dice.FillRect(0, atlas::ColorBandY, 192, 33, PictureColor(state.Settings.TableColor[6]));
    // An And with the band turns white into the dice colour and leaves black as it is.
    for (int style = 2; style <= 5; ++style)
        Dice.Blit(0, atlas::DieSize * (style - 1), Dice, 0, atlas::ColorBandY, 192, atlas::DieSize,
                  Mode::And);
    for (int face = 0; face < 6; ++face)
        Dice.SetPixel(3 + atlas::DieSize * face, 99, 0xFFFFFF);
    // The pip templates take the pip colour and fill the black pips.
    Dice.FillRect(0, atlas::ColorBandY, 192, 33, PictureColor(state.Settings.TableColor[7]));
    for (int row : {atlas::BallPipsY, atlas::FlatPipsY, atlas::CubePipsY})
        Dice.Blit(0, row, Dice, 0, atlas::ColorBandY, 192, atlas::DieSize, Mode::And);
    // Xor on a black pip gives the template's colour, and the black parts of a template leave the
    // face as it is. Styles 2 and 3 share the flat pips, style 4 takes the cube pips and style 5
    // the ball pips.
    Dice.Blit(0, atlas::DieSize * 1, Dice, 0, atlas::FlatPipsY, 192, atlas::DieSize, Mode::Xor);
    Dice.Blit(0, atlas::DieSize * 2, Dice, 0, atlas::FlatPipsY, 192, atlas::DieSize, Mode::Xor);
    Dice.Blit(0, atlas::DieSize * 3, Dice, 0, atlas::CubePipsY, 192, atlas::DieSize, Mode::Xor);
    Dice.Blit(0, atlas::DieSize * 4, Dice, 0, atlas::BallPipsY, 192, atlas::DieSize, Mode::Xor);
}

}  // namespace rv
