/*
 * Reading and writing meet at one file name derived from the key. Reading goes through Open, which
 * checks the header and leaves the stream at the first row, then Read, which uses the entry up.
 * Writing goes through Begin, Pending::Write for the rows, and Finish, whose thread runs Commit to
 * add the header, hand the temporary file over for naming and trim the folder. PutKey serves both
 * directions, so the layout written is also the one checked. The mutex covers the thread list and
 * the trimming, but not the band buffer.
 */
#include "engine/sdl/RasterDiskCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {
constexpr char kMagic[8] = {'Z', 'V', 'R', 'A', 'S', 'T', 'E', 'R'};
// Raised whenever the rasteriser's output or this layout changes, so old files are not served.
constexpr uint32_t kVersion = 1;
constexpr uint32_t kOpaque = 1;
// The payload length, eight bytes at 64, ends the header, so pixel rows start at 72.
constexpr size_t kHeaderBytes = 72;
constexpr const char* kExtension = ".raster";
// Rows are read this many bytes at a time: small enough to stay in the cache on their way to the texture.
constexpr size_t kBandBytes = 256 * 1024;

using Header = std::array<uint8_t, kHeaderBytes>;

// The type of `value` decides how many bytes are stored, so callers pass exactly the width the
// layout has at that offset. memcpy keeps this free of alignment rules; the byte order is the
// machine's own.
template <typename T>
void Put(Header& h, size_t at, T value) {
    std::memcpy(h.data() + at, &value, sizeof value);
}

template <typename T>
T Get(const Header& h, size_t at) {
    T value{};
    std::memcpy(&value, h.data() + at, sizeof value);
    return value;
}

// All of `bytes` at `offset` (pwrite: threads writing other parts of the file do not get in the way).
bool WriteAt(int fd, uint64_t offset, const uint8_t* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = ::pwrite(fd, bytes, count, static_cast<off_t>(offset));
        // A signal before any byte was written is no failure: the same range is tried again. A
        // short write just moves the range on.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        offset += static_cast<uint64_t>(written);
        count -= static_cast<size_t>(written);
    }
    return true;
}

// Widened to 64 bits before multiplying, so large sizes do not overflow an int; negative sizes
// count as 0. A 1920 x 1080 raster gives 8,294,400 bytes.
uint64_t PayloadBytes(const RasterKey& key) {
    return static_cast<uint64_t>(std::max(0, key.rasterWidth())) *
           static_cast<uint64_t>(std::max(0, key.rasterHeight())) * 4;
}

// The key's fields at 16..52, the raster size at 52..60, the payload length at 64.
void PutKey(Header& h, const RasterKey& key) {
    Put(h, 16, key.source);
    const int32_t fields[] = {key.width,     key.height,     key.partX, key.partY,
                              key.partWidth, key.partHeight, key.look};
    for (size_t i = 0; i < std::size(fields); ++i) Put(h, 24 + 4 * i, fields[i]);
    Put(h, 52, static_cast<uint32_t>(key.rasterWidth()));
    Put(h, 56, static_cast<uint32_t>(key.rasterHeight()));
    Put(h, 64, PayloadBytes(key));
}

Header HeaderOf(const RasterKey& key, bool opaque) {
    Header h{};
    std::memcpy(h.data(), kMagic, sizeof kMagic);
    Put(h, 8, kVersion);
    Put(h, 12, opaque ? kOpaque : 0u);
    PutKey(h, key);
    return h;
}

// What is wrong with a header read from the file of `key` (empty: nothing).
std::string Fault(const Header& h, const RasterKey& key, uint64_t fileBytes) {
    if (std::memcmp(h.data(), kMagic, sizeof kMagic) != 0) return "not a raster cache file";
    if (Get<uint32_t>(h, 8) != kVersion) return "another version";
    // Starting from a copy of the header means bytes PutKey does not set (60..63) compare equal;
    // only the key, size and length can differ.
    Header expected = h;
    PutKey(expected, key);
    if (std::memcmp(h.data() + 16, expected.data() + 16, 36) != 0) return "made for another picture";
    if (std::memcmp(h.data() + 52, expected.data() + 52, kHeaderBytes - 52) != 0) return "wrong size";
    // Catches a file cut short or grown before any row is read: 1920 x 1080 must be 8,294,472
    // bytes long.
    if (fileBytes != kHeaderBytes + PayloadBytes(key)) return "wrong length";
    return {};
}
}  // namespace

RasterDiskCache::RasterDiskCache(std::filesystem::path folder, uint64_t limitBytes)
    : folder_(std::move(folder)), limit_(limitBytes) {}

RasterDiskCache::~RasterDiskCache() {
    Flush();
}

uint64_t RasterDiskCache::Hash(std::string_view bytes, uint64_t seed) {
    uint64_t h = seed;
    for (const char c : bytes) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits where char
        // is signed.
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::filesystem::path RasterDiskCache::PathOf(const RasterKey& key) const {
    // The opaque flag at 12 is left out of the hash, so a file can be found before its opacity is
    // known. The key bytes are hashed first and the result seeds the hash of the version, so
    // raising the version changes the name too.
    Header h = HeaderOf(key, false);
    const auto* bytes = reinterpret_cast<const char*>(h.data());
    const uint64_t hash = Hash({bytes + 8, 4}, Hash({bytes + 16, 36}));
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return folder_ / (std::string(name) + kExtension);
}

void RasterDiskCache::Damaged(const RasterKey& key, std::string_view why) {
    const std::filesystem::path path = PathOf(key);
    Log::Warning("The raster cache file " + path.filename().string() + " is damaged (" + std::string(why) +
                 "); it is deleted and made again");
    Files::Delete(path);
}

RasterDiskCache::Found RasterDiskCache::Open(const RasterKey& key) {
    Found found;
    const std::filesystem::path path = PathOf(key);
    std::error_code error;
    const uint64_t bytes = std::filesystem::file_size(path, error);
    if (error) return found;  // not cached yet
    found.file_.reset(std::fopen(path.c_str(), "rb"));
    if (!found.file_) return found;
    Header h{};
    std::string fault = std::fread(h.data(), 1, h.size(), found.file_.get()) == h.size()
                            ? Fault(h, key, bytes)
                            : std::string("shorter than its header");
    if (!fault.empty()) {
        // Closed before Damaged deletes the file; the empty handle also makes the result test
        // false.
        found.file_.reset();
        Damaged(key, fault);
        return found;
    }
    found.opaque_ = (Get<uint32_t>(h, 12) & kOpaque) != 0;
    // Recently read files are the last to go when the folder is trimmed.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), error);
    return found;
}

bool RasterDiskCache::Read(const RasterKey& key, Found& found, const Band& band) {
    if (!found) return false;
    const auto row = static_cast<size_t>(key.rasterWidth()) * 4;
    // As many whole rows as fit the band, but at least one and at most the picture. At 1920 wide a
    // row is 7,680 bytes, so 34 rows go in a band; 1080 rows take 31 full bands and a last one of
    // 26.
    const int rows = static_cast<int>(std::clamp<size_t>(kBandBytes / std::max<size_t>(row, 1), 1,
                                                         static_cast<size_t>(key.rasterHeight())));
    band_.resize(row * static_cast<size_t>(rows));
    bool whole = true, taken = true;
    for (int y = 0; whole && taken && y < key.rasterHeight(); y += rows) {
        const int n = std::min(rows, key.rasterHeight() - y);
        const size_t bytes = row * static_cast<size_t>(n);
        whole = std::fread(band_.data(), 1, bytes, found.file_.get()) == bytes;
        taken = whole && band(y, n, band_.data());
    }
    // The entry is spent whatever the outcome, so a second Read of it returns false. A refused
    // band leaves the file on disk; only a short read deletes it.
    found.file_.reset();
    if (!whole) Damaged(key, "ends early");
    return whole && taken;
}

RasterDiskCache::Pending::~Pending() {
    // Negative once Commit has taken the descriptor, or when none was opened: then there is
    // nothing to discard.
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
}

bool RasterDiskCache::Pending::Write(int row, int rows, const void* pixels, int pitch) {
    const auto width = static_cast<size_t>(key_.rasterWidth()) * 4;
    if (fd_ < 0 || row < 0 || rows < 0 || row + rows > key_.rasterHeight() || pitch < 0 ||
        static_cast<size_t>(pitch) < width)
        return false;
    const auto* from = static_cast<const uint8_t*>(pixels);
    const uint64_t at = kHeaderBytes + width * static_cast<size_t>(row);
    // Tightly packed rows go out in one write; otherwise each row is written alone so the padding
    // between them stays out of the file.
    if (static_cast<size_t>(pitch) == width) return WriteAt(fd_, at, from, width * static_cast<size_t>(rows));
    for (int y = 0; y < rows; ++y)
        if (!WriteAt(fd_, at + width * static_cast<size_t>(y), from + static_cast<size_t>(y) * pitch, width))
            return false;
    return true;
}

std::shared_ptr<RasterDiskCache::Pending> RasterDiskCache::Begin(const RasterKey& key) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // The constructor is private, so make_shared could not reach it.
    std::shared_ptr<Pending> pending(new Pending());
    pending->key_ = key;
    pending->path_ = PathOf(key);
    Files::RemoveStaleTemporaries(pending->path_);
    pending->fd_ = Files::OpenTemporary(pending->path_, pending->temp_);
    if (pending->fd_ < 0) return nullptr;
    return pending;
}

void RasterDiskCache::Finish(std::shared_ptr<Pending> pending, bool opaque) {
    if (!pending || pending->fd_ < 0) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    // The thread's share keeps the Pending alive until Commit is done, even if the caller drops
    // its own.
    writers_.emplace_back([this, pending = std::move(pending), opaque] { Commit(*pending, opaque); });
}

void RasterDiskCache::Flush() {
    std::vector<std::thread> writers;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Taken out under the lock but joined outside it: a writer needs the same mutex in
        // KeepWithinLimit, so joining while holding it would deadlock.
        writers.swap(writers_);
    }
    for (std::thread& t : writers) t.join();
}

void RasterDiskCache::Commit(Pending& pending, bool opaque) {
    const Header h = HeaderOf(pending.key_, opaque);
    const bool written = WriteAt(pending.fd_, 0, h.data(), h.size());
    // Gives up the descriptor, so the Pending's destructor neither closes it again nor unlinks the
    // temporary path.
    const int fd = std::exchange(pending.fd_, -1);
    const std::string failure =
        written ? std::string() : std::string("write failed: ") + std::strerror(errno);
    if (Files::CommitTemporary(fd, pending.temp_, pending.path_, failure)) KeepWithinLimit();
}

void RasterDiskCache::KeepWithinLimit() {
    const std::lock_guard<std::mutex> lock(mutex_);
    struct File {
        std::filesystem::path path;
        std::filesystem::file_time_type used;
        uint64_t bytes;
    };
    std::vector<File> files;
    uint64_t total = 0;
    std::error_code error;
    std::filesystem::directory_iterator it(folder_, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (it->path().extension() != kExtension || !it->is_regular_file(ignored)) continue;
        File f{it->path(), it->last_write_time(ignored), it->file_size(ignored)};
        if (ignored) continue;
        total += f.bytes;
        files.push_back(std::move(f));
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.used < b.used; });
    // Oldest first, until the total fits. With a limit of 64 MB and files of 30, 20 and 25,
    // dropping the first leaves 45 and the loop stops.
    for (size_t i = 0; total > limit_ && i + 1 < files.size(); ++i) {  // the newest always stays
        Files::Delete(files[i].path);
        total -= files[i].bytes;
    }
}

}  // namespace engine
