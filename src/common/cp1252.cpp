/*
 * Converts text between UTF-8 and code page 1252 one character at a time, with a Unicode code
 * point as the step between. Both directions use the same table, so a byte turned into UTF-8 comes
 * back as the same byte. The two checks have no character rules of their own: they convert there
 * and back and compare, and so follow the converters.
 */
#include "common/cp1252.h"

#include <array>
#include <cstdint>

namespace rv {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined,
// which are read as the C1 control of the same number.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t mapped = HighControls[byte - 0x80];
        // An undefined byte keeps its number: 0x81 becomes U+0081, which CodePointToByte turns
        // back into 0x81.
        return mapped != 0 ? mapped : byte;
    }
    return byte;
}

char CodePointToByte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (size_t i = 0; i < HighControls.size(); ++i) {
        // U+20AC matches entry 0 and gives 0x80. U+0080 gets no byte, because entry 0 is taken and
        // only a 0 entry accepts its own control number.
        if (HighControls[i] == codePoint || (HighControls[i] == 0 && codePoint == 0x80 + i))
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Three bytes are enough here, as no code point from ByteToCodePoint is above 0xFFFF; U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 1;
        char32_t cp = lead;
        // Tested from the highest lead down, since each bound also admits the longer forms; the
        // mask leaves the lead's payload bits.
        if (lead >= 0xF0) {
            length = 4;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0x80) {
            out += '?';  // a stray continuation byte
            ++i;
            continue;
        }
        // A character cut off by the end of the text becomes a single "?", and its remaining bytes
        // are not looked at.
        if (i + length > utf8.size()) {
            out += '?';
            break;
        }
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += CodePointToByte(cp);
        i += length;
    }
    return out;
}

std::string FirstCharacterOutsideCp1252(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        // One character: a lead byte and the continuation bytes after it, or one byte of another kind.
        size_t length = 1;
        while (static_cast<unsigned char>(utf8[i]) >= 0xC0 && i + length < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
            ++length;
        const std::string_view character = utf8.substr(i, length);
        // Comparing, rather than looking for "?", lets a real question mark pass.
        if (Cp1252ToUtf8(Utf8ToCp1252(character)) != character)
            return std::string(character);
        i += length;
    }
    return {};
}

bool FitsCp1252Field(std::string_view utf8, size_t width) {
    const std::string stored = Utf8ToCp1252(utf8);
    // The width counts stored bytes, not UTF-8 bytes: a euro sign takes three in `utf8` but one in
    // the field.
    return stored.size() <= width && Cp1252ToUtf8(stored) == utf8;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252)
        AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace rv
