/*
 * Builds the bug report form in the pause menu, the button that opens it, a notice on the canvas
 * and the cheat manager. Opening and cancelling just switch the form's object on and off, while
 * sending goes to the BugReportSystem on the form. That system reads the field and toggle wired to
 * it in Build and reports back by passing a text key to the notice.
 */
#include "game/scene/SupportToolsBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/day/GameManager.h"
#include "game/scene/SceneBuilder.h"
#include "game/services/BugReportSystem.h"
#include "game/services/CheatManager.h"
#include "game/services/PlayerNotice.h"

namespace game {

namespace {

TextStyle Caption(float size) {
    TextStyle style;
    style.size = size;
    style.bold = true;
    style.shadow = true;
    style.fitOneLine = true;
    style.color = SceneBuilder::kWhite;
    return style;
}

// Sounds the tap, then shows or hides the object.
std::function<void()> TapShow(engine::Object* object, bool show) {
    // The game manager is looked up at the tap, not at build time, so it may be created later;
    // without one the tap is silent but still works. The object is held by plain pointer and must
    // outlive the button.
    return [object, show] {
        if (GameManager* game = GameManager::Instance()) game->ButtonTapSFX();
        object->SetActive(show);
    };
}

// The box serves as both the background and the field's tap area, which is why it takes raycasts.
// The hint and the typed text share the same insets and alignment, so the hint stands where typing
// begins.
engine::InputField* MessageField(SceneBuilder& builder, engine::Object& parent) {
    engine::Image* box =
        builder.Tint("MessageField", &parent, Place::At({0.5f, 1}, {0.5f, 1}, {0, -150}, {700, 220}),
                     {1, 0.98f, 0.94f, 1});
    box->SetRaycastTarget(true);
    TextStyle typed;
    typed.size = 34;
    typed.horizontal = engine::HorizontalAlignment::Left;
    typed.vertical = engine::VerticalAlignment::Top;
    TextStyle hint = typed;
    hint.color = {0.55f, 0.45f, 0.38f, 1};
    engine::Object& object = box->gameObject();
    engine::Text* placeholder = builder.Term("Placeholder", &object, Place::Fill(20, 16, 20, 16),
                                             "BugReport/DescriptionPlaceholder", hint);
    engine::Text* text = builder.Label("Text", &object, Place::Fill(20, 16, 20, 16), "", typed);
    text->SetEnableWordWrapping(true);
    auto* field = object.AddComponent<engine::InputField>();
    field->SetTargetGraphic(box);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    // Enter starts a new line in this mode instead of submitting, so a report can have several
    // lines and is sent with the button.
    field->SetLineType(engine::InputField::LineType::MultiLineNewline);
    return field;
}

// It hangs on the canvas rather than on the form, so it can be seen after the form closes. The
// term given here is a starting value that fixes the look of the message until another key is
// shown.
PlayerNotice* Notice(SceneBuilder& builder, engine::Object& canvas) {
    engine::Image* back = builder.Picture(
        "Notice", &canvas, Place::At({0.5f, 1}, {0.5f, 1}, {0, -170}, {900, 110}), "ui/panel_dark");
    engine::Text* text = builder.Term("Message", &back->gameObject(), Place::Fill(30, 10, 30, 10),
                                      "WarningMesseges/THANK_YOU_BUG_WARN", Caption(38));
    auto* notice = back->gameObject().AddComponent<PlayerNotice>();
    notice->message = SceneBuilder::LocaliserOf(*text);
    back->gameObject().SetActive(false);
    return notice;
}

}  // namespace

// Both pause objects and the canvas are references and must exist already. The form covers the
// whole pause menu, while its button sits in the corner of the pause panel.
SupportToolsBuilder::Objects SupportToolsBuilder::Build(SceneBuilder& builder, engine::Object& canvas,
                                                        engine::Object& pauseMenu,
                                                        engine::Object& pausePanel) {
    Objects out;
    out.form = builder.Node("BugReportForm", &pauseMenu, Place::Fill());
    out.bugButton = builder.Button("BugReportButton", &pausePanel, Place::At({0, 1}, {28, -28}, {92, 92}),
                                   "ui/button_bug", TapShow(out.form, true));

    // Takes the taps beside the panel, so the pause menu cannot be used through the open form.
    builder.Tint("Dim", out.form, Place::Fill(), {0.1f, 0.06f, 0.03f, 0.5f})->SetRaycastTarget(true);
    engine::Object* panel =
        &builder.Picture("Panel", out.form, Place::At({0.5f, 0.5f}, {0, -50}, {820, 720}), "ui/panel")
             ->gameObject();
    // The ribbon is centred 20 below the panel's top edge and is 120 high, so it rises 40 above
    // the edge and covers the first 80 units inside. The message field starts at 150, clear of it.
    engine::Image* ribbon = builder.Picture(
        "Ribbon", panel, Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -20}, {560, 120}), "ui/panel_dark");
    builder.Term("Title", &ribbon->gameObject(), Place::Fill(30, 12, 30, 8), "BugReport/Title", Caption(52));
    out.messageField = MessageField(builder, *panel);

    TextStyle row;
    row.size = 36;
    row.horizontal = engine::HorizontalAlignment::Left;
    // The label and the switch share the height -432. The message field ends at 150 + 220 = 370
    // and the 72-high switch begins at 396, which leaves 26 between them.
    builder.Term("AttachSaveLabel", panel, Place::At({0, 1}, {0, 0.5f}, {70, -432}, {480, 70}),
                 "BugReport/AttachSave", row);
    out.attachToggle =
        builder.Switch("AttachSaveToggle", panel, Place::At({1, 1}, {1, 0.5f}, {-70, -432}, {128, 72}),
                       "ui/toggle_off", "ui/toggle_on");

    out.bugReports = out.form->AddComponent<BugReportSystem>();
    // Copied to a local so that the send button captures the pointer by value; out does not
    // survive this function.
    BugReportSystem* reports = out.bugReports;
    out.sendButton = builder.Button(
        "SendButton", panel, Place::At({0.5f, 0}, {170, 80}, {300, 96}), "ui/button_primary",
        [reports] { reports->SendFromInput(); }, "BugReport/Send", Caption(40));
    builder.Button("CancelButton", panel, Place::At({0.5f, 0}, {-170, 80}, {300, 96}), "ui/button_secondary",
                   TapShow(out.form, false), "BugReport/Cancel", Caption(40));
    // Wired after the button exists, which is in time because its lambda runs on a tap, not during
    // the build.
    reports->inputField = out.messageField;
    reports->attachSaveToggle = out.attachToggle;
    reports->sendButton = out.sendButton;
    out.form->SetActive(false);

    out.notice = Notice(builder, canvas);
    // A handle is captured instead of the raw pointer and tested on each call, so a key that
    // arrives when the notice is gone is dropped.
    engine::Handle<PlayerNotice> notice(out.notice);
    reports->notifier = [notice](const std::string& key) {
        if (notice) notice->Show(key);
    };
    // The cheat manager gets an object without a parent, so hiding the form or the pause menu does
    // not switch it off.
    out.cheats = engine::Object::Create("CheatManager")->AddComponent<CheatManager>();
    return out;
}

}  // namespace game
