// File operations of the key-value store. Every file it creates is created exclusively and never
// through a symbolic link, so a link planted in the save folder cannot make it write elsewhere.
#include "engine/prefs/store_file.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryMark = ".tmp";
constexpr int kNameTries = 1000;

std::string Reason() {
    return std::strerror(errno);
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

int CreateExclusive(const fs::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// A temporary file beside `file` under a name nobody uses: the process and a count make it
// fresh, and an entry that exists under it anyway (a stale file, a link, a folder) is passed by.
int CreateTemporary(const fs::path& file, fs::path& tmp) {
    static unsigned count = 0;
    for (int tries = 0; tries < kNameTries; ++tries) {
        tmp = file;
        tmp += std::string(kTemporaryMark) + "-" + std::to_string(::getpid()) + "-" +
               std::to_string(count++);
        const int fd = CreateExclusive(tmp);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes, syncs and closes; on failure the file is removed and errno tells the first failure.
bool FillAndClose(int fd, const fs::path& path, const std::string& text, bool sync) {
    bool ok = WriteAll(fd, text) && (!sync || ::fsync(fd) == 0);
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok) return true;
    ::unlink(path.c_str());
    errno = saved;
    return false;
}

}  // namespace

bool ReadStoreFile(const fs::path& file, std::string& text, std::string& problem) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
        return false;
    }
    // Not blocking: what was checked may have become a FIFO since.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = fd < 0 ? Reason() : "it is not a regular file";
        if (fd >= 0) ::close(fd);
        return false;
    }
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    }
    if (n < 0) problem = Reason();
    ::close(fd);
    return n == 0;
}

// rename() replaces the old file in one step: a reader sees the old or the new store, and a
// write that fails half-way (a full disk) leaves no piece of itself behind.
bool ReplaceStoreFile(const fs::path& file, const std::string& text) {
    fs::path tmp;
    const int fd = CreateTemporary(file, tmp);
    if (fd < 0) return false;
    if (!FillAndClose(fd, tmp, text, true)) return false;
    if (std::rename(tmp.c_str(), file.c_str()) == 0) return true;
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return false;
}

std::string TryStoreWrite(const fs::path& file) {
    fs::path tmp;
    const int fd = CreateTemporary(file, tmp);
    if (fd < 0) return Reason();
    ::close(fd);
    ::unlink(tmp.c_str());
    return {};
}

void RemoveStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + kTemporaryMark;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        // Only files and links: a folder of that name is not the store's to remove.
        const fs::file_status status = entry.symlink_status(ec);
        if (!ec && entry.path().filename().string().starts_with(prefix) &&
            !fs::is_directory(status)) {
            fs::remove(entry.path(), ec);
        }
    }
}

fs::path FreeCopyName(const fs::path& file, const std::string& kind) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string base = "." + kind + "-" + std::to_string(stamp);
    fs::path copy = file;
    copy += base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(copy, ec)); ++n) {
        copy = file;
        copy += base + "-" + std::to_string(n);
    }
    return copy;
}

bool WriteNewFile(const fs::path& path, const std::string& text) {
    const int fd = CreateExclusive(path);
    return fd >= 0 && FillAndClose(fd, path, text, false);
}

}  // namespace engine
