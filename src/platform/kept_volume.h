#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace rv {

class FileWriteGuard;

// The program's own output volume outlives the run, as a device keeps its volume: the volume word
// (left channel in the low 16 bits, right in the high) as decimal text on one line, in the file
// "volume.dat" of the data folder. It is no game setting, so no game file holds it.
inline constexpr const char* KeptVolumeFileName = "volume.dat";

// The kept word; nullopt when there is none or the file holds no volume word.
std::optional<uint32_t> ReadKeptVolume(const std::filesystem::path& file);

// Replaces the kept word in one step. A volume that cannot be kept is not worth a message: the
// failure leaves the old file and only means the next run starts at that volume. A file `guard` refuses
// (the data folder of another copy) is left as it is.
void KeepVolume(const FileWriteGuard& guard, const std::filesystem::path& file, uint32_t word);

}  // namespace rv
