/*
 * Builds small wave files in memory and checks the length in milliseconds that
 * WaveLengthMilliseconds reads from them. Format and PutChunk make the chunks, Wave joins them
 * into a file, and the tests vary one part at a time: chunk order, odd sizes, a data size that
 * disagrees with the bytes present, or a damaged format. Input that gives no usable length must
 * yield an empty optional, not 0.
 */
#include "common/wave_length.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rv {
namespace {

void PutTag(std::vector<uint8_t>& bytes, const std::string& tag) {
    bytes.insert(bytes.end(), tag.begin(), tag.end());
}
// Lowest byte first, as RIFF stores numbers: 8000 (0x1F40) becomes 40 1F 00 00.
void PutUint32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}
// The size field counts the body without its pad byte. A body of 3 bytes therefore states 3 but
// takes up 4, and a reader that steps by the stated size alone would land one byte early.
void PutChunk(std::vector<uint8_t>& bytes, const std::string& tag, std::vector<uint8_t> body) {
    PutTag(bytes, tag);
    PutUint32(bytes, static_cast<uint32_t>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (body.size() % 2 == 1)
        bytes.push_back(0);
}
// The sample rate is half the byte rate because each 16-bit mono sample takes two bytes. The body
// comes to 16 bytes.
std::vector<uint8_t> Format(uint32_t bytesPerSecond) {
    std::vector<uint8_t> body = {1, 0, 1, 0};  // PCM, mono
    PutUint32(body, bytesPerSecond / 2);       // samples per second
    PutUint32(body, bytesPerSecond);
    body.insert(body.end(), {2, 0, 16, 0});
    return body;
}
// A wave file: RIFF header, the chunks given, then `dataBytes` of sound after a "data" header.
std::vector<uint8_t> Wave(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& chunks,
                          uint32_t dataBytes, uint32_t declaredDataBytes) {
    std::vector<uint8_t> bytes;
    PutTag(bytes, "RIFF");
    PutUint32(bytes, 0);
    PutTag(bytes, "WAVE");
    for (const auto& [tag, body] : chunks)
        PutChunk(bytes, tag, body);
    PutTag(bytes, "data");
    // The declared size is kept apart from the bytes really appended, so a case can describe an
    // open-ended or cut file.
    PutUint32(bytes, declaredDataBytes);
    bytes.resize(bytes.size() + dataBytes);
    return bytes;
}

TEST(WaveLength, IsReadFromTheFormatAndDataChunks) {
    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
        std::optional<uint32_t> Milliseconds;
    };
    // The expected length is the usable data bytes times 1000 over the byte rate, rounded up: 8001
    // bytes at 8000 a second make 1000.125, hence 1001. For the cut file the 2000 bytes present
    // count, not the 8000 declared, which gives 250.
    const std::vector<Case> cases = {
        {"one second at 8000 bytes a second", Wave({{"fmt ", Format(8000)}}, 8000, 8000), 1000},
        {"a part of a millisecond rounds up", Wave({{"fmt ", Format(8000)}}, 8001, 8001), 1001},
        {"a chunk of odd length before the format is skipped with its pad byte",
         Wave({{"LIST", {1, 2, 3}}, {"fmt ", Format(16000)}}, 8000, 8000), 500},
        {"a data size left open is bounded by the file's end",
         Wave({{"fmt ", Format(8000)}}, 4000, 0xFFFFFFFF), 500},
        {"a data size beyond a cut file is bounded by the file's end",
         Wave({{"fmt ", Format(8000)}}, 2000, 8000), 250},
        {"no format before the data", Wave({}, 8000, 8000), std::nullopt},
        {"a byte rate of 0", Wave({{"fmt ", Format(0)}}, 8000, 8000), std::nullopt},
        {"a format chunk too short", Wave({{"fmt ", {1, 0, 1, 0}}}, 8000, 8000), std::nullopt},
        {"not a wave file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, std::nullopt},
        {"an empty file", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WaveLengthMilliseconds(c.Bytes, c.Bytes.size()), c.Milliseconds);
    }
}

TEST(WaveLength, AChunkSizeNearTheLimitEndsTheSearchWithoutReadingPastTheBytes) {
    // The format chunk's size field sits at bytes 16 to 19, after the 12-byte RIFF header and the
    // chunk's tag. Stepping from byte 20 by 0xFFFFFFFF in 32-bit arithmetic would wrap round to
    // byte 19, back inside the buffer.
    std::vector<uint8_t> bytes = Wave({{"fmt ", Format(8000)}}, 8, 8);
    // The format chunk claims nearly 4 GB, so the data header lies past everything read.
    bytes[16] = bytes[17] = bytes[18] = bytes[19] = 0xFF;
    EXPECT_EQ(WaveLengthMilliseconds(bytes, bytes.size()), std::nullopt);
}

}  // namespace
}  // namespace rv
