#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/complaint_of_child.h"

namespace rv::testing {

namespace read_only_file_system_detail {

inline bool WriteTo(const char* path, const std::string& text) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(file);
    return written;
}

// Makes `folder` a read-only file system for this process alone: a mount namespace of its own (in a
// user namespace of its own where the process may not mount), in which the folder is bind-mounted
// onto itself read-only.
inline bool MountReadOnly(const std::filesystem::path& folder) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteTo("/proc/self/setgroups", "deny") ||
            !WriteTo("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteTo("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

}  // namespace read_only_file_system_detail

// Runs `body` in a child process that sees `folder` as a file system mounted read-only: what the
// program meets on a read-only disk, with no stand-in. Nothing outside the child sees the mount, and
// the folder's files stay as they are. Returns what the body found wrong (empty when nothing), or no
// value when the system lets the child make no such mount.
inline std::optional<std::string> RunOnReadOnlyFileSystem(const std::filesystem::path& folder,
                                                          const std::function<std::string()>& body) {
    constexpr int NoMount = 77;
    const ChildComplaint child = ComplaintOfChild([&]() -> std::string {
        if (!read_only_file_system_detail::MountReadOnly(folder))
            ::_exit(NoMount);
        return body();
    });
    if (child.EndedWith(NoMount))
        return std::nullopt;
    if (!child.EndedWith(0))
        return "the child ended with status " + std::to_string(child.Status) + ": " + child.Complaint;
    return child.Complaint;
}

}  // namespace rv::testing
