#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads RIFF WAVE data: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, any number of channels,
// averaged to mono float in -1..1 at the file's own rate. Every length and offset in the file is checked
// against the data, so a damaged file gives an error, never a read past its end.
class WavDecoder {
public:
    struct Result {
        std::vector<float> samples;
        int rate = 0;
        std::string error;  // empty on success
    };
    static Result Decode(std::span<const uint8_t> bytes);
};

}  // namespace engine
