#pragma once
// The bug-report form: the player's message, the attach-save choice and the send button. It remembers the
// attach choice in the preferences, refuses a send while one is in flight or during the cooldown after a
// successful one, checks the webhook address (https only, never written to the log), posts the report
// (two message embeds, with the save file as a multipart body when chosen) and turns the answer into a
// result with its log line and a notice for the player. The address is a secret: it comes from the
// environment or the data folder at start (or SetWebhookURL), never from the source. A failed send puts
// the typed text back into the field.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class HttpCall;
class InputField;
class Toggle;
struct HttpResponse;
}  // namespace engine

namespace game {

enum class BugReportResult : int32_t {
    Success = 0,
    RateLimited = 1,
    BadPayload = 2,
    AuthOrNotFound = 3,
    NoConnection = 4,
    NetworkError = 5,
};

const char* EnumMemberName(BugReportResult value);

class BugReportSystem : public engine::Component {
public:
    struct BugReportEmbed {
        std::string title;
        std::string description;
        template <class V>
        void Fields(V& v) {
            v("title", title);
            v("description", description);
        }
    };
    struct DiscordEmbedField {
        std::string name;
        std::string value;
        bool inline_ = false;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("value", value);
            v("inline", inline_);
        }
    };
    struct DiscordEmbedFooter {
        std::string text;
        template <class V>
        void Fields(V& v) {
            v("text", text);
        }
    };
    struct SystemInfoEmbed {
        std::string title;
        std::vector<DiscordEmbedField> fields;
        DiscordEmbedFooter footer;
        std::string timestamp;
        template <class V>
        void Fields(V& v) {
            v("title", title);
            v("fields", fields);
            v("footer", footer);
            v("timestamp", timestamp);
        }
    };
    struct MultipartBody {
        std::vector<uint8_t> bytes;
        std::string contentType;
    };

    // Where the address is read from at start: this environment variable, else this file in the data folder.
    static constexpr const char* kWebhookEnvironmentVariable = "ZV_BUG_REPORT_WEBHOOK";
    static constexpr const char* kWebhookFileName = "bug_report_webhook.txt";
    static constexpr int kRequestTimeoutSeconds = 20;
    static constexpr int kRedirectLimit = 2;
    // The answer's text is logged at most this long.
    static constexpr size_t kLoggedResponseBytes = 2000;

    // ---- settings of the form ----
    std::string webhookURL;
    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Toggle> attachSaveToggle;
    engine::Handle<engine::Button> sendButton;
    float cooldownSeconds = 15;
    int maxDiscordMessageLength = 3500;
    bool attachSaveFile = true;
    bool verboseLogging = true;
    float lastUsedTime = -std::numeric_limits<float>::infinity();
    bool isSending = false;

    // Shows a notice key to the player; without one the key only reaches the log.
    std::function<void(const std::string&)> notifier;

    // The send button.
    void SendFromInput();
    void SetWebhookURL(std::string url) { webhookURL = std::move(url); }

    // The JSON payload of a report of this message.
    std::string BuildEmbedJson(const std::string& playerMessage) const;
    static MultipartBody BuildMultipartBody(const std::string& jsonPayload,
                                            const std::vector<uint8_t>& fileBytes,
                                            const std::string& fileName);
    // Line breaks made LF, trimmed; invalid UTF-8 replaced.
    static std::string SanitizeUserMessage(const std::string& message);
    static std::string GenerateBugReportId();
    // "Unknown" for a blank value, else the value trimmed; invalid UTF-8 replaced.
    static std::string SafeText(const std::string& value);
    // The address from the environment variable, else the data folder's file; empty when neither has one.
    static std::string ConfiguredWebhookURL();

    BugReportSystem();
    ~BugReportSystem() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAttachSaveToggleChanged(bool isOn);
    void OnInputValueChanged(const std::string& text);
    bool CanSendNow();
    bool ValidateReferences();
    void NotifyUser(const std::string& key);
    void SendBugReportAsync(const std::string& payload, const std::vector<uint8_t>* bytes,
                            const std::string& fileName);
    void OnRequestDone(const engine::HttpResponse& response);
    BugReportResult MapResponse(const engine::HttpResponse& response);
    void HandleResult(BugReportResult result);
    void RestoreTypedText();

    std::unique_ptr<engine::HttpCall> call_;
    std::string sentText_;  // what the field held when the send went out
};

}  // namespace game
