/*
 * Checks the bug report from its text to the answer of the server. The payload tests call the body
 * builders directly on a platform with chosen facts, while the sender tests run a form in a
 * headless scene against a local HTTPS server and step frames until the answer is handled. A last
 * test covers where the webhook address is read from. Platform, clock, data folder, preferences
 * and trusted certificate are set through static calls, so whatever a test puts in place there
 * outlives its objects unless it is taken back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/UtcClock.h"
#include "engine/services/http/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/save/DataManager.h"
#include "game/services/BugReportSystem.h"
#include "support/HeadlessWorld.h"
#include "support/TestHttpsServer.h"
#include "support/TestTemp.h"

namespace game {
namespace {

using engine::LogLevel;
using Reply = engine::TestHttpsServer::Reply;

// A platform with the machine facts a test chooses.
class FactsPlatform : public engine::HeadlessPlatform {
public:
    // Read afresh at each query, so a test can change the facts between two payloads without
    // installing the platform again.
    engine::SystemInfoData facts;
    engine::SystemInfoData SystemInfo() const override { return facts; }
};

// The system values are sent inside three backticks, which Discord shows as a code block.
std::string Fenced(const std::string& value) {
    return "```" + value + "```";
}

// --------------------------------------------------------------------------------------- payload

class BugReportPayloadTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Platform::Install(&platform); }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed.
        engine::Platform::Install(nullptr);
        // Done for every test, although only one injects a clock: that clock refers to a local
        // variable which is gone once the test body ends.
        engine::UtcClock::Reset();
    }
    nlohmann::json Payload(const std::string& message) {
        // The system sits on no scene object here, so building the payload must not need a form or
        // a started component.
        return nlohmann::json::parse(BugReportSystem().BuildEmbedJson(message));  // throws on invalid JSON
    }
    FactsPlatform platform;
};

TEST_F(BugReportPayloadTest, EdgeCasesOfTheMessageAndThePlatformValues) {
    struct Case {
        const char* name;
        std::string message, os, cpu, gpu;
        int memory;
        std::string description, osField, cpuField, ramField, gpuField;
    };
    // Carriage returns become line feeds before the trim, so the last one in the first message
    // disappears with the spaces around it. A blank platform value becomes Unknown, but a memory
    // of 0 is kept as a number. In the broken UTF-8 case a cut-off sequence gives one replacement
    // character for each of its bytes, so the two stray bytes after os become two.
    const Case cases[] = {
        {"line breaks made LF, trimmed", "  Hello\r\nWorld\r  ", "Linux", "CPU", "GPU", 4096, "Hello\nWorld",
         "Linux", "CPU", "4096 MB", "GPU"},
        {"empty message, blank values", "", "", " \t ", "\n", 0, "", "Unknown", "Unknown", "0 MB", "Unknown"},
        {"only blanks", "   ", "  Linux 6.1  ", "x", "y", 16384, "", "Linux 6.1", "x", "16384 MB", "y"},
        {"quotes, backslashes, breaks", "a \"b\" \\c\nd", "o", "c", "g", 1, "a \"b\" \\c\nd", "o", "c",
         "1 MB", "g"},
        {"broken UTF-8 replaced", "caf\xC3 \xFF!", "os\xE2\x82", "c", "g", 1, "caf\xEF\xBF\xBD \xEF\xBF\xBD!",
         "os\xEF\xBF\xBD\xEF\xBF\xBD", "c", "1 MB", "g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The memory comes before the GPU in this structure, unlike the order of the members in
        // Case.
        platform.facts = {c.os, c.cpu, c.memory, c.gpu};
        const nlohmann::json payload = Payload(c.message);
        ASSERT_EQ(payload.size(), 1u);
        ASSERT_EQ(payload["embeds"].size(), 2u);
        const nlohmann::json& report = payload["embeds"][0];
        EXPECT_EQ(report["description"], c.description);
        const nlohmann::json& fields = payload["embeds"][1]["fields"];
        ASSERT_EQ(fields.size(), 5u);
        const std::string names[] = {"Version", "OS", "CPU", "RAM", "GPU"};
        const std::string values[] = {Fenced("0.1.0"), Fenced(c.osField), Fenced(c.cpuField),
                                      Fenced(c.ramField), Fenced(c.gpuField)};
        // Fields are compared by index, so their order is part of what is checked.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(fields[i]["name"], names[i]);
            EXPECT_EQ(fields[i]["value"], values[i]);
            EXPECT_EQ(fields[i]["inline"], false);
        }
    }
}

// Compares the whole payload as text, because a parsed comparison would hide a change in key order
// or spacing. Only the id is cut out and put into the expected text, since it differs from report
// to report.
TEST_F(BugReportPayloadTest, ThePayloadIsTheTwoEmbedsInOrderWithAFreshIdAndTimestamp) {
    platform.facts = {"Linux", "CPU", 8, "GPU"};
    // 2026-12-18 08:39:09.123 UTC, one millisecond later at each reading.
    std::atomic<int64_t> ticks{engine::UtcClock::kUnixEpochTicks + 1'797'583'149'123LL * 10'000};
    // One tick is 100 ns, so 10,000 ticks make a millisecond. fetch_add returns the value before
    // the addition, so the first reading gives .123 and the second .124. The stamps below match
    // only if building a payload reads the clock once.
    engine::UtcClock::Inject([&ticks] { return ticks.fetch_add(10'000); });
    BugReportSystem system;
    const std::string first = system.BuildEmbedJson("Hi");
    const std::string second = system.BuildEmbedJson("Hi");

    // The title starts with 17 bytes ahead of the id: 4 for the emoji in UTF-8 and 13 for the text
    // up to and including the number sign.
    const std::string id = nlohmann::json::parse(first)["embeds"][0]["title"].get<std::string>().substr(17);
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(first,
              "{\"embeds\":[{\"title\":\"\xF0\x9F\x90\x9B Bug Report #" + id +
                  "\",\"description\":\"Hi\"},{\"title\":\"\xF0\x9F\x92\xBB System Info\",\"fields\":["
                  "{\"name\":\"Version\",\"value\":\"```0.1.0```\",\"inline\":false},"
                  "{\"name\":\"OS\",\"value\":\"```Linux```\",\"inline\":false},"
                  "{\"name\":\"CPU\",\"value\":\"```CPU```\",\"inline\":false},"
                  "{\"name\":\"RAM\",\"value\":\"```8 MB```\",\"inline\":false},"
                  "{\"name\":\"GPU\",\"value\":\"```GPU```\",\"inline\":false}],"
                  "\"footer\":{\"text\":\"Zimbrel Vrel\"},\"timestamp\":\"2026-12-18T08:39:09.123Z\"}]}");
    const nlohmann::json later = nlohmann::json::parse(second);
    EXPECT_EQ(later["embeds"][1]["timestamp"], "2026-12-18T08:39:09.124Z");
    EXPECT_NE(later["embeds"][0]["title"], nlohmann::json::parse(first)["embeds"][0]["title"]);
}

// The save file must pass through unchanged, even where it contains line breaks, a zero byte or a
// byte that is not valid UTF-8. An empty file still gets its own part with an empty body.
TEST_F(BugReportPayloadTest, TheMultipartBodyHoldsItsFivePiecesByteForByte) {
    // The length of 14 is given because the zero byte would otherwise end the string: 10
    // characters of JSON, a CR LF pair and two raw bytes.
    for (const std::string& file : {std::string("{\"cash\":5}\r\n\x00\xFF", 14), std::string()}) {
        const auto body = BugReportSystem::BuildMultipartBody(
            "{\"embeds\":[]}", std::vector<uint8_t>(file.begin(), file.end()), "gamedata_production.json");
        const std::string prefix = "multipart/form-data; boundary=";
        ASSERT_EQ(body.contentType.rfind(prefix, 0), 0u);
        const std::string b = body.contentType.substr(prefix.size());
        // The boundary is a fixed prefix of 23 characters followed by 32 lowercase hex digits, 55
        // in all. The digit check below therefore starts at index 23.
        EXPECT_EQ(b.size(), 55u);
        EXPECT_EQ(b.rfind("----DiscordFormBoundary", 0), 0u);
        EXPECT_EQ(b.find_first_not_of("0123456789abcdef", 23), std::string::npos);
        // Each boundary line opens with two extra dashes, and the last one also ends with two,
        // which closes the body. The CR LF ahead of a boundary belongs to the boundary, not to the
        // file.
        const std::string expected =
            "--" + b +
            "\r\nContent-Disposition: form-data; name=\"payload_json\"\r\nContent-Type: application/json" +
            "\r\n\r\n{\"embeds\":[]}\r\n--" + b +
            "\r\nContent-Disposition: form-data; name=\"files[0]\"; filename=\"gamedata_production.json\"\r\n"
            "Content-Type: application/octet-stream\r\n\r\n" +
            file + "\r\n--" + b + "--\r\n";
        EXPECT_EQ(std::string(body.bytes.begin(), body.bytes.end()), expected);
    }
}

// ---------------------------------------------------------------------------------------- sender

// The form on a scene (field, switch, send button) with the webhook pointed at a loopback HTTPS server
// the client trusts, a save file in a temporary data folder, and the notices recorded.
class BugReportSenderTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart, and the counter does so for
    // calls within one process. Two calls with the same name therefore still give different
    // folders.
    static std::filesystem::path Folder(const std::string& name) {
        static std::atomic<int> serial{0};
        return engine::TestTemp() /
               ("zv_bug_" + std::to_string(::getpid()) + "_" + std::to_string(serial++)) / name;
    }
    void SetUp() override {
        dir = Folder("data");
        std::filesystem::create_directories(dir);
        // Must come before the save file is written, because the path of that file is asked for
        // below and has to lie in the temporary folder.
        engine::DataFolder::Override(dir);
        engine::Preferences::UseMemory();
        engine::HttpClient::TrustOnlyForTests(server.certificate());
        // 12 bytes: 10 of JSON, a line feed and a control byte, so the tests can see that the file
        // is sent as raw bytes.
        engine::Files::WriteAtomic(DataManager::SaveFilePath(), std::string("{\"save\":1}\n\x01", 12));
        server.Route(kHook, Reply{204, "", "", 0, false});
        headless.BuildScene([this](engine::Scene& scene) { Build(scene); });
        // The first frame lets the form start, so that the switch, the field limit and the send
        // button are set up before a test looks at them.
        headless.Step();
    }
    void TearDown() override {
        // The trusted certificate and the folder are shared by the whole process, and the server
        // they belong to goes away with the fixture.
        engine::HttpClient::TrustOnlyForTests({});
        engine::DataFolder::Override({});
    }
    void Build(engine::Scene& scene) {
        engine::Object* form = scene.CreateObject("Form");
        field = scene.CreateObject("Field", form)->AddComponent<engine::InputField>();
        toggle = scene.CreateObject("Toggle", form)->AddComponent<engine::Toggle>();
        send = scene.CreateObject("Send", form)->AddComponent<engine::Button>();
        system = form->AddComponent<BugReportSystem>();
        // The parts are linked before the first frame, so the system finds them when it starts.
        // The notifier only records keys, which lets a test compare them without any notice on
        // screen.
        system->inputField = field;
        system->attachSaveToggle = toggle;
        system->sendButton = send;
        system->SetWebhookURL(server.Url(kHook));
        system->notifier = [this](const std::string& key) { notices.push_back(key); };
    }
    // Types, sends, and steps frames of dt until the answer was handled (10 s at most).
    void Send(const std::string& text, float dt = 1.0f / 64) {
        field->SetText(text);
        notices.clear();
        system->SendFromInput();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The request runs in real time but its answer is handled in a frame, so the loop has to
        // both sleep and step. Game time moves by dt for each pass, whatever the real wait was. If
        // the send was refused and nothing else is under way, the loop does not run at all.
        while (system->isSending && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            headless.Step(1, dt);
        }
        // Inside a helper this ends only Send and not the calling test, which goes on with its own
        // checks.
        ASSERT_FALSE(system->isSending) << "no answer";
    }
    std::string LastNotice() const { return notices.empty() ? "" : notices.back(); }

    // The last part of the path is the text that two tests search the log for.
    static constexpr const char* kHook = "/api/webhooks/42/SECRET-TOKEN";
    std::filesystem::path dir;
    // Built as a member, so it is running with its certificate before SetUp asks for either.
    engine::TestHttpsServer server{Folder("server")};
    engine::HeadlessWorld headless;
    engine::InputField* field = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Button* send = nullptr;
    BugReportSystem* system = nullptr;
    std::vector<std::string> notices;
};

// Follows a normal report with the save file attached. The id and the time stamp in the JSON are
// not known beforehand, so the fixed text before and after it is compared byte for byte and the
// middle is parsed.
TEST_F(BugReportSenderTest, WithTheSaveFileTheServerGetsTheMultipartBodyAndTheThankYou) {
    EXPECT_TRUE(toggle->isOn());  // attach is the default
    EXPECT_EQ(field->characterLimit(), 3500);
    Send("It broke\r\n");
    ASSERT_EQ(server.received().size(), 1u);
    const auto got = server.received()[0];
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_EQ(got.contentType.rfind(prefix, 0), 0u);
    const std::string b = got.contentType.substr(prefix.size());
    const std::string head = "--" + b +
                             "\r\nContent-Disposition: form-data; name=\"payload_json\"\r\n"
                             "Content-Type: application/json\r\n\r\n";
    const std::string tail =
        "\r\n--" + b +
        "\r\nContent-Disposition: form-data; name=\"files[0]\"; filename=\"gamedata_production.json\""
        "\r\nContent-Type: application/octet-stream\r\n\r\n" +
        std::string("{\"save\":1}\n\x01", 12) + "\r\n--" + b + "--\r\n";
    // Without this check the length taken for the JSON part could wrap round, since sizes are
    // unsigned.
    ASSERT_GT(got.body.size(), head.size() + tail.size());
    EXPECT_EQ(got.body.substr(0, head.size()), head);
    EXPECT_EQ(got.body.substr(got.body.size() - tail.size()), tail);
    const auto json =
        nlohmann::json::parse(got.body.substr(head.size(), got.body.size() - head.size() - tail.size()));
    EXPECT_EQ(json["embeds"][0]["description"], "It broke");

    // The whole list is compared, so a second notice for the same send would fail as well.
    EXPECT_EQ(notices, std::vector<std::string>{"WarningMesseges/THANK_YOU_BUG_WARN"});
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(headless.log().Contains(LogLevel::Info, "[BugReportSystem] Bug report sent successfully."));
    EXPECT_TRUE(headless.log().Contains(LogLevel::Info, "[BugReportSystem] Save file attached: True"));
    EXPECT_TRUE(headless.log().Contains(LogLevel::Info, "[BugReportSystem] Webhook assigned: True"));
    // The token in the path is all that is needed to post to a webhook, so no log line may show
    // it.
    for (const auto& entry : headless.log().Entries()) {
        EXPECT_EQ(entry.text.find("SECRET-TOKEN"), std::string::npos) << entry.text;
    }
}

// The switch decides the kind of body: switched off, the JSON is sent by itself with no multipart
// wrapping. The choice is also stored, so it holds for the next form.
TEST_F(BugReportSenderTest, WithoutTheSaveFileTheBodyIsThePlainJson) {
    toggle->SetIsOn(false);
    // The fallback is 1, so a result of 0 shows that the switch really wrote its value.
    EXPECT_EQ(engine::Preferences::GetInt("AttachSaveFile_production", 1), 0);
    Send("No file");
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].contentType, "application/json");
    EXPECT_EQ(nlohmann::json::parse(server.received()[0].body)["embeds"][0]["description"], "No file");

    // A new form starts with the switch off, as stored.
    auto* again = engine::Object::Create("Again")->AddComponent<BugReportSystem>();
    auto* secondToggle = engine::Object::Create("Toggle2")->AddComponent<engine::Toggle>();
    // Linked before the frame is stepped, because the new form reads the stored choice and sets
    // its switch when it starts.
    again->attachSaveToggle = secondToggle;
    headless.Step();
    EXPECT_FALSE(again->attachSaveFile);
    EXPECT_FALSE(secondToggle->isOn());
}

// The switch is still on here. A missing file costs only the attachment: the report goes out, and
// the player gets the same thanks as with a file.
TEST_F(BugReportSenderTest, AMissingSaveFileSendsThePlainJson) {
    engine::Files::Delete(DataManager::SaveFilePath());
    Send("Gone");
    EXPECT_TRUE(headless.log().Contains(
        LogLevel::Warning, "[BugReportSystem] Save file not found; sending without attachment."));
    EXPECT_EQ(server.received().at(0).contentType, "application/json");
    EXPECT_EQ(LastNotice(), "WarningMesseges/THANK_YOU_BUG_WARN");
}

// Sends once for each kind of failure, all on the same form. 401, 403 and 404 share one warning,
// while 500 has none of its own and leaves only the general error line.
TEST_F(BugReportSenderTest, EachAnswerGivesItsResultNoticeAndLogLineAndAFailureGivesTheTextBack) {
    struct Case {
        int status;
        const char* notice;
        const char* warning;  // null: none
    };
    const Case cases[] = {
        {400, "WarningMesseges/REQUEST_FAILED_WARN",
         "[BugReportSystem] Discord rejected the payload as bad request."},
        {401, "WarningMesseges/REQUEST_FAILED_WARN",
         "[BugReportSystem] Webhook URL is invalid, inaccessible, or deleted."},
        {403, "WarningMesseges/REQUEST_FAILED_WARN",
         "[BugReportSystem] Webhook URL is invalid, inaccessible, or deleted."},
        {404, "WarningMesseges/REQUEST_FAILED_WARN",
         "[BugReportSystem] Webhook URL is invalid, inaccessible, or deleted."},
        {429, "WarningMesseges/TOO_MANY_REQUESTS_WARN", "[BugReportSystem] Discord rate limit hit."},
        {500, "WarningMesseges/REQUEST_FAILED_WARN", nullptr},
        {0, "WarningMesseges/NO_CONNECTION_WARN",
         "[BugReportSystem] No internet connection."},  // nobody there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        headless.log().Clear();
        if (c.status == 0) {
            // Nothing is expected to listen on port 1, so the connection fails and no HTTP status
            // comes back.
            system->SetWebhookURL("https://127.0.0.1:1/api/webhooks/42/SECRET-TOKEN");
        } else {
            // The body of 5000 characters is longer than the 2600 allowed for a log line below, so
            // an answer logged in full would fail.
            server.Route(kHook, Reply{c.status, std::string(5000, 'r'), "", 0, false});
        }
        Send("  Keep me  ");
        EXPECT_EQ(LastNotice(), c.notice);
        if (c.warning) {
            EXPECT_TRUE(headless.log().Contains(LogLevel::Warning, c.warning));
        }
        EXPECT_TRUE(
            headless.log().ContainsPart(LogLevel::Error, "[BugReportSystem] Failed to send bug report. "));
        // The field is emptied when the send begins, so the text has to be put back after the
        // failure, with its outer spaces and not in the trimmed form that was sent.
        EXPECT_EQ(field->text(), "  Keep me  ");  // given back as typed
        for (const auto& entry : headless.log().Entries()) {
            EXPECT_LT(entry.text.size(), 2600u);  // the answer is cut
            EXPECT_EQ(entry.text.find("SECRET-TOKEN"), std::string::npos) << entry.text;
        }
    }
    // A failed send starts no cooldown.
    system->SetWebhookURL(server.Url(kHook));
    // The last case left the address on a closed port and the route on status 500, so both are set
    // back. The send follows the failures directly and would be refused if one of them had started
    // the cooldown.
    server.Route(kHook, Reply{204, "", "", 0, false});
    Send("Now");
    EXPECT_EQ(LastNotice(), "WarningMesseges/THANK_YOU_BUG_WARN");
}

TEST_F(BugReportSenderTest, AfterASuccessTheCooldownRefusesUntilFifteenSecondsHavePassed) {
    Send("First");
    const float sentAt = system->lastUsedTime;
    // Send stops at the frame that handled the answer, and at least one frame passed after the
    // click. Equal times therefore mean that the cooldown counts from the success and not from the
    // click.
    EXPECT_EQ(sentAt, engine::Time::time());
    // 29 × 0.5 + 0.4 = 14.9 s, which leaves 0.1 s of the 15 and gives the remaining time in the
    // log line.
    headless.Step(29, 0.5f);
    headless.Step(1, 0.4f);
    field->SetText("Second");
    system->SendFromInput();
    EXPECT_FALSE(system->isSending);
    EXPECT_TRUE(
        headless.log().Contains(LogLevel::Warning, "[BugReportSystem] Cooldown active. Remaining: 0.1s"));
    EXPECT_EQ(LastNotice(), "WarningMesseges/TOO_MANY_REQUESTS_WARN");
    EXPECT_EQ(field->text(), "Second");  // a refused send keeps the message
    headless.Step(1, 0.1f);
    // Makes sure that rounding in the summed frame times has not left the wait just short of 15 s
    // before the next send is tried.
    ASSERT_GE(engine::Time::time() - sentAt, 15.0f);
    Send("Second");
    EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(BugReportSenderTest, ASendWhileOneIsInFlightIsRefused) {
    server.Route(kHook, Reply{204, "", "", 0.5, false});
    field->SetText("One");
    system->SendFromInput();
    EXPECT_TRUE(system->isSending);
    // An empty field turns the button off, so this also shows that the text is taken out at the
    // click and not when the answer comes.
    EXPECT_FALSE(send->interactable());  // the field was cleared
    // New text goes in while the first report is on its way, so the refusal comes from the running
    // send and not from an empty field.
    field->SetText("Two");
    system->SendFromInput();
    EXPECT_TRUE(
        headless.log().Contains(LogLevel::Warning, "[BugReportSystem] A bug report is already being sent."));
    EXPECT_EQ(LastNotice(), "WarningMesseges/TOO_MANY_REQUESTS_WARN");
    // This call is refused too, but isSending is still true from the first report, so the loop in
    // Send waits for that one to end.
    Send("Two");  // waits out the first: the second was never sent
    EXPECT_EQ(server.received().size(), 1u);
}

// The checks run before a request is made, so isSending stays false and the message stays in the
// field. A bad address is logged as an error, an empty message only as a warning.
TEST_F(BugReportSenderTest, ABadAddressOrAnEmptyMessageIsRefusedBeforeAnythingGoesOut) {
    struct Case {
        std::string url, message;
        LogLevel level;
        const char* line;
        const char* notice;
    };
    // An address of blanks counts as empty, and one without a scheme or a host as invalid. The
    // http and ftp addresses are well formed and fail only on the scheme. The last case has a good
    // address, so the blank message is what stops it.
    const Case cases[] = {
        {"", "Hello", LogLevel::Error, "[BugReportSystem] Webhook URL is empty.",
         "WarningMesseges/REQUEST_FAILED_WARN"},
        {"   ", "Hello", LogLevel::Error, "[BugReportSystem] Webhook URL is empty.",
         "WarningMesseges/REQUEST_FAILED_WARN"},
        {"not an address", "Hello", LogLevel::Error, "[BugReportSystem] Webhook URL is invalid.",
         "WarningMesseges/REQUEST_FAILED_WARN"},
        {"https://", "Hello", LogLevel::Error, "[BugReportSystem] Webhook URL is invalid.",
         "WarningMesseges/REQUEST_FAILED_WARN"},
        {"http://127.0.0.1/api/webhooks/1/x", "Hello", LogLevel::Error,
         "[BugReportSystem] Webhook URL must use HTTPS.", "WarningMesseges/REQUEST_FAILED_WARN"},
        {"ftp://example.org/x", "Hello", LogLevel::Error, "[BugReportSystem] Webhook URL must use HTTPS.",
         "WarningMesseges/REQUEST_FAILED_WARN"},
        {server.Url(kHook), " \n ", LogLevel::Warning, "[BugReportSystem] Input field is empty.",
         "WarningMesseges/EMPTY_INPUT_WARN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + "|" + c.message);
        system->SetWebhookURL(c.url);
        field->SetText(c.message);
        notices.clear();
        system->SendFromInput();
        EXPECT_FALSE(system->isSending);
        EXPECT_TRUE(headless.log().Contains(c.level, c.line));
        EXPECT_EQ(LastNotice(), c.notice);
        EXPECT_EQ(field->text(), c.message);
    }
    // Checked once after all cases, so a request from any of them would show up here.
    EXPECT_TRUE(server.received().empty());
}

// Blanks alone do not enable the button, which fits the refusal of a blank message when sending.
TEST_F(BugReportSenderTest, TheSendButtonWorksOnlyWithSomethingWritten) {
    EXPECT_FALSE(send->interactable());
    field->SetText("  ");
    EXPECT_FALSE(send->interactable());
    field->SetText("x");
    EXPECT_TRUE(send->interactable());
}

// Goes through three states in turn: no setting at all gives an empty address, a file alone is
// used, and a variable then wins while the file is still there. It has no fixture, so it sets up
// and takes back its own folder and variable.
TEST(BugReportWebhookSetting, TheEnvironmentComesBeforeTheDataFolderFile) {
    const auto dir = engine::TestTemp() / ("zv_hook_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::DataFolder::Override(dir);
    ::unsetenv(BugReportSystem::kWebhookEnvironmentVariable);
    EXPECT_EQ(BugReportSystem::ConfiguredWebhookURL(), "");
    // The blanks and the line break around the address must be trimmed, since a file edited by
    // hand often ends with a line break.
    engine::Files::WriteAtomic(dir / BugReportSystem::kWebhookFileName, "  https://example.org/hook \n");
    EXPECT_EQ(BugReportSystem::ConfiguredWebhookURL(), "https://example.org/hook");
    ::setenv(BugReportSystem::kWebhookEnvironmentVariable, "https://example.org/env", 1);
    EXPECT_EQ(BugReportSystem::ConfiguredWebhookURL(), "https://example.org/env");
    ::unsetenv(BugReportSystem::kWebhookEnvironmentVariable);
    // The checks above are EXPECT and not ASSERT, so this is reached even after a failed one and
    // later tests do not inherit the folder.
    engine::DataFolder::Override({});
}

}  // namespace
}  // namespace game
