/*
 * Turns what the player typed into a report and posts it to a Discord webhook, with the save file
 * attached if the toggle is on. Start finds the webhook address and connects the form.
 * SendFromInput then checks, builds the payload, clears the field and posts; the reply comes back
 * through OnRequestDone, MapResponse and HandleResult. isSending blocks a second send while one
 * runs, and sentText_ holds the cleared text until the send succeeds or RestoreTypedText puts it
 * back.
 */
#include "game/services/BugReportSystem.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonWriter.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Text.h"
#include "engine/platform/UtcClock.h"
#include "engine/services/http/HttpClient.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/foundation/save/DataManager.h"

namespace game {

namespace {

constexpr const char* kPrefix = "[BugReportSystem] ";
// Discord shows text between these marks as a code block, so formatting characters in a system
// value appear as they are.
constexpr const char* kFence = "```";
// Longer than any webhook address; a bigger file is not an address.
constexpr size_t kMaxWebhookFileBytes = 4096;

// Matches ASCII blanks only. Bytes of multi-byte UTF-8 characters are 0x80 or higher and never
// match, so trimming cannot cut a character in half.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Text made up of blanks alone gives an empty string, since the two ends meet.
std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Empty text counts as blank too, because all_of is true for an empty range.
bool IsNullOrWhiteSpace(const std::string& text) {
    return std::all_of(text.begin(), text.end(), IsBlank);
}

// Decoding turns every broken byte into U+FFFD, so the result is always valid UTF-8.
std::string ValidUtf8(const std::string& text) {
    return engine::Utf8::Encode(engine::Utf8::Decode(text));
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty: it would match at every
    // position and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// "yyyy-MM-ddTHH:mm:ss.fffZ" of the current UTC time.
std::string UtcTimestamp() {
    using namespace std::chrono;
    // There are 10,000 ticks to a millisecond, so 25,000 ticks past the epoch become 2 ms, with
    // the rest cut off.
    const int64_t ms = (engine::UtcClock::NowTicks() - engine::UtcClock::kUnixEpochTicks) / 10'000;
    const sys_time<milliseconds> at{milliseconds{ms}};
    // Rounding down to the day splits the instant in two: the day gives the date, and what is left
    // over gives the time of day.
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{at - day};
    // The usual result has 24 characters, and snprintf never writes past the buffer.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buffer;
}

uint64_t FreshSeed() {
    std::random_device device;
    // Joins two 32-bit draws into one 64-bit seed, the first operand in the upper half.
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

BugReportSystem::DiscordEmbedField Field(const char* name, const std::string& value) {
    return {name, kFence + value + kFence, false};
}

// An absolute address: a scheme, "://", a host, and nothing blank or unprintable anywhere.
bool IsAbsoluteUri(const std::string& url, std::string& scheme) {
    const size_t colon = url.find("://");
    // Position 0 would mean an empty scheme, which also makes reading scheme[0] below valid.
    if (colon == std::string::npos || colon == 0) return false;
    // The caller gets the scheme in its original case. It may be filled in even when a later test
    // fails, so it counts only if the result is true.
    scheme = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    for (char c : url) {
        // Turns away control characters, line breaks and spaces; bytes above 0x7f pass.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    }
    const size_t hostStart = colon + 3;
    const size_t hostEnd = url.find_first_of("/?#", hostStart);
    return (hostEnd == std::string::npos ? url.size() : hostEnd) > hostStart;
}

}  // namespace

// A value outside the enumeration gives nullptr. The switch has no default, so a compiler can warn
// when a new member has no name here.
const char* EnumMemberName(BugReportResult value) {
    switch (value) {
        case BugReportResult::Success:
            return "Success";
        case BugReportResult::RateLimited:
            return "RateLimited";
        case BugReportResult::BadPayload:
            return "BadPayload";
        case BugReportResult::AuthOrNotFound:
            return "AuthOrNotFound";
        case BugReportResult::NoConnection:
            return "NoConnection";
        case BugReportResult::NetworkError:
            return "NetworkError";
    }
    return nullptr;
}

BugReportSystem::BugReportSystem() = default;
BugReportSystem::~BugReportSystem() = default;

// ---------------------------------------------------------------- payload

std::string BugReportSystem::SanitizeUserMessage(const std::string& message) {
    if (message.empty()) return {};
    // The pair "\r\n" must be replaced first; otherwise its "\r" would become a line break of its
    // own and double it. "a\r\nb\rc" becomes "a\nb\nc".
    std::string text = ReplaceAll(ReplaceAll(ValidUtf8(message), "\r\n", "\n"), "\r", "\n");
    return Trim(text);
}

std::string BugReportSystem::GenerateBugReportId() {
    engine::RandomSource random(FreshSeed());
    std::string id;
    // Sixteen random decimal digits, leading zeros included. This relies on Range leaving out its
    // upper bound, because '0' + 10 would be a colon.
    for (int i = 0; i < 16; ++i) id += static_cast<char>('0' + random.Range(0, 10));
    return id;
}

std::string BugReportSystem::SafeText(const std::string& value) {
    // Keeps a missing system value from leaving its field blank.
    if (IsNullOrWhiteSpace(value)) return "Unknown";
    return Trim(ValidUtf8(value));
}

// Makes one message with two embeds, the player's text first and the system details second. The
// system details are read anew for each report.
std::string BugReportSystem::BuildEmbedJson(const std::string& playerMessage) const {
    const std::string description = SanitizeUserMessage(playerMessage);
    const std::string id = GenerateBugReportId();
    const std::string timestamp = UtcTimestamp();

    BugReportEmbed report{"\U0001F41B Bug Report #" + id, description};
    const engine::SystemInfoData system = engine::Platform::Current().SystemInfo();
    SystemInfoEmbed info;
    info.title = "\U0001F4BB System Info";
    info.fields = {
        Field("Version", SafeText(engine::AppInfo::Version())),
        Field("OS", SafeText(system.operatingSystem)),
        Field("CPU", SafeText(system.processor)),
        Field("RAM", std::to_string(system.memoryMB) + " MB"),
        Field("GPU", SafeText(system.graphicsDevice)),
    };
    info.footer.text = "Zimbrel Vrel";
    info.timestamp = timestamp;

    // Each embed gets its own writer, and the two results are joined by hand into the "embeds"
    // array.
    engine::JsonWriter reportJson;
    reportJson.Value(report);
    engine::JsonWriter infoJson;
    infoJson.Value(info);
    return "{\"embeds\":[" + reportJson.text() + "," + infoJson.text() + "]}";
}

// Lays out a form with two parts, the JSON and then the file, separated by a boundary that the
// content type announces.
BugReportSystem::MultipartBody BugReportSystem::BuildMultipartBody(const std::string& jsonPayload,
                                                                   const std::vector<uint8_t>& fileBytes,
                                                                   const std::string& fileName) {
    engine::RandomSource random(FreshSeed());
    // The boundary must not occur inside either part. Nothing checks this; a fresh GUID, with its
    // dashes removed, makes a chance match practically impossible.
    const std::string boundary = "----DiscordFormBoundary" + ReplaceAll(random.NewGuid(), "-", "");
    MultipartBody body;
    body.contentType = "multipart/form-data; boundary=" + boundary;
    auto append = [&body](const std::string& text) {
        body.bytes.insert(body.bytes.end(), text.begin(), text.end());
    };
    // The empty line after the headers marks where a part's content begins; without it the content
    // would be read as more headers.
    append("--" + boundary + "\r\nContent-Disposition: form-data; name=\"payload_json\"\r\n" +
           "Content-Type: application/json\r\n\r\n" + jsonPayload + "\r\n");
    append("--" + boundary + "\r\nContent-Disposition: form-data; name=\"files[0]\"; filename=\"" + fileName +
           "\"\r\nContent-Type: application/octet-stream\r\n\r\n");
    // The file goes in byte for byte, without any text encoding, so zero bytes and binary data
    // survive.
    body.bytes.insert(body.bytes.end(), fileBytes.begin(), fileBytes.end());
    // The two dashes after the boundary mark the end of the whole form.
    append("\r\n--" + boundary + "--\r\n");
    return body;
}

// ---------------------------------------------------------------- the form

std::string BugReportSystem::ConfiguredWebhookURL() {
    if (const char* fromEnvironment = std::getenv(kWebhookEnvironmentVariable)) {
        // The environment variable wins over the file, but a blank one is treated as not set and
        // the file is tried.
        if (!IsNullOrWhiteSpace(fromEnvironment)) return Trim(fromEnvironment);
    }
    const std::filesystem::path file = engine::DataFolder::File(kWebhookFileName);
    // A missing file is an ordinary case and passes without a log line. The address then stays
    // empty, and ValidateReferences stops each attempt to send.
    if (!engine::Files::Exists(file)) return {};
    std::optional<std::string> text = engine::Files::ReadText(file);
    if (!text || text->size() > kMaxWebhookFileBytes) {
        engine::Log::Warning(std::string(kPrefix) + "The webhook file " + kWebhookFileName +
                             " could not be read or is too long; bug reports stay off.");
        return {};
    }
    return Trim(*text);
}

void BugReportSystem::Start() {
    // An address that is already set takes precedence over the environment and the file.
    if (IsNullOrWhiteSpace(webhookURL)) webhookURL = ConfiguredWebhookURL();
    engine::InputField* field = inputField.Get();
    if (field) field->SetCharacterLimit(maxDiscordMessageLength);
    // Attaching is on until the player switches it off, since the default is 1. A stored value
    // other than 1 counts as off.
    attachSaveFile =
        engine::Preferences::GetInt(BuildEnvironmentInfo::PreferenceKey("AttachSaveFile_"), 1) == 1;
    if (engine::Toggle* toggle = attachSaveToggle.Get()) {
        // Set without a notification, so showing the stored choice is not taken for a change by
        // the player.
        toggle->SetIsOnWithoutNotify(attachSaveFile);
        toggle->onValueChanged().AddListener([this](bool isOn) { OnAttachSaveToggleChanged(isOn); }, this);
    }
    // Off until OnInputValueChanged sees text that is not blank.
    if (engine::Button* button = sendButton.Get()) button->SetInteractable(false);
    if (field) {
        field->onValueChanged().AddListener([this](const std::string& text) { OnInputValueChanged(text); },
                                            this);
    }
}

void BugReportSystem::OnDestroy() {
    call_.reset();  // aborts a request still running and waits for its thread
}

void BugReportSystem::OnAttachSaveToggleChanged(bool isOn) {
    attachSaveFile = isOn;
    // Written at once, so the choice is kept even if the game ends without an orderly shutdown.
    engine::Preferences::SetInt(BuildEnvironmentInfo::PreferenceKey("AttachSaveFile_"), isOn ? 1 : 0);
    engine::Preferences::Save();
}

void BugReportSystem::OnInputValueChanged(const std::string& text) {
    if (engine::Button* button = sendButton.Get()) button->SetInteractable(!IsNullOrWhiteSpace(text));
}

void BugReportSystem::SendFromInput() {
    // Order matters: a running send or the cooldown refuses before the address is examined, and
    // ValidateReferences guarantees that the field dereferenced next exists.
    if (!CanSendNow() || !ValidateReferences()) return;
    engine::InputField& field = *inputField.Get();
    const std::string text = field.text();
    if (IsNullOrWhiteSpace(text)) {
        engine::Log::Warning(std::string(kPrefix) + "Input field is empty.");
        NotifyUser("WarningMesseges/EMPTY_INPUT_WARN");
        return;
    }
    try {
        // Empty means there is no attachment. A save file of zero bytes still gives a value and is
        // attached.
        std::optional<std::vector<uint8_t>> bytes;
        std::string fileName;
        if (attachSaveFile) {
            const std::filesystem::path path = DataManager::SaveFilePath();
            if (engine::Files::Exists(path)) bytes = engine::Files::ReadBytes(path);
            if (bytes) {
                // Only the file's name is sent, not the folders leading to it.
                fileName = path.filename().string();
            } else if (verboseLogging) {
                engine::Log::Warning(std::string(kPrefix) +
                                     "Save file not found; sending without attachment.");
            }
        }
        // Built before the field is cleared, so an exception up to here leaves the player's text
        // where it is.
        const std::string payload = BuildEmbedJson(text);
        // Must be stored before the field is cleared, because it is what RestoreTypedText puts
        // back.
        sentText_ = text;
        field.SetText("");
        // The pointer refers to a local variable, which works because the bytes are copied into
        // the request body before the call returns.
        SendBugReportAsync(payload, bytes ? &*bytes : nullptr, fileName);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(kPrefix) + "Sending failed: " + error.what());
        // The exception may come after isSending was set; left true, it would refuse every later
        // report.
        isSending = false;
        call_.reset();
        RestoreTypedText();
    }
}

bool BugReportSystem::CanSendNow() {
    if (isSending) {
        if (verboseLogging)
            engine::Log::Warning(std::string(kPrefix) + "A bug report is already being sent.");
        NotifyUser("WarningMesseges/TOO_MANY_REQUESTS_WARN");
        return false;
    }
    const float elapsed = engine::Time::time() - lastUsedTime;
    // With a cooldown of 60 s and a last success at 100 s, a try at 130 s is refused with 30.0 s
    // remaining and one at 160 s passes. Only a success sets lastUsedTime, so a failed report may
    // be tried again at once.
    if (cooldownSeconds > elapsed) {
        if (verboseLogging) {
            engine::Log::Warning(engine::Format("[BugReportSystem] Cooldown active. Remaining: {0:F1}s",
                                                cooldownSeconds - elapsed));
        }
        NotifyUser("WarningMesseges/TOO_MANY_REQUESTS_WARN");
        return false;
    }
    return true;
}

bool BugReportSystem::ValidateReferences() {
    // A missing field is logged but not shown to the player, unlike the address problems below.
    if (!inputField) {
        engine::Log::Error(std::string(kPrefix) + "The form's text-input field reference is missing.");
        return false;
    }
    const char* problem = nullptr;
    std::string scheme;
    if (IsNullOrWhiteSpace(webhookURL)) {
        problem = "Webhook URL is empty.";
    } else if (!IsAbsoluteUri(webhookURL, scheme)) {
        problem = "Webhook URL is invalid.";
    } else {
        std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (scheme != "https") problem = "Webhook URL must use HTTPS.";
    }
    if (problem == nullptr) return true;
    engine::Log::Error(std::string(kPrefix) + problem);
    NotifyUser("WarningMesseges/REQUEST_FAILED_WARN");
    return false;
}

void BugReportSystem::NotifyUser(const std::string& key) {
    // Without a notifier the key goes to the log alone, so the notice still leaves a trace.
    if (!notifier) {
        engine::Log::Warning(std::string(kPrefix) + "User notifier not wired. Pending message: " + key);
        return;
    }
    engine::Log::Warning(std::string(kPrefix) + "Notice shown: " + key);
    notifier(key);
}

// Expects CanSendNow and ValidateReferences to have passed. A null pointer sends the JSON as the
// whole body; otherwise JSON and file go together as a multipart form.
void BugReportSystem::SendBugReportAsync(const std::string& payload, const std::vector<uint8_t>* bytes,
                                         const std::string& fileName) {
    isSending = true;
    engine::HttpRequest request;
    std::string contentType = "application/json";
    if (bytes) {
        MultipartBody body = BuildMultipartBody(payload, *bytes, fileName);
        request.body = std::move(body.bytes);
        // The content type has to come from the same MultipartBody as the bytes, since it names
        // the boundary used in them.
        contentType = std::move(body.contentType);
    } else {
        request.body.assign(payload.begin(), payload.end());
    }
    request.method = "POST";
    request.url = Trim(webhookURL);
    request.timeoutSeconds = kRequestTimeoutSeconds;
    request.redirectLimit = kRedirectLimit;
    // The reply's text is used for logging alone, so a small part of it is enough.
    request.maxResponseBytes = kLoggedResponseBytes;
    request.headers.emplace_back("Content-Type", contentType);
    if (verboseLogging) {
        engine::Log::Info(std::string(kPrefix) + "Sending bug report...");
        // Counted in UTF-16 units, so it can differ from the number of bytes sent: a bug emoji
        // counts as 2 here but takes 4 bytes.
        engine::Log::Info(
            engine::Format("[BugReportSystem] Payload length: {0}", engine::Utf8::Utf16Length(payload)));
        engine::Log::Info(
            engine::Format("[BugReportSystem] Webhook assigned: {0}", !IsNullOrWhiteSpace(webhookURL)));
        engine::Log::Info(std::string(kPrefix) +
                          "Platform: " + engine::Platform::Current().OperatingSystemName());
        engine::Log::Info(engine::Format("[BugReportSystem] Save file attached: {0}", bytes != nullptr));
    }
    // If the form is gone when the reply arrives, the handle is empty and the reply is dropped.
    engine::Handle<BugReportSystem> self(this);
    call_ = engine::HttpClient::Send(std::move(request), [self](const engine::HttpResponse& response) {
        if (self) self->OnRequestDone(response);
    });
}

void BugReportSystem::OnRequestDone(const engine::HttpResponse& response) {
    // Failure is the starting value, so an exception while logging or mapping still reaches
    // HandleResult and the player's text comes back.
    BugReportResult result = BugReportResult::NetworkError;
    try {
        if (verboseLogging) {
            engine::Log::Info(
                engine::Format("[BugReportSystem] HTTP Response Code: {0}", response.statusCode));
            engine::Log::Info(engine::Format("[BugReportSystem] Request Result: {0}", response.result));
            engine::Log::Info(std::string(kPrefix) + "Response Body: " + ValidUtf8(response.text));
        }
        result = MapResponse(response);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(kPrefix) + "Sending failed: " + error.what());
    }
    call_.reset();
    // Released before the result is handled, so the form is no longer marked as busy when the
    // player sees the notice.
    isSending = false;
    HandleResult(result);
}

BugReportResult BugReportSystem::MapResponse(const engine::HttpResponse& response) {
    using engine::HttpTransportResult;
    const long code = response.statusCode;
    // Both the status and the transfer must be good: 204 with a completed transfer is a success,
    // while 200 with a broken one falls through to the error cases.
    if (code >= 200 && code <= 299 && response.result == HttpTransportResult::Success) {
        return BugReportResult::Success;
    }
    engine::Log::Error(std::string(kPrefix) + "Failed to send bug report. " +
                       engine::Format("Result: {0}, ", response.result) +
                       engine::Format("HTTP: {0}, ", code) + "Error: " + response.error +
                       ", Response: " + ValidUtf8(response.text));
    // Tested ahead of the status codes, because a connection that failed has no meaningful one. A
    // status without a case of its own, such as 500, ends as NetworkError.
    if (response.result == HttpTransportResult::ConnectionError) return BugReportResult::NoConnection;
    if (code == 400) return BugReportResult::BadPayload;
    if (code == 401 || code == 403 || code == 404) return BugReportResult::AuthOrNotFound;
    if (code == 429) return BugReportResult::RateLimited;
    return BugReportResult::NetworkError;
}

// Success starts the cooldown, drops the kept text and returns. The other results break out of the
// switch, so the text is restored after the notice.
void BugReportSystem::HandleResult(BugReportResult result) {
    const std::string prefix = kPrefix;
    switch (result) {
        case BugReportResult::Success:
            engine::Log::Info(prefix + "Bug report sent successfully.");
            NotifyUser("WarningMesseges/THANK_YOU_BUG_WARN");
            lastUsedTime = engine::Time::time();
            sentText_.clear();
            return;
        case BugReportResult::RateLimited:
            engine::Log::Warning(prefix + "Discord rate limit hit.");
            NotifyUser("WarningMesseges/TOO_MANY_REQUESTS_WARN");
            break;
        case BugReportResult::BadPayload:
            engine::Log::Warning(prefix + "Discord rejected the payload as bad request.");
            NotifyUser("WarningMesseges/REQUEST_FAILED_WARN");
            break;
        case BugReportResult::AuthOrNotFound:
            engine::Log::Warning(prefix + "Webhook URL is invalid, inaccessible, or deleted.");
            NotifyUser("WarningMesseges/REQUEST_FAILED_WARN");
            break;
        case BugReportResult::NoConnection:
            engine::Log::Warning(prefix + "No internet connection.");
            NotifyUser("WarningMesseges/NO_CONNECTION_WARN");
            break;
        // Adds no log line of its own, since the cause was logged where this result arose.
        case BugReportResult::NetworkError:
            NotifyUser("WarningMesseges/REQUEST_FAILED_WARN");
            break;
    }
    RestoreTypedText();
}

// The field was cleared for the send; what the player wrote comes back ahead of anything typed since.
void BugReportSystem::RestoreTypedText() {
    engine::InputField* field = inputField.Get();
    // With the field gone the kept text is left alone. It is empty if nothing was cleared for a
    // send.
    if (field == nullptr || sentText_.empty()) return;
    const std::string typedSince = field->text();
    // If "Crash" was sent and "Also" typed meanwhile, the field then holds "Crash", a line break
    // and "Also".
    field->SetText(typedSince.empty() ? sentText_ : sentText_ + "\n" + typedSince);
    // Cleared so that a second call cannot insert the same text again.
    sentText_.clear();
}

}  // namespace game
