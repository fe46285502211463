/*
 * Scans SVG text directly, without building a document tree, to find a picture's size and to prove
 * that its first shape hides everything behind it. Small helpers cut out a tag, look up its
 * attributes and judge colours; they return views into the caller's text, which must outlive them.
 * The opacity test starts from the size that Read finds and answers false whenever the markup is
 * not in one of the few forms it recognises.
 */
#include "engine/ui/SvgSize.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace engine {

namespace {

// The value of attribute name="..." inside tag, or an empty view ("stroke-width" is not "width").
std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name has to start a word and be followed directly by = and a quote. Other matches,
        // such as the name inside a longer one or inside a value, are stepped over and the search
        // goes on.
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

// Accepts a positive number with anything after it, so "24px" gives 24, while "0", "-3" and "auto"
// fail. The output is overwritten even on failure, except when the text is empty.
bool ParseNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    const std::string copy(text);  // strtof stops at a unit suffix such as "px"
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return end != copy.c_str() && out > 0;
}

// The tag starting at `at` (from '<' to '>'), or an empty view.
std::string_view TagAt(std::string_view svg, size_t at) {
    const size_t close = at == std::string_view::npos ? at : svg.find('>', at);
    if (close == std::string_view::npos) return {};
    return svg.substr(at, close - at + 1);
}

// An attribute that is present but empty counts as absent here, because Attribute returns an empty
// view for both.
bool HasAny(std::string_view tag, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (!Attribute(tag, name).empty()) return true;
    return false;
}

// "#rgb" or "#rrggbb": a colour with no alpha of its own.
bool OpaqueColour(std::string_view colour) {
    // The accepted lengths are 4 and 7 with the #, so forms with alpha digits (5 or 9 characters)
    // fail, and so do colour names.
    if ((colour.size() != 4 && colour.size() != 7) || colour[0] != '#') return false;
    return colour.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

// Whether the paint is an opaque colour, or a gradient defined in `svg` whose every stop is one.
bool OpaquePaint(std::string_view svg, std::string_view paint) {
    if (OpaqueColour(paint)) return true;
    // The shortest reference is "url(#a)", 7 characters; dropping the 5 in front and the bracket
    // at the end leaves 7 - 6 = 1 character, the id "a".
    if (paint.size() < 7 || paint.substr(0, 5) != "url(#" || paint.back() != ')') return false;
    const std::string id = "id=\"" + std::string(paint.substr(5, paint.size() - 6)) + "\"";
    const size_t at = svg.find(id);
    if (at == std::string_view::npos) return false;
    const size_t open = svg.rfind('<', at);
    const std::string_view gradient = TagAt(svg, open);
    const bool linear = gradient.substr(0, 15) == "<linearGradient";
    if (!linear && gradient.substr(0, 15) != "<radialGradient") return false;
    // A gradient with an href can take its stops from another one, and a self-closed tag has none
    // of its own, so neither can be judged from the stops below.
    if (HasAny(gradient, {"href", "xlink:href"}) || gradient.ends_with("/>")) return false;
    const size_t end = svg.find(linear ? "</linearGradient>" : "</radialGradient>", at);
    if (end == std::string_view::npos) return false;
    int stops = 0;
    // When no stop is left, find returns npos, which is larger than end and finishes the loop.
    for (size_t stop = svg.find("<stop", at); stop < end; stop = svg.find("<stop", stop + 1), ++stops) {
        const std::string_view tag = TagAt(svg, stop);
        if (HasAny(tag, {"stop-opacity", "style", "opacity"}) || !OpaqueColour(Attribute(tag, "stop-color")))
            return false;
    }
    return stops > 0;
}

// Whether the attribute is absent or zero.
bool ZeroOrAbsent(std::string_view value) {
    return value.empty() || value == "0";
}

}  // namespace

bool SvgSize::OpaqueThroughout(std::string_view svg) {
    float width = 0, height = 0;
    if (!Read(svg, width, height)) return false;
    const size_t open = svg.find("<svg");
    const std::string_view root = TagAt(svg, open);
    if (HasAny(root, {"opacity", "style"})) return false;
    if (const std::string_view box = Attribute(root, "viewBox"); !box.empty()) {
        // The box must match the size as text: 1920 by 1080 expects exactly "0 0 1920 1080". A
        // scaled or shifted box would make the rectangle's units differ from the picture's, so the
        // comparison of sizes below would prove nothing.
        char expected[64];
        std::snprintf(expected, sizeof expected, "0 0 %g %g", static_cast<double>(width),
                      static_cast<double>(height));
        if (box != expected) return false;
    }
    // Past the definitions and plain groups to the first shape.
    size_t at = open + root.size();
    for (;;) {
        at = svg.find('<', at);
        const std::string_view tag = TagAt(svg, at);
        if (tag.empty()) return false;
        // Definitions draw nothing themselves, so the whole block is skipped; 7 is the length of
        // "</defs>".
        if (tag.substr(0, 5) == "<defs") {
            at = svg.find("</defs>", at);
            if (at == std::string_view::npos) return false;
            at += 7;
        } else if (tag == "<g>") {
            // A group without attributes cannot change how its children look, so the scan steps
            // inside. One with attributes ends the loop and then fails the rectangle test.
            at += tag.size();
        } else {
            break;
        }
    }
    const std::string_view rect = TagAt(svg, at);
    if (rect.substr(0, 6) != "<rect ") return false;
    if (HasAny(rect, {"opacity", "fill-opacity", "transform", "rx", "ry", "style", "mask", "clip-path",
                      "filter", "class"}))
        return false;
    if (!ZeroOrAbsent(Attribute(rect, "x")) || !ZeroOrAbsent(Attribute(rect, "y"))) return false;
    float w = 0, h = 0;
    // A rectangle larger than the picture still covers it, since it starts at the origin.
    if (!ParseNumber(Attribute(rect, "width"), w) || !ParseNumber(Attribute(rect, "height"), h) ||
        w < width || h < height)
        return false;
    return OpaquePaint(svg, Attribute(rect, "fill"));
}

bool SvgSize::Read(std::string_view svg, float& width, float& height) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = svg.substr(open, close - open);
    // Both sizes must parse for this branch to win; with just a width given, both come from the
    // viewBox instead.
    if (ParseNumber(Attribute(tag, "width"), width) && ParseNumber(Attribute(tag, "height"), height))
        return true;
    const std::string viewBox(Attribute(tag, "viewBox"));
    float box[4] = {0, 0, 0, 0};
    const char* p = viewBox.c_str();
    // The four numbers may be separated by spaces or commas. A missing viewBox or one with too few
    // numbers stops at the first number that cannot be read.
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
