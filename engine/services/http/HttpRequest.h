#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// How a request ended on the wire, before anyone looks at the status code: the answer arrived
// (Success), the server could not be reached or trusted in time (ConnectionError), the server answered
// with an error status or sent the request where it may not go (ProtocolError), or the answer could
// not be read whole (DataProcessingError).
enum class HttpTransportResult : int32_t {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4,
};

const char* EnumMemberName(HttpTransportResult value);

// One request: an https address only, a raw body, its headers, and the limits it runs under.
struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::vector<uint8_t> body;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 20;
    int redirectLimit = 2;
    // The answer's text is kept up to this many bytes; the rest is read and dropped.
    size_t maxResponseBytes = 4096;
};

// What came back. `error` is a generic description of a transport failure, never the address.
struct HttpResponse {
    HttpTransportResult result = HttpTransportResult::InProgress;
    long statusCode = 0;
    std::string error;
    std::string text;
};

}  // namespace engine
