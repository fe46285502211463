/*
 * Lets libvorbisfile read from a byte span through callbacks that behave like fread, fseek and
 * ftell. Open first has Check walk the Ogg pages, then opens the decoder and accepts a single
 * stream with a usable header. Read and Seek then work on that decoder, which holds the address of
 * memory_ for its whole life.
 */
#include "engine/audio/OggVorbisFile.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

size_t OggVorbisFile::ReadCallback(void* into, size_t size, size_t count, void* source) {
    auto* memory = static_cast<Memory*>(source);
    if (size == 0) return 0;
    const size_t left = memory->bytes.size() - memory->position;
    // Only whole items are copied, as fread does: with 10 bytes left and a size of 4, two items
    // are read and 2 bytes stay.
    const size_t items = std::min(count, left / size);
    std::memcpy(into, memory->bytes.data() + memory->position, items * size);
    memory->position += items * size;
    return items;
}

int OggVorbisFile::SeekCallback(void* source, ogg_int64_t offset, int whence) {
    auto* memory = static_cast<Memory*>(source);
    const auto size = static_cast<ogg_int64_t>(memory->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(memory->position);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    // The end itself is a valid target, since the library seeks there to learn the length. A
    // refused seek leaves the position unchanged.
    if (target < 0 || target > size) return -1;
    memory->position = static_cast<size_t>(target);
    return 0;
}

long OggVorbisFile::TellCallback(void* source) {
    return static_cast<long>(static_cast<Memory*>(source)->position);
}

std::string OggVorbisFile::Check(std::span<const uint8_t> bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes in at once, so a result of 0 from ogg_sync_pageout below means no
    // further complete page exists, not that more input is coming.
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    std::string error;
    ogg_page page;
    int pages = 0;
    bool ended = false;
    for (;;) {
        const int result = ogg_sync_pageout(&sync, &page);
        if (result == 0) break;
        if (result < 0) {
            error = pages == 0 ? "it is not an Ogg file"
                               : "the data is damaged after page " + std::to_string(pages);
            break;
        }
        ++pages;
        // Overwritten on each page, so after the loop it tells whether the last complete page
        // ended the stream. A file cut inside a page also ends up here with false.
        ended = ogg_page_eos(&page) != 0;
    }
    ogg_sync_clear(&sync);
    if (!error.empty()) return error;
    if (pages == 0) return "it is not an Ogg file";
    if (!ended) return "the file ends early (cut off after page " + std::to_string(pages) + ")";
    return {};
}

std::unique_ptr<OggVorbisFile> OggVorbisFile::Open(std::span<const uint8_t> bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<OggVorbisFile> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::string damage = Check(bytes);
    if (!damage.empty()) return fail(std::move(damage));
    std::unique_ptr<OggVorbisFile> file(new OggVorbisFile());
    file->memory_.bytes = bytes;
    // There is no close callback because the bytes belong to the caller.
    const ov_callbacks callbacks{&ReadCallback, &SeekCallback, nullptr, &TellCallback};
    if (ov_open_callbacks(&file->memory_, &file->file_, nullptr, 0, callbacks) != 0) {
        return fail("it holds no Vorbis sound");
    }
    // Set only after a successful open, so the destructor clears the decoder on the failures below
    // but not on the one above.
    file->open_ = true;
    const vorbis_info* info = ov_info(&file->file_, -1);
    const ogg_int64_t frames = ov_pcm_total(&file->file_, -1);
    if (info == nullptr || info->rate <= 0 || info->channels <= 0 || frames < 0) {
        return fail("its Vorbis header is damaged");
    }
    // Chained streams may differ in rate and channel count, while rate_ and channels_ are stored
    // once for the whole file.
    if (ov_streams(&file->file_) != 1) return fail("it chains several Vorbis streams");
    file->rate_ = static_cast<int>(info->rate);
    file->channels_ = info->channels;
    file->frames_ = frames;
    return file;
}

OggVorbisFile::~OggVorbisFile() {
    if (open_) ov_clear(&file_);
}

int OggVorbisFile::Read(std::span<float> out) {
    int done = 0;
    while (done < static_cast<int>(out.size())) {
        float** pcm = nullptr;
        int section = 0;
        // One call may return fewer frames than asked for, hence the loop. pcm points into the
        // decoder's own buffers, so the frames are mixed down before the next call.
        const long got = ov_read_float(&file_, &pcm, static_cast<int>(out.size()) - done, &section);
        if (got == 0) break;
        // Frames decoded earlier in this call are not reported; out may be partly written.
        if (got < 0) return -1;
        const float scale = 1.0f / static_cast<float>(channels_);
        for (long i = 0; i < got; ++i) {
            float sum = 0.0f;
            for (int c = 0; c < channels_; ++c) sum += pcm[c][i];
            // Stereo samples 0.8 and 0.4 average to 0.6. Decoded Vorbis can overshoot full scale,
            // so the mean is clamped.
            out[static_cast<size_t>(done + i)] = std::clamp(sum * scale, -1.0f, 1.0f);
        }
        done += static_cast<int>(got);
    }
    return done;
}

bool OggVorbisFile::Seek(int64_t frame) {
    return ov_pcm_seek(&file_, frame) == 0;
}

}  // namespace engine
