/*
 * Reads files whole, and replaces them by writing a temporary beside the target and renaming it
 * over. WriteAtomic runs OpenTemporary, WriteAll and CommitTemporary in that order; the descriptor
 * and the temporary's name pass from the first to the last, which closes the one and renames or
 * unlinks the other. The name carries the writer's process id, which RemoveStaleTemporaries reads
 * back to tell leftovers from files still being written.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

template <class Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    // On Linux a folder can be opened for reading and fails only at the first read, so it is
    // caught here with a clearer message.
    if (std::filesystem::is_directory(path, error)) {
        Log::Error("Cannot read " + path.string() + ": it is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open " + path.string() + " for reading: " + ErrnoText());
        return std::nullopt;
    }
    Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("Cannot read " + path.string() + ": " + ErrnoText());
        return std::nullopt;
    }
    return data;
}

// A write may take fewer bytes than offered, so the loop drops what was taken and offers the rest:
// if 4 of 10 bytes go out, the next call gets the last 6. An interrupted call is repeated; another
// error leaves errno set for the caller's message.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A name no other writer in this or another process uses at the same moment.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    static std::atomic<uint64_t> counter{0};
    std::filesystem::path temp = path;
    // Gives names such as save.json.tmp-4242-0. Appending with += keeps the temporary in the
    // target's own folder, and so normally on the same file system, which rename needs.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return temp;
}

// The writer's process id when name is one of path's temporary names, else -1.
long TempWriterPid(const std::string& name, const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    if (!name.starts_with(prefix)) return -1;
    const std::string rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    // Both numbers must be present: 4242-0 passes, while -0, 4242 and 4242- are refused. The limit
    // of nine digits keeps stol below from overflowing, even where long has 32 bits.
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size() || dash > 9) return -1;
    if (rest.find_first_not_of("0123456789-") != std::string::npos ||
        rest.find('-', dash + 1) != std::string::npos)
        return -1;
    return std::stol(rest.substr(0, dash));
}

bool ProcessRuns(long pid) {
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
    // may not be signalled, so it counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// After a rename the directory entry itself must reach the disk too.
void SyncFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& path) {
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp;
    const int fd = OpenTemporary(path, temp);
    if (fd < 0) return false;
    // Called even after a failed write, because it also closes the descriptor and removes the
    // temporary.
    return CommitTemporary(fd, temp, path,
                           WriteAll(fd, bytes) ? std::string() : "write failed: " + ErrnoText());
}

int Files::OpenTemporary(const std::filesystem::path& path, std::filesystem::path& temp) {
    temp = TempPathFor(path);
    // O_EXCL makes the open fail if the name already exists, so a leftover file is never written
    // into.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Log::Error("Cannot write " + path.string() + ": " + ErrnoText());
    return fd;
}

bool Files::CommitTemporary(int fd, const std::filesystem::path& temp, const std::filesystem::path& path,
                            std::string failure) {
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file. The close below runs even after a failure, to release the descriptor,
    // and the first failure is the one reported.
    if (failure.empty() && ::fsync(fd) != 0) failure = "flush failed: " + ErrnoText();
    if (::close(fd) != 0 && failure.empty()) failure = "close failed: " + ErrnoText();
    if (failure.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
        failure = "rename failed: " + ErrnoText();
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        Log::Error("Cannot write " + path.string() + ": " + failure);
        return false;
    }
    SyncFolder(path);
    return true;
}

int Files::RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    int removed = 0;
    std::filesystem::directory_iterator it(folder, error);
    // A folder that cannot be listed ends the loop without throwing, and the count so far is
    // returned.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const long pid = TempWriterPid(it->path().filename().string(), path);
        std::error_code ignored;
        // Zero is skipped along with -1, since kill would take it as the caller's whole process
        // group.
        if (pid <= 0 || !it->is_regular_file(ignored)) continue;
        if (pid != ::getpid() && ProcessRuns(pid)) continue;  // another running game may be writing it
        if (std::filesystem::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

bool Files::Delete(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        Log::Error("Cannot delete " + path.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace engine
