#include "common/record_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "common/cp1252.h"

static_assert(std::endian::native == std::endian::little,
              "the record layouts assume a little-endian machine");

namespace rv {

void RecordWriter::Append(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void RecordWriter::Int16(int16_t value) {
    Append(&value, sizeof value);
}
void RecordWriter::Int32(int32_t value) {
    Append(&value, sizeof value);
}
void RecordWriter::Single(float value) {
    Append(&value, sizeof value);
}
void RecordWriter::Double(double value) {
    Append(&value, sizeof value);
}

void RecordWriter::Currency(Money value) {
    const int64_t units = value.Units();
    Append(&units, sizeof units);
}

void RecordWriter::FixedText(std::string_view text, size_t width) {
    std::string bytes = Utf8ToCp1252(text);
    bytes.resize(width, ' ');
    Append(bytes.data(), width);
}

void RecordWriter::VariableText(std::string_view text) {
    const std::string bytes = Utf8ToCp1252(text);
    Int16(static_cast<int16_t>(bytes.size()));
    Append(bytes.data(), bytes.size());
}

void RecordWriter::Bytes(std::span<const uint8_t> bytes) {
    Append(bytes.data(), bytes.size());
}

void RecordWriter::StartRecord(size_t recordNumber) {
    const size_t start = (recordNumber - 1) * RecordSize;
    if (m_bytes.size() < start)
        m_bytes.resize(start, 0);
}

void RecordWriter::FinishRecord() {
    const size_t remainder = m_bytes.size() % RecordSize;
    if (remainder != 0)
        m_bytes.resize(m_bytes.size() + RecordSize - remainder, 0);
}

bool RecordReader::Take(void* out, size_t size) {
    if (m_failed || size > m_bytes.size() - std::min(m_position, m_bytes.size())) {
        m_failed = true;
        std::memset(out, 0, size);
        return false;
    }
    std::memcpy(out, m_bytes.data() + m_position, size);
    m_position += size;
    return true;
}

int16_t RecordReader::Int16() {
    int16_t value;
    Take(&value, sizeof value);
    return value;
}

int32_t RecordReader::Int32() {
    int32_t value;
    Take(&value, sizeof value);
    return value;
}

float RecordReader::Single() {
    float value;
    Take(&value, sizeof value);
    return value;
}

double RecordReader::Double() {
    double value;
    Take(&value, sizeof value);
    return value;
}

Money RecordReader::Currency() {
    int64_t units;
    Take(&units, sizeof units);
    return Money::FromUnits(units);
}

std::string RecordReader::FixedText(size_t width) {
    std::string bytes(width, '\0');
    if (!Take(bytes.data(), width))
        return {};
    const size_t end = bytes.find_last_not_of(' ');
    bytes.resize(end == std::string::npos ? 0 : end + 1);
    return Cp1252ToUtf8(bytes);
}

std::string RecordReader::VariableText() {
    const int16_t length = Int16();
    if (length < 0) {
        m_failed = true;
        return {};
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    if (!Take(bytes.data(), bytes.size()))
        return {};
    return Cp1252ToUtf8(bytes);
}

void RecordReader::Skip(size_t count) {
    Seek(m_position + count);
}

void RecordReader::Seek(size_t position) {
    if (position > m_bytes.size()) {
        m_failed = true;
        return;
    }
    m_position = position;
}

void RecordReader::SeekRecord(size_t recordNumber) {
    if (recordNumber == 0) {
        m_failed = true;
        return;
    }
    Seek((recordNumber - 1) * RecordSize);
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw TrappedError(ErrorCode::FileNotFound, path.string());
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw TrappedError(ErrorCode::PathFileAccess, path.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad())
        throw TrappedError(ErrorCode::PathFileAccess, path.string());
    return bytes;
}

namespace {

bool WriteAll(int file, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(file, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += static_cast<size_t>(count);
    }
    return true;
}

// Makes a rename in the folder durable. Best effort: some file systems cannot flush a folder, and
// the new file is in place by now whatever this answers.
void SyncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
    const int handle = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

constexpr std::string_view TemporaryMark = ".rv-tmp.";

// "<file>.rv-tmp.<process>.<n>": the process number tells whose it is.
std::filesystem::path TemporaryFileName(const std::filesystem::path& path, int attempt) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path name = path;
    name += std::string(TemporaryMark) + std::to_string(::getpid()) + "." + std::to_string(counter++) +
            (attempt > 0 ? "-" + std::to_string(attempt) : "");
    return name;
}

// A temporary file left by a save that was cut short (its process is gone) is removed; one of a
// process that still runs is that process's save in progress and stays.
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(TemporaryMark);
    std::error_code error;
    std::filesystem::directory_iterator entries(path.parent_path().empty() ? "." : path.parent_path(), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const long owner = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (owner > 0 && owner != ::getpid() && ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH)
            ::unlink(entries->path().c_str());
    }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    RemoveAbandonedTemporaryFiles(path);
    // Each save writes a temporary file of its own, so two copies of the program saving the same
    // file at once never write into, or remove, each other's temporary file. O_EXCL makes a new
    // file, so the bytes never go through a link that stands there.
    std::filesystem::path temporary;
    int file = -1;
    for (int attempt = 0; file < 0 && attempt < 100; ++attempt) {
        temporary = TemporaryFileName(path, attempt);
        file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0 && errno != EEXIST)
            break;
    }
    if (file < 0)
        throw TrappedError(WriteErrorCode(errno), path.string());
    // The bytes reach the disk before the rename makes them the file, so a power cut leaves the old
    // file or the new one, never an empty one.
    bool written = WriteAll(file, bytes) && ::fsync(file) == 0;
    int writeError = written ? 0 : errno;
    if (::close(file) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        throw TrappedError(WriteErrorCode(writeError), path.string());
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw TrappedError(ErrorCode::PathFileAccess, path.string());
    }
    SyncFolder(path.parent_path());
}

ErrorCode WriteErrorCode(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return ErrorCode::DiskFull;
        default:
            return ErrorCode::PathFileAccess;
    }
}

}  // namespace rv
