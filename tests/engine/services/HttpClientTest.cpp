/*
 * Drives the HTTP client against real loopback servers and checks what its completion reports.
 * Each test scripts routes on a server, sends a POST and steps the headless world's frames,
 * because a completion is handed over during a frame and not from the network side. The servers
 * record what reached them, so the tests can also prove that a request was not sent somewhere. The
 * client's trusted certificate is shared static state, set before each test and cleared after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/services/http/HttpClient.h"
#include "support/HeadlessWorld.h"
#include "support/TestHttpsServer.h"
#include "support/TestTemp.h"

namespace engine {
namespace {

// A loopback HTTPS server the client trusts, a plain HTTP one beside it, and a world whose frames hand
// the completions back.
class HttpClientTest : public ::testing::Test {
protected:
    // The process id keeps test runs going on at the same time out of each other's folders; the
    // name separates the servers within one run.
    static std::filesystem::path Folder(const char* name) {
        return TestTemp() / ("zv_http_" + std::to_string(::getpid())) / name;
    }
    // The server member already exists when SetUp runs, so its certificate can be handed over
    // here. The other servers' certificates stay untrusted.
    void SetUp() override { HttpClient::TrustOnlyForTests(server.certificate()); }
    // Trust is static and would otherwise carry over into the next test.
    void TearDown() override { HttpClient::TrustOnlyForTests({}); }

    // Sends and steps frames until the completion arrives (10 s at most).
    HttpResponse Run(HttpRequest request) {
        // Declared before the call, so that it is destroyed after it: the callback writes here
        // through a reference.
        std::optional<HttpResponse> done;
        // The returned handle must stay alive while waiting, since dropping it aborts the request.
        auto call = HttpClient::Send(std::move(request), [&done](const HttpResponse& r) { done = r; });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The short sleep gives the transfer real time to progress, and the step then delivers a
        // finished answer. A steady clock keeps the limit independent of changes to the system
        // time.
        while (!done && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            headless.Step();
        }
        EXPECT_TRUE(done.has_value()) << "no completion";
        // After a missing completion the caller gets a default response, so its own checks still
        // run and fail without reading an empty optional.
        return done.value_or(HttpResponse{});
    }
    static TestHttpsServer::Reply Reply(int status, std::string body = "", std::string location = "",
                                        double delaySeconds = 0, bool truncated = false) {
        return {status, std::move(body), std::move(location), delaySeconds, truncated};
    }
    // The address with the loopback number replaced by a name that reaches the same server.
    static std::string ForHost(std::string url, const std::string& host) {
        return url.replace(url.find("127.0.0.1"), 9, host);
    }
    // The body is copied byte for byte without a terminating zero, and the cases below compare it
    // with what the server received.
    static HttpRequest Post(const std::string& url) {
        HttpRequest request;
        request.url = url;
        const std::string body = "{\"a\":1}";
        request.body.assign(body.begin(), body.end());
        request.headers.emplace_back("Content-Type", "application/json");
        return request;
    }

    HeadlessWorld headless;
    TestHttpsServer server{Folder("trusted")};
    // The second argument makes this server speak plain HTTP.
    TestHttpsServer plain{Folder("plain"), true};
};

TEST_F(HttpClientTest, EachWayARequestEndsMapsToItsTransportResult) {
    server.Route("/ok", Reply(204));
    server.Route("/fail", Reply(500, "broken"));
    server.Route("/to-https", Reply(302, "", server.Url("/ok")));
    server.Route("/to-http", Reply(307, "", plain.Url("/ok")));
    // Reaching /ok from /hop1 would take three redirects. The client follows two, to /hop2 and
    // /hop3, then stops and reports the 302 that /hop3 gave.
    server.Route("/hop1", Reply(302, "", server.Url("/hop2")));
    server.Route("/hop2", Reply(302, "", server.Url("/hop3")));
    server.Route("/hop3", Reply(302, "", server.Url("/ok")));
    server.Route("/cut", Reply(200, "partial", "", 0, true));
    // The 4 s delay is longer than the 2 s timeout used below, so the request arrives but its
    // answer comes too late.
    server.Route("/slow", Reply(204, "", "", 4));
    plain.Route("/ok", Reply(204));
    TestHttpsServer untrusted(Folder("untrusted"));
    untrusted.Route("/ok", Reply(204));

    // A row pairs what the client reports with what the trusted server saw. Status 0 stands for no
    // HTTP answer at all, while a refused redirect keeps the status of the answer that asked for
    // it.
    struct Case {
        const char* name;
        std::string url;
        HttpTransportResult result;
        long status;
        const char* lastPathOnServer;  // where the POST with its body ended up; null: nowhere
    };
    const Case cases[] = {
        {"answered", server.Url("/ok"), HttpTransportResult::Success, 204, "/ok"},
        {"error status", server.Url("/fail"), HttpTransportResult::ProtocolError, 500, "/fail"},
        {"redirect to https followed, POST kept", server.Url("/to-https"), HttpTransportResult::Success, 204,
         "/ok"},
        {"redirect to http refused", server.Url("/to-http"), HttpTransportResult::ProtocolError, 307,
         "/to-http"},
        {"more than two redirects", server.Url("/hop1"), HttpTransportResult::ProtocolError, 302, "/hop3"},
        {"cut-off answer", server.Url("/cut"), HttpTransportResult::DataProcessingError, 200, "/cut"},
        {"timeout", server.Url("/slow"), HttpTransportResult::ConnectionError, 0, "/slow"},
        {"plain http address", plain.Url("/ok"), HttpTransportResult::ProtocolError, 0, nullptr},
        {"untrusted certificate", untrusted.Url("/ok"), HttpTransportResult::ConnectionError, 0, nullptr},
        {"certificate names another host", ForHost(server.Url("/ok"), "localhost"),
         HttpTransportResult::ConnectionError, 0, nullptr},
        {"nobody listening", "https://127.0.0.1:1/ok", HttpTransportResult::ConnectionError, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's record grows over all the cases, so a new request shows as growth over this
        // count.
        const size_t before = server.received().size();
        HttpRequest request = Post(c.url);
        // Room for a slow handshake on a loaded machine; the slow route answers only after 4 s.
        request.timeoutSeconds = 2;
        const HttpResponse response = Run(request);
        EXPECT_EQ(response.result, c.result);
        EXPECT_EQ(response.statusCode, c.status);
        // Error texts must not reveal the address that was called.
        EXPECT_EQ(response.error.find("127.0.0.1"), std::string::npos) << response.error;
        const auto received = server.received();
        if (c.lastPathOnServer == nullptr) {
            EXPECT_EQ(received.size(), before);
        } else {
            // Has to stop the test here, as back() on an empty list is undefined. After redirects
            // the last entry is the final hop, so method, body and content type are checked where
            // the POST ended up.
            ASSERT_GT(received.size(), before);
            EXPECT_EQ(received.back().path, c.lastPathOnServer);
            EXPECT_EQ(received.back().method, "POST");
            EXPECT_EQ(received.back().body, "{\"a\":1}");
            EXPECT_EQ(received.back().contentType, "application/json");
        }
    }
    EXPECT_TRUE(plain.received().empty());      // the secret address never went out in the clear
    EXPECT_TRUE(untrusted.received().empty());  // nor to a server that could not prove who it is
}

TEST_F(HttpClientTest, ALongAnswerIsKeptOnlyUpToItsLimit) {
    server.Route("/long", Reply(500, std::string(100000, 'x')));
    HttpRequest request = Post(server.Url("/long"));
    // Of the 100000 characters sent, the first 100 are kept. Cutting the text does not change the
    // result, which still follows from the status 500.
    request.maxResponseBytes = 100;
    const HttpResponse response = Run(request);
    EXPECT_EQ(response.result, HttpTransportResult::ProtocolError);
    EXPECT_EQ(response.text, std::string(100, 'x'));
}

TEST_F(HttpClientTest, ACallDestroyedBeforeItsAnswerAbortsAndNeverCompletes) {
    server.Route("/slow", Reply(204, "", "", 5));
    bool completed = false;
    const auto start = std::chrono::steady_clock::now();
    auto call =
        HttpClient::Send(Post(server.Url("/slow")), [&completed](const HttpResponse&) { completed = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // on its way, waiting for the answer
    // Destroying the handle is the way to cancel. The steps after it give a wrongly queued
    // completion the chance to show itself.
    call.reset();
    headless.Step(3);
    EXPECT_FALSE(completed);
    // The route answers after 5 s, so ending within 4 s shows that the destructor did not wait for
    // the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

}  // namespace
}  // namespace engine
