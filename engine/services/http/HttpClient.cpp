/*
 * Runs each HTTPS request on its own thread and hands the response back through the main-thread
 * queue. Send starts the worker, which calls Perform to set up a libcurl handle, block in the
 * transfer and fill an HttpResponse. libcurl is opened at run time, so its functions are reached
 * through the Curl table. HttpCall::State is shared by the owner's handle, the worker and the
 * queued completion; its flags carry cancellation one way and the finished mark the other. A path
 * guarded by a mutex replaces the system's trust store for requests that start later.
 */
#include "engine/services/http/HttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"

namespace engine {

// Held by shared_ptr, because the queued completion can outlive the HttpCall and still has to read
// `cancelled`. The atomics are the fields both threads touch.
struct HttpCall::State {
    std::atomic<bool> abort{false};
    std::atomic<bool> finished{false};
    bool cancelled = false;  // main thread only: the owner is gone, drop the completion
    std::thread worker;
};

namespace {

// Workers read the path while another thread may be setting it, so TrustedFile returns a copy made
// under the lock.
std::mutex trustMutex;
std::filesystem::path trustedFile;  // empty: the system's store

std::filesystem::path TrustedFile() {
    std::lock_guard lock(trustMutex);
    return trustedFile;
}

// libcurl and the TLS, Kerberos and LDAP libraries it pulls in are some thirty shared libraries: loaded when
// the first request is sent instead of at every start of the game.
struct Curl {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*init)() = nullptr;
    CURLcode (*setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*perform)(CURL*) = nullptr;
    CURLcode (*getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*strerror)(CURLcode) = nullptr;
    void (*cleanup)(CURL*) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    std::string error;  // why it could not be loaded (empty when it was)
};

template <class F>
bool Bind(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

const Curl& LoadCurlOnce() {
    // Several workers may arrive together: call_once makes the others wait until the table is
    // filled and curl_global_init has run. A failed load is remembered too, so later requests get
    // the same error without another try.
    static Curl curl;
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            curl.error = std::string("libcurl cannot be loaded: ") + (why ? why : "not found");
            return;
        }
        const bool all = Bind(library, "curl_global_init", curl.globalInit) &&
                         Bind(library, "curl_easy_init", curl.init) &&
                         Bind(library, "curl_easy_setopt", curl.setopt) &&
                         Bind(library, "curl_easy_perform", curl.perform) &&
                         Bind(library, "curl_easy_getinfo", curl.getinfo) &&
                         Bind(library, "curl_easy_strerror", curl.strerror) &&
                         Bind(library, "curl_easy_cleanup", curl.cleanup) &&
                         Bind(library, "curl_slist_append", curl.slistAppend) &&
                         Bind(library, "curl_slist_free_all", curl.slistFreeAll);
        if (!all) {
            curl.error = "libcurl lacks a function the HTTP client needs";
            // Perform tests `init` alone before using the table, so it is cleared even though it
            // may have been bound before the missing function was met.
            curl.init = nullptr;
            return;
        }
        curl.globalInit(CURL_GLOBAL_DEFAULT);
    });
    return curl;
}

struct Download {
    std::string* text;
    size_t limit;
};

size_t OnBodyBytes(char* data, size_t size, size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    const size_t bytes = size * count;
    // With a limit of 4096 and 4000 bytes held, a chunk of 200 appends 96 and still returns 200;
    // returning less would make libcurl end the transfer with a write error.
    if (download->text->size() < download->limit) {
        download->text->append(data, std::min(bytes, download->limit - download->text->size()));
    }
    return bytes;  // the rest is read and dropped, so a long answer is no failure
}

// A nonzero return makes libcurl abandon the transfer, which is how setting `abort` on the main
// thread stops a running request.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

HttpTransportResult TransportOf(CURLcode code, long status) {
    switch (code) {
        case CURLE_OK:
            // A finished transfer can still be an error: 404 gives ProtocolError, 204 gives
            // Success.
            return status >= 400 ? HttpTransportResult::ProtocolError : HttpTransportResult::Success;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_URL_MALFORMAT:
            return HttpTransportResult::ProtocolError;
        case CURLE_PARTIAL_FILE:
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpTransportResult::DataProcessingError;
        default:
            // Unresolved host, refused connection, timeout, an untrusted certificate, a broken link.
            return HttpTransportResult::ConnectionError;
    }
}

HttpResponse Perform(const HttpRequest& request, std::atomic<bool>& abort) {
    HttpResponse response;
    const Curl& api = LoadCurlOnce();
    CURL* curl = api.init ? api.init() : nullptr;
    if (curl == nullptr) {
        response.result = HttpTransportResult::ConnectionError;
        response.error =
            "The HTTP client could not start" + (api.error.empty() ? "" : ": " + api.error) + ".";
        return response;
    }
    curl_slist* headers = api.slistAppend(nullptr, "Expect:");  // no 100-continue round trip
    for (const auto& [name, value] : request.headers) {
        headers = api.slistAppend(headers, (name + ": " + value).c_str());
    }
    Download download{&response.text, request.maxResponseBytes};
    const std::filesystem::path trusted = TrustedFile();

    api.setopt(curl, CURLOPT_URL, request.url.c_str());
    api.setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // libcurl keeps this pointer without copying the body, so `request` must outlive perform; the
    // worker's lambda holds it. The option also turns the transfer into a POST, and CUSTOMREQUEST
    // changes just the verb that is sent.
    api.setopt(curl, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(request.body.data()));
    api.setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    api.setopt(curl, CURLOPT_HTTPHEADER, headers);
    // The address may carry a secret: it never leaves TLS, not even through a redirect.
    api.setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    api.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    api.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(request.redirectLimit));
    api.setopt(curl, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    api.setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api.setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trusted.empty()) api.setopt(curl, CURLOPT_CAINFO, trusted.c_str());
    api.setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    // Keeps libcurl from using signals for timeouts, which are process-wide and unfit for a worker
    // thread.
    api.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.setopt(curl, CURLOPT_WRITEFUNCTION, OnBodyBytes);
    api.setopt(curl, CURLOPT_WRITEDATA, &download);
    // Progress reporting is off by default; without this line OnProgress would not be called and
    // an abort would go unnoticed.
    api.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    api.setopt(curl, CURLOPT_XFERINFODATA, &abort);

    const CURLcode code = api.perform(curl);
    api.getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
    response.result = TransportOf(code, response.statusCode);
    // The library's generic text only: its detailed buffer can name the host.
    if (code != CURLE_OK) response.error = api.strerror(code);
    if (code == CURLE_OK && response.statusCode >= 400) {
        response.error = "HTTP/1.1 " + std::to_string(response.statusCode);
    }
    // The handle refers to this list rather than copying it, so it is freed after the transfer.
    api.slistFreeAll(headers);
    api.cleanup(curl);
    return response;
}

}  // namespace

std::unique_ptr<HttpCall> HttpClient::Send(HttpRequest request, Completion onComplete) {
    auto state = std::make_shared<HttpCall::State>();
    state->worker = std::thread([state, request = std::move(request), onComplete = std::move(onComplete)] {
        HttpResponse response = Perform(request, state->abort);
        state->finished = true;
        // Covers a call destroyed while the worker runs. One destroyed after the post is caught by
        // `cancelled` in the queued lambda.
        if (state->abort) return;
        MainThread::Post([state, onComplete, response = std::move(response)] {
            if (!state->cancelled) onComplete(response);
        });
    });
    return std::unique_ptr<HttpCall>(new HttpCall(std::move(state)));
}

void HttpClient::TrustOnlyForTests(const std::filesystem::path& pemFile) {
    std::lock_guard lock(trustMutex);
    trustedFile = pemFile;
}

HttpCall::HttpCall(std::shared_ptr<State> state) : state_(std::move(state)) {}

HttpCall::~HttpCall() {
    // Set on the main thread, where the queued completion also reads it, so a plain bool is
    // enough. The join then waits until the worker notices `abort` or ends by itself.
    state_->cancelled = true;
    state_->abort = true;
    if (state_->worker.joinable()) state_->worker.join();
}

bool HttpCall::finished() const {
    return state_->finished;
}

}  // namespace engine
