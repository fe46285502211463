#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// What a cached picture was rasterised from and at: the source file's bytes (hashed), the size it is drawn
// at, the part of it rasterised (width 0: all) and the look. Any change names another file.
struct RasterKey {
    uint64_t source = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t partX = 0;
    int32_t partY = 0;
    int32_t partWidth = 0;
    int32_t partHeight = 0;
    int32_t look = 0;
    int32_t rasterWidth() const { return partWidth > 0 ? partWidth : width; }
    int32_t rasterHeight() const { return partWidth > 0 ? partHeight : height; }
    bool operator==(const RasterKey&) const = default;
};

// Large rasterised pictures kept on disk between runs, so a later start reads a backdrop's pixels instead
// of rasterising them again. One file per key, named by the key's hash (nothing from outside becomes a
// path): a header (magic, version, the whole key, the size, the payload length) and then the RGBA32 rows,
// tightly packed, as a texture takes them. A file that fails any check is reported once by name, deleted
// and made again. Writes happen on threads of their own, atomically, and the folder is kept under a byte
// limit by dropping the least recently used files. Owns its writer threads (joined when it goes). Reading is
// for one thread at a time; pictures on their way to the disk may be written from any.
class RasterDiskCache {
public:
    explicit RasterDiskCache(std::filesystem::path folder, uint64_t limitBytes = uint64_t{64} << 20);
    ~RasterDiskCache();
    RasterDiskCache(const RasterDiskCache&) = delete;
    RasterDiskCache& operator=(const RasterDiskCache&) = delete;

    // 64-bit FNV-1a.
    static uint64_t Hash(std::string_view bytes, uint64_t seed = 14695981039346656037ull);

    // An entry found on disk whose header is sound, ready for its rows to be read.
    class Found {
    public:
        bool opaque() const { return opaque_; }
        explicit operator bool() const { return file_ != nullptr; }

    private:
        friend class RasterDiskCache;
        struct Close {
            void operator()(std::FILE* f) const { std::fclose(f); }
        };
        std::unique_ptr<std::FILE, Close> file_;
        bool opaque_ = false;
    };
    // The entry for `key`; empty when there is none, or when it is damaged (then warned about and deleted).
    Found Open(const RasterKey& key);
    // Reads the rows of an opened entry a band at a time into one small buffer kept for reading, handing
    // each band to `band` (its first row, its row count and the rows, tightly packed), so no whole picture
    // is held on the way; false when `band` refuses one, or (warned about, deleted) when the file ends early.
    using Band = std::function<bool(int row, int rows, const uint8_t* pixels)>;
    bool Read(const RasterKey& key, Found& found, const Band& band);

    // A picture on its way to the disk: its rows go straight into a temporary file as they are made (from
    // any thread, each band of rows at its place), so no copy of the whole picture is held; Finish gives it
    // its name. Dropped unfinished, the temporary file goes.
    class Pending {
    public:
        ~Pending();
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
        // Writes `rows` rows from row `row` on, `pitch` bytes apart in `pixels`; false when they do not
        // fit the picture or the file cannot take them.
        bool Write(int row, int rows, const void* pixels, int pitch);

    private:
        friend class RasterDiskCache;
        Pending() = default;
        RasterKey key_;
        std::filesystem::path path_;
        std::filesystem::path temp_;
        int fd_ = -1;
    };
    // A pending picture for `key`; nullptr when its file cannot be made (an error is logged).
    std::shared_ptr<Pending> Begin(const RasterKey& key);
    // Writes the header and names the file on a thread of its own; every row must have been written.
    void Finish(std::shared_ptr<Pending> pending, bool opaque);
    // Waits for the writes under way.
    void Flush();

    std::filesystem::path PathOf(const RasterKey& key) const;

private:
    void Commit(Pending& pending, bool opaque);
    void Damaged(const RasterKey& key, std::string_view why);
    void KeepWithinLimit();

    std::filesystem::path folder_;
    uint64_t limit_;
    std::mutex mutex_;  // guards writers_ and the trimming of the folder
    std::vector<std::thread> writers_;
    std::vector<uint8_t> band_;  // the rows being read
};

}  // namespace engine
