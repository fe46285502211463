#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Shader settings of a graphic by name: floats and colours. The renderer reads the properties that
// MaterialEffects names for its looks. Graphics share one material until something asks for its own copy
// (Graphic::material()).
class Material {
public:
    explicit Material(std::string shader = "Default") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void SetFloat(std::string_view name, float value);
    // The value, or `fallback` when the material has no such float.
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = Color::white()) const;
    bool HasProperty(std::string_view name) const;

private:
    template <class T>
    struct Property {
        std::string name;
        T value;
    };
    std::string shader_;
    std::vector<Property<float>> floats_;
    std::vector<Property<Color>> colors_;
};

}  // namespace engine
