/*
 * Gives each transport result its enumerator's name as a string literal.
 */
#include "engine/services/http/HttpRequest.h"

namespace engine {

const char* EnumMemberName(HttpTransportResult value) {
    switch (value) {
        case HttpTransportResult::InProgress:
            return "InProgress";
        case HttpTransportResult::Success:
            return "Success";
        case HttpTransportResult::ConnectionError:
            return "ConnectionError";
        case HttpTransportResult::ProtocolError:
            return "ProtocolError";
        case HttpTransportResult::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached by a number cast to the enum without a member, such as 7; the result is then null.
    return nullptr;
}

}  // namespace engine
