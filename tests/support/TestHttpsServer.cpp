/*
 * Answers HTTP or HTTPS requests on a loopback port with replies set by the test, and records what
 * arrived. The constructor prepares the certificate and the listening socket, then starts one
 * acceptor thread, which gives each connection a worker thread of its own. Tests set replies
 * through Route and read requests back through received while those threads run, so both go
 * through the mutex in Impl. The destructor raises the stopping flag and joins the threads before
 * it releases the socket and the TLS context.
 */
#include "support/TestHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace engine {

// One connection per request: read the head and the body as they came, answer, close. Written on the
// sockets directly, so the body is kept byte for byte whatever its content type.
struct TestHttpsServer::Impl {
    SSL_CTX* tls = nullptr;  // null: plain HTTP
    int listener = -1;
    int port = 0;
    // Atomic because the acceptor and the workers poll it without taking the mutex.
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::mutex mutex;  // guards everything below
    std::vector<std::thread> workers;
    std::map<std::string, Reply> routes;
    std::vector<Received> received;

    void Accept();
    void Serve(int socket);
};

namespace {

// The certificate is passed as both issuer and subject, since it signs itself. X509_add_ext stores
// a copy, so the extension made here is freed here.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// The callback reports success as 1, the way the PEM_write functions do.
void WritePem(const std::filesystem::path& file, const std::function<int(FILE*)>& write) {
    FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr || write(out) != 1) throw std::runtime_error("cannot write " + file.string());
    std::fclose(out);
}

}  // namespace

void TestHttpsServer::MakeCertificate(const std::filesystem::path& certFile,
                                      const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    // Certificates made in one run share the same issuer name, so the counter gives them different
    // serial numbers.
    static int serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    // Valid from an hour ago until a day from now, so a small clock difference does not make it
    // look not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Marked as a CA so that a client can be given this same file as its trusted root.
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    // Clients connect by address, and an address is matched against an IP entry here.
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last because the signature covers every field and extension set above.
    X509_sign(cert, key, EVP_sha256());
    WritePem(certFile, [cert](FILE* f) { return PEM_write_X509(f, cert); });
    WritePem(keyFile,
             [key](FILE* f) { return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(cert);
    EVP_PKEY_free(key);
}

namespace {

// Reads and writes one connection, through TLS when there is a session.
struct Connection {
    int socket;
    SSL* ssl;
    int Read(char* buffer, int size) {
        // Both calls return 0 or less at the end of the stream or on an error, so the caller needs
        // one test for either.
        return ssl ? SSL_read(ssl, buffer, size) : static_cast<int>(::read(socket, buffer, size));
    }
    void Write(const std::string& data) {
        if (data.empty()) return;
        if (ssl) {
            SSL_write(ssl, data.data(), static_cast<int>(data.size()));
        } else {
            [[maybe_unused]] ssize_t n = ::write(socket, data.data(), data.size());
        }
    }
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The value of a header in the request head, or "".
std::string Header(const std::string& head, const std::string& name) {
    const std::string lower = Lower(head);
    // The leading line break keeps the name from matching inside a longer one, such as
    // Content-Type in X-Content-Type, and passes over the request line.
    const size_t at = lower.find("\r\n" + Lower(name) + ":");
    if (at == std::string::npos) return "";
    // Skips two characters of line break, the name and the colon: for Content-Length, 14 letters
    // long, that is at + 17.
    size_t begin = at + 3 + name.size();
    while (begin < head.size() && head[begin] == ' ') ++begin;
    return head.substr(begin, head.find("\r\n", begin) - begin);
}

}  // namespace

void TestHttpsServer::Impl::Accept() {
    while (!stopping) {
        // Waits at most 20 ms at a time, so a raised stopping flag is noticed even when no client
        // connects.
        pollfd ready{listener, POLLIN, 0};
        if (::poll(&ready, 1, 20) <= 0) continue;
        const int socket = ::accept(listener, nullptr, nullptr);
        if (socket < 0) continue;
        std::lock_guard lock(mutex);
        workers.emplace_back([this, socket] { Serve(socket); });
    }
}

void TestHttpsServer::Impl::Serve(int socket) {
    Connection io{socket, nullptr};
    if (tls) {
        io.ssl = SSL_new(tls);
        SSL_set_fd(io.ssl, socket);
        if (SSL_accept(io.ssl) != 1) {  // the client would not trust us: nothing arrives
            SSL_free(io.ssl);
            ::close(socket);
            return;
        }
    }
    std::string data;
    char buffer[16384];
    size_t headEnd = std::string::npos;
    size_t wanted = 0;
    while (true) {
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const std::string length = Header(data.substr(0, headEnd + 2), "Content-Length");
            // The total size to wait for: with the head ending at 100 and a length of 5 it is 109.
            // Without a Content-Length the request ends with its head.
            wanted = headEnd + 4 + (length.empty() ? 0 : std::stoul(length));
        }
        if (headEnd != std::string::npos && data.size() >= wanted) break;
        const int n = io.Read(buffer, sizeof buffer);
        // If the client stops sending after the head, the part of the body that came is still
        // recorded and answered.
        if (n <= 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    if (headEnd != std::string::npos) {
        const std::string head = data.substr(0, headEnd + 2);
        const size_t space = head.find(' ');
        // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so the path is the 2 characters from 5
        // and the method the first 4.
        Received got{head.substr(space + 1, head.find(' ', space + 1) - space - 1), head.substr(0, space),
                     Header(head, "Content-Type"), data.substr(headEnd + 4)};
        Reply reply{404, "", "", 0, false};
        {
            // The request is recorded before the answer goes out, so a client that has its answer
            // will find it in received(). The lock ends before the delay, so a slow reply holds up
            // no other connection.
            std::lock_guard lock(mutex);
            received.push_back(got);
            if (auto route = routes.find(got.path); route != routes.end()) reply = route->second;
        }
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.delaySeconds);
        // Sleeps in short slices so that the destructor need not wait out a long delay.
        while (!stopping && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A truncated reply promises 1000 bytes more than it sends: a body of 5 is announced as
        // 1005, and the connection then closes early.
        const size_t promised = reply.body.size() + (reply.truncated ? 1000 : 0);
        std::string answer = "HTTP/1.1 " + std::to_string(reply.status) +
                             " Test\r\nContent-Length: " + std::to_string(promised) +
                             "\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        if (!reply.location.empty()) answer += "Location: " + reply.location + "\r\n";
        io.Write(answer + "\r\n" + reply.body);
    }
    // SSL_set_fd leaves the socket with the caller, so freeing the session does not close it and
    // that is done separately.
    if (io.ssl) {
        SSL_shutdown(io.ssl);
        SSL_free(io.ssl);
    }
    ::close(socket);
}

TestHttpsServer::TestHttpsServer(const std::filesystem::path& folder, bool plain)
    : impl_(std::make_unique<Impl>()) {
    std::filesystem::create_directories(folder);
    ::signal(SIGPIPE, SIG_IGN);  // a client that gave up must not end the test run
    cert_ = folder / "server.pem";
    if (!plain) {
        const std::filesystem::path key = folder / "server.key";
        MakeCertificate(cert_, key);
        impl_->tls = SSL_CTX_new(TLS_server_method());
        if (SSL_CTX_use_certificate_file(impl_->tls, cert_.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(impl_->tls, key.c_str(), SSL_FILETYPE_PEM) != 1) {
            throw std::runtime_error("the test server cannot load its certificate");
        }
    }
    impl_->listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one; getsockname then reads back which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(impl_->listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(impl_->listener, 16) != 0 ||
        ::getsockname(impl_->listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the test server cannot listen");
    }
    impl_->port = ntohs(address.sin_port);
    plain_ = plain;
    Impl* impl = impl_.get();
    // Started last, because the thread uses the listener and the TLS context as soon as it runs.
    impl_->acceptor = std::thread([impl] { impl->Accept(); });
}

TestHttpsServer::~TestHttpsServer() {
    impl_->stopping = true;
    // Once the acceptor has ended, no new worker can be added, so the list taken below is
    // complete.
    impl_->acceptor.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(impl_->mutex);
        workers.swap(impl_->workers);
    }
    // Joined without the mutex, since a worker may still need it to record its request.
    for (std::thread& worker : workers) worker.join();
    ::close(impl_->listener);
    if (impl_->tls) SSL_CTX_free(impl_->tls);
}

// Replaces an earlier reply for the same path. The match is exact and includes any query string; a
// path without a route gets a 404.
void TestHttpsServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = std::move(reply);
}

std::string TestHttpsServer::Url(const std::string& path) const {
    return std::string(plain_ ? "http" : "https") + "://127.0.0.1:" + std::to_string(impl_->port) + path;
}

const std::filesystem::path& TestHttpsServer::certificate() const {
    return cert_;
}

// Returns a copy, so the caller can go through it while workers add more.
std::vector<TestHttpsServer::Received> TestHttpsServer::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

}  // namespace engine
