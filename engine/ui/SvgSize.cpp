#include "engine/ui/SvgSize.h"

#include <cstdlib>
#include <string>

namespace engine {

namespace {

// The value of attribute name="..." inside tag, or an empty view ("stroke-width" is not "width").
std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool wordStart = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t';
        const size_t eq = at + name.size();
        if (wordStart && eq + 1 < tag.size() && tag[eq] == '=' &&
            (tag[eq + 1] == '"' || tag[eq + 1] == '\'')) {
            const char quote = tag[eq + 1];
            const size_t end = tag.find(quote, eq + 2);
            if (end == std::string_view::npos) return {};
            return tag.substr(eq + 2, end - eq - 2);
        }
        at = eq;
    }
    return {};
}

bool ParseNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    const std::string copy(text);  // strtof stops at a unit suffix such as "px"
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return end != copy.c_str() && out > 0;
}

}  // namespace

bool SvgSize::Read(std::string_view svg, float& width, float& height) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = svg.substr(open, close - open);
    if (ParseNumber(Attribute(tag, "width"), width) && ParseNumber(Attribute(tag, "height"), height))
        return true;
    const std::string viewBox(Attribute(tag, "viewBox"));
    float box[4] = {0, 0, 0, 0};
    const char* p = viewBox.c_str();
    for (float& v : box) {
        char* end = nullptr;
        v = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
        while (*p == ' ' || *p == ',') ++p;
    }
    if (box[2] <= 0 || box[3] <= 0) return false;
    width = box[2];
    height = box[3];
    return true;
}

}  // namespace engine
