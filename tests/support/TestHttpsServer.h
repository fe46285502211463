#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A loopback HTTPS server for one test, with a certificate for 127.0.0.1 made at start in the test's
// temporary folder (trusted by the client only through HttpClient::TrustOnlyForTests). Routes answer with
// a fixed status, a redirect, a cut-off body or after a delay; every request that arrived is kept.
class TestHttpsServer {
public:
    struct Received {
        std::string path;
        std::string method;
        std::string contentType;
        std::string body;
    };
    struct Reply {
        int status = 204;
        std::string body;
        std::string location;     // sent as Location when not empty
        double delaySeconds = 0;  // waits before answering
        bool truncated = false;   // promises more body than it sends, then drops the connection
    };

    // Listens on a free loopback port, on HTTPS (or plain HTTP when `plain`).
    explicit TestHttpsServer(const std::filesystem::path& folder, bool plain = false);
    ~TestHttpsServer();

    // Answers requests to `path` with `reply` (unknown paths get 404).
    void Route(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    // The certificate the server shows (PEM); trust it to talk to this server.
    const std::filesystem::path& certificate() const;
    std::vector<Received> received() const;

    // A certificate for 127.0.0.1 with its key, self-signed, written as PEM files.
    static void MakeCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path cert_;
    bool plain_ = false;
};

}  // namespace engine
