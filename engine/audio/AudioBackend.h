#pragma once

namespace engine {

class AudioEngine;

// Where mixed sound goes. Once a frame the engine asks its backend to pump: the backend renders as many
// frames as its clock or device is due and hands them on (or drops them).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Renders what is due since the last pump through engine.Render.
    virtual void Pump(AudioEngine& engine) = 0;
    // A short name for logs: "sdl" or "null".
    virtual const char* name() const = 0;
};

}  // namespace engine
