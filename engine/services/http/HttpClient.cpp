#include "engine/services/http/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"

namespace engine {

struct HttpCall::State {
    std::atomic<bool> abort{false};
    std::atomic<bool> finished{false};
    bool cancelled = false;  // main thread only: the owner is gone, drop the completion
    std::thread worker;
};

namespace {

std::mutex trustMutex;
std::filesystem::path trustedFile;  // empty: the system's store

std::filesystem::path TrustedFile() {
    std::lock_guard lock(trustMutex);
    return trustedFile;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Download {
    std::string* text;
    size_t limit;
};

size_t OnBodyBytes(char* data, size_t size, size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    const size_t bytes = size * count;
    if (download->text->size() < download->limit) {
        download->text->append(data, std::min(bytes, download->limit - download->text->size()));
    }
    return bytes;  // the rest is read and dropped, so a long answer is no failure
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

HttpTransportResult TransportOf(CURLcode code, long status) {
    switch (code) {
        case CURLE_OK:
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
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.result = HttpTransportResult::ConnectionError;
        response.error = "The HTTP client could not start.";
        return response;
    }
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");  // no 100-continue round trip
    for (const auto& [name, value] : request.headers) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    Download download{&response.text, request.maxResponseBytes};
    const std::filesystem::path trusted = TrustedFile();

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(request.body.data()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // The address may carry a secret: it never leaves TLS, not even through a redirect.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(request.redirectLimit));
    curl_easy_setopt(curl, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trusted.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, trusted.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBodyBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
    response.result = TransportOf(code, response.statusCode);
    // The library's generic text only: its detailed buffer can name the host.
    if (code != CURLE_OK) response.error = curl_easy_strerror(code);
    if (code == CURLE_OK && response.statusCode >= 400) {
        response.error = "HTTP/1.1 " + std::to_string(response.statusCode);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace

std::unique_ptr<HttpCall> HttpClient::Send(HttpRequest request, Completion onComplete) {
    InitCurlOnce();
    auto state = std::make_shared<HttpCall::State>();
    state->worker = std::thread([state, request = std::move(request), onComplete = std::move(onComplete)] {
        HttpResponse response = Perform(request, state->abort);
        state->finished = true;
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
    state_->cancelled = true;
    state_->abort = true;
    if (state_->worker.joinable()) state_->worker.join();
}

bool HttpCall::finished() const {
    return state_->finished;
}

}  // namespace engine
