#include "common/temporary_file_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/atomic_file_writer.h"
#include "common/file_descriptor.h"

namespace rv {

struct TemporaryFileList::Entries {
    std::filesystem::path List;
    std::vector<std::string> Files;
};

namespace {

// The lists taken over in this process; the writers note on the last one.
struct Registry {
    std::mutex Lock;
    std::vector<TemporaryFileList::Entries*> Lists;
};

// Never destroyed: a save at the process's exit (the display lost) runs after the destructors of the
// statics made since its handler was registered, and its writers still note their files here.
Registry& TheRegistry() {
    static Registry* const registry = new Registry;
    return *registry;
}

// The list written whole beside itself and renamed over it; none when it names nothing.
void WriteList(const TemporaryFileList::Entries& entries) {
    if (entries.Files.empty()) {
        ::unlink(entries.List.c_str());
        return;
    }
    std::string text;
    for (const std::string& file : entries.Files)
        text += file + '\n';
    std::filesystem::path next = entries.List;
    next += TemporaryFileList::NextListSuffix;
    const FileDescriptor out(::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!out.IsOpen())
        return;
    if (::write(out.Get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        ::unlink(next.c_str());
        return;
    }
    std::error_code ignored;
    std::filesystem::rename(next, entries.List, ignored);
}

// The line a temporary file stands under: its full path (a name the list cannot hold is none).
std::string ListLine(const std::filesystem::path& temporary) {
    std::error_code error;
    const std::string line = std::filesystem::absolute(temporary, error).lexically_normal().string();
    return error || line.find('\n') != std::string::npos ? std::string() : line;
}

}  // namespace

TemporaryFileList::TemporaryFileList() = default;

TemporaryFileList::TemporaryFileList(const std::filesystem::path& path)
    : m_entries(std::make_unique<Entries>()) {
    m_entries->List = path;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::error_code error;
        if (line.empty() || !std::filesystem::exists(std::filesystem::symlink_status(line, error)))
            continue;
        switch (StateOfTemporaryFile(line)) {
            case TemporaryFileState::Abandoned:
                ::unlink(line.c_str());
                break;
            case TemporaryFileState::OfARunningProcess:
                m_entries->Files.push_back(line);
                break;
            case TemporaryFileState::NotATemporaryFile:
                break;
        }
    }
    in.close();
    // A next list a kill left before its rename goes: it names nothing more that exists than the list
    // does, since a writer makes its temporary file only once the list naming it is in place.
    std::filesystem::path next = path;
    next += NextListSuffix;
    ::unlink(next.c_str());
    const std::lock_guard hold(TheRegistry().Lock);
    WriteList(*m_entries);
    TheRegistry().Lists.push_back(m_entries.get());
}

TemporaryFileList::~TemporaryFileList() {
    if (!m_entries)
        return;
    Registry& registry = TheRegistry();
    const std::lock_guard hold(registry.Lock);
    std::erase(registry.Lists, m_entries.get());
}

TemporaryFileList::TemporaryFileList(TemporaryFileList&& other) noexcept = default;

TemporaryFileList& TemporaryFileList::operator=(TemporaryFileList&& other) noexcept {
    if (this != &other) {
        TemporaryFileList gone(std::move(*this));
        m_entries = std::move(other.m_entries);
    }
    return *this;
}

void NoteTemporaryFile(const std::filesystem::path& temporary) {
    Registry& registry = TheRegistry();
    const std::lock_guard hold(registry.Lock);
    if (registry.Lists.empty())
        return;
    const std::string line = ListLine(temporary);
    if (line.empty())
        return;
    TemporaryFileList::Entries& entries = *registry.Lists.back();
    entries.Files.push_back(line);
    WriteList(entries);
}

void ForgetTemporaryFile(const std::filesystem::path& temporary) {
    Registry& registry = TheRegistry();
    const std::lock_guard hold(registry.Lock);
    if (registry.Lists.empty())
        return;
    const std::string line = ListLine(temporary);
    for (TemporaryFileList::Entries* entries : registry.Lists) {
        const auto found = std::find(entries->Files.begin(), entries->Files.end(), line);
        if (found == entries->Files.end())
            continue;
        entries->Files.erase(found);
        WriteList(*entries);
        return;
    }
}

}  // namespace rv
