#include "engine/platform/Json.h"

namespace engine {

nlohmann::json Json::Parse(std::string_view text, std::string* error) {
    nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        if (error != nullptr) *error = "not valid JSON";
        return json;
    }
    if (!json.is_object()) {
        if (error != nullptr) *error = std::string("expected a JSON object, found ") + json.type_name();
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return json;
}

}  // namespace engine
