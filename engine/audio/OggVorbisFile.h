#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// One Ogg Vorbis stream read from bytes in memory, as mono float frames at the file's own rate (channels
// averaged). Check() walks every page first, so a damaged or truncated file is refused with a message
// before any audio is decoded. Used by AudioClip (a whole decode on first use) and AudioStream (chunks).
// Not movable: libvorbisfile keeps a pointer to the read position. Main thread only.
class OggVorbisFile {
public:
    // Opens bytes (kept alive by the caller for the file's whole life); nullptr and a message in error when
    // they hold no complete, undamaged Vorbis stream.
    static std::unique_ptr<OggVorbisFile> Open(std::span<const uint8_t> bytes, std::string* error);
    // Checks the Ogg pages alone (their checksums, and that the last one ends the stream); empty when sound.
    static std::string Check(std::span<const uint8_t> bytes);
    ~OggVorbisFile();
    OggVorbisFile(const OggVorbisFile&) = delete;
    OggVorbisFile& operator=(const OggVorbisFile&) = delete;

    int rate() const { return rate_; }
    int64_t frames() const { return frames_; }
    // Decodes up to out.size() frames from the current position; the count read, 0 at the end, or -1 when
    // the data cannot be decoded.
    int Read(std::span<float> out);
    // Moves the read position to a frame (exact); false when it cannot.
    bool Seek(int64_t frame);

private:
    struct Memory {
        std::span<const uint8_t> bytes;
        size_t position = 0;
    };
    OggVorbisFile() = default;

    static size_t ReadCallback(void* into, size_t size, size_t count, void* source);
    static int SeekCallback(void* source, ogg_int64_t offset, int whence);
    static long TellCallback(void* source);

    Memory memory_;
    OggVorbis_File file_{};
    bool open_ = false;
    int rate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
};

}  // namespace engine
