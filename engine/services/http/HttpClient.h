#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/services/http/HttpRequest.h"

namespace engine {

class HttpCall;

// Sends HTTPS requests off the main thread through libcurl, so a frame never waits for the network.
// Only https is spoken, on the first address and on every redirect; redirects keep the method and body,
// certificates and host names are always verified against the system's trust store. The completion is
// handed back through the main-thread queue; the returned call owns the worker: destroying it aborts a
// request still running and waits for its thread, so no worker outlives whoever asked.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    // Starts the request at once; onComplete runs on the main thread in a later frame, unless the call
    // was destroyed first.
    static std::unique_ptr<HttpCall> Send(HttpRequest request, Completion onComplete);

    // Trusts the certificates in this PEM file instead of the system's (empty path: the system's again).
    // For tests against a loopback server; verification itself is never switched off.
    static void TrustOnlyForTests(const std::filesystem::path& pemFile);
};

// A request on its way: its worker thread and the flag that aborts it.
class HttpCall {
public:
    ~HttpCall();
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    // Whether the worker has finished (its completion is queued or already ran).
    bool finished() const;

private:
    friend class HttpClient;
    struct State;
    explicit HttpCall(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

}  // namespace engine
