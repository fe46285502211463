#include "engine/platform/Json.h"

#include <algorithm>

namespace engine {

namespace {

// The parser's own DOM builder, keeping where and why it stopped instead of throwing.
class ParseWithError : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool parse_error(size_t at, const std::string& /*lastToken*/, const nlohmann::detail::exception& ex) {
        position = at;
        reason = ex.what();
        return false;
    }

    size_t position = 0;
    std::string reason;
};

// The first byte at which brackets outside strings nest deeper than the limit, or npos.
size_t DepthExceededAt(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// The parser's message without its id, its own position (given separately) and the token it last read
// (which can be a whole unterminated string of the file).
std::string CleanReason(std::string reason) {
    if (reason.starts_with("[json.exception.")) reason.erase(0, reason.find("] ") + 2);
    if (reason.starts_with("parse error at ")) {
        const size_t colon = reason.find(": ");
        if (colon != std::string::npos) reason.erase(0, colon + 2);
    }
    const size_t lastRead = reason.find("; last read: ");
    if (lastRead != std::string::npos) {
        const size_t expected = reason.rfind("; expected ");
        std::string tail =
            expected != std::string::npos && expected > lastRead ? reason.substr(expected) : "";
        reason = reason.substr(0, lastRead) + tail;
    }
    constexpr size_t kMaxReason = 160;
    if (reason.size() > kMaxReason) reason = reason.substr(0, kMaxReason) + "...";
    return reason;
}

std::string Where(std::string_view text, size_t at) {
    at = std::min(at, text.size());
    const std::string_view before = text.substr(0, at);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

nlohmann::json Refuse(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace

nlohmann::json Json::Parse(std::string_view text, std::string* error) {
    const size_t tooDeep = DepthExceededAt(text, kMaxDepth);
    if (tooDeep != std::string_view::npos) {
        return Refuse(error, "not valid JSON at " + Where(text, tooDeep) + ": nested deeper than " +
                                 std::to_string(kMaxDepth) + " levels");
    }
    nlohmann::json json;
    ParseWithError sax(json, false);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &sax)) {
        // The parser counts the character it stopped at as read.
        const size_t at = sax.position > 0 ? sax.position - 1 : 0;
        return Refuse(error, "not valid JSON at " + Where(text, at) + ": " + CleanReason(sax.reason));
    }
    if (!json.is_object())
        return Refuse(error, std::string("expected a JSON object, found ") + json.type_name());
    return json;
}

}  // namespace engine
