#include "support/TestHttpsServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace engine {

struct TestHttpsServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool plain = false;
    std::filesystem::path cert;
    mutable std::mutex mutex;
    std::map<std::string, Reply> routes;
    std::vector<Received> received;
};

namespace {

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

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
    X509_set_version(cert, 2);
    static int serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    X509_sign(cert, key, EVP_sha256());
    WritePem(certFile, [cert](FILE* f) { return PEM_write_X509(f, cert); });
    WritePem(keyFile,
             [key](FILE* f) { return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(cert);
    EVP_PKEY_free(key);
}

TestHttpsServer::TestHttpsServer(const std::filesystem::path& folder, bool plain)
    : impl_(std::make_unique<Impl>()) {
    std::filesystem::create_directories(folder);
    impl_->plain = plain;
    impl_->cert = folder / "server.pem";
    const std::filesystem::path key = folder / "server.key";
    if (plain) {
        impl_->server = std::make_unique<httplib::Server>();
    } else {
        MakeCertificate(impl_->cert, key);
        impl_->server = std::make_unique<httplib::SSLServer>(impl_->cert.c_str(), key.c_str());
    }
    Impl* impl = impl_.get();
    auto handle = [impl](const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            std::lock_guard lock(impl->mutex);
            impl->received.push_back(
                {request.path, request.method, request.get_header_value("Content-Type"), request.body});
            auto route = impl->routes.find(request.path);
            if (route == impl->routes.end()) {
                response.status = 404;
                return;
            }
            reply = route->second;
        }
        if (reply.delaySeconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(reply.delaySeconds));
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.truncated) {
            response.set_content_provider(reply.body.size() + 1000, "text/plain",
                                          [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size());
                                              return false;  // drops the connection mid-body
                                          });
        } else if (!reply.body.empty()) {
            response.set_content(reply.body, "text/plain");
        }
    };
    impl_->server->Post(".*", handle);
    impl_->server->Get(".*", handle);
    impl_->port = impl_->server->bind_to_any_port("127.0.0.1");
    impl_->thread = std::thread([impl] { impl->server->listen_after_bind(); });
}

TestHttpsServer::~TestHttpsServer() {
    impl_->server->stop();
    impl_->thread.join();
}

void TestHttpsServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = std::move(reply);
}

std::string TestHttpsServer::Url(const std::string& path) const {
    return std::string(impl_->plain ? "http" : "https") + "://127.0.0.1:" + std::to_string(impl_->port) +
           path;
}

const std::filesystem::path& TestHttpsServer::certificate() const {
    return impl_->cert;
}

std::vector<TestHttpsServer::Received> TestHttpsServer::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

}  // namespace engine
