/*
 * Assembles the settings screen as a tree of UI objects under the given canvas. Build lays a
 * dimmed backdrop, puts a card on it and fills the card from the top down; the helpers share one
 * column width and one row step, so their offsets agree. Objects that the game needs later are
 * written into GameManager's fields, and taps travel the other way, as member pointers handed to
 * GameManager::Call. The language list has to be built before the row that opens it.
 */
#include "layout/panels/SettingsPanel.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/panels/LanguagePanel.h"
#include "layout/panels/PanelPopIn.h"
#include "layout/panels/SettingsSwitch.h"
#include "layout/panels/TrackButtons.h"
#include "layout/panels/VersionLabel.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.45f};
// 940 - 2 * 64 = 812, which leaves 64 free on either side of the centred rows.
constexpr float kInner = SettingsPanel::kCardWidth - 2 * 64;  // the rows' width
constexpr float kRowsTop = -300;
constexpr float kRowStep = SettingsSwitch::kHeight + 8;

void Call(void (GameManager::*handler)()) {
    GameManager::Call(handler);
}

// A tap that is not meant for anything on the card still reaches nothing behind it.
Button* SwallowTaps(GameObject* o) {
    // The button takes the tap even when no listener is added. Scale 1 and a pressed colour equal
    // to the normal one keep it from looking like a control.
    auto* b = o->AddComponent<Button>();
    b->pressedScale = 1;
    b->colors.pressed = b->colors.normal;
    return b;
}

void Heading(GameObject* card) {
    Icon* badge = Ui::Icon(card, "Icon", "settings", 100, Theme::Accent);
    Ui::Pin(Ui::Rt(badge->gameObject()), TextAnchor::UpperCenter, {0, -56}, {140, 140});
    Text* title = Ui::Label(card, "Title", "Settings", Theme::TitleSize, Theme::Ink);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -196}, {800, 90});
}

void Divider(GameObject* card, float y) {
    Image* line = Ui::Panel(card, "Divider", Theme::Divider);
    line->raycastTarget = false;
    Ui::Pin(Ui::Rt(line->gameObject()), TextAnchor::UpperCenter, {0, y}, {kInner, 3});
}

void Switches(GameObject* card, GameManager& gm, GameObject* languages) {
    // Ties a handler to the two manager fields that its switch fills. They are member pointers, so
    // one loop can wire all four settings.
    struct Row {
        const char* name;
        const char* icon;
        const char* label;
        void (GameManager::*handler)();
        ObjRef GameManager::*on;
        ObjRef GameManager::*off;
    };
    const Row rows[] = {
        {"MusicToggle", "music_note", "Music", &GameManager::btnMusic, &GameManager::MusicOn,
         &GameManager::MusicOff},
        {"SfxToggle", "volume_up", "Sound effects", &GameManager::btnSFX, &GameManager::SfxOn,
         &GameManager::SfxOff},
        {"VibrationToggle", "vibration", "Vibration", &GameManager::btnVibration,
         &GameManager::VibOn, &GameManager::VibOff},
        {"EffectsToggle", "auto_awesome", "Effects", &GameManager::btnEffects,
         &GameManager::EffectsOn, &GameManager::EffectsOff},
    };
    // Offsets run down from the card's top: the switches land at -300, -440, -580 and -720, the
    // language row at -860 and the divider at -1008.
    float y = kRowsTop;
    for (const Row& r : rows) {
        // Copied out of the table for the lambda, because the table is a local array and is gone
        // by the time a tap comes.
        auto handler = r.handler;
        SettingsSwitch::Parts p = SettingsSwitch::Build(card, r.name, r.icon, r.label, kInner,
                                                        [handler] { Call(handler); });
        Ui::Pin(Ui::Rt(p.row), TextAnchor::UpperCenter, {0, y}, {kInner, SettingsSwitch::kHeight});
        gm.*r.on = p.on;
        gm.*r.off = p.off;
        y -= kRowStep;
    }
    GameObject* language = LanguagePanel::BuildRow(card, kInner, languages);
    Ui::Pin(Ui::Rt(language), TextAnchor::UpperCenter, {0, y}, {kInner, SettingsSwitch::kHeight});
    y -= kRowStep;
    Divider(card, y - 8);
}

void Tracks(GameObject* card, GameManager& gm) {
    // The 5 counts four switches and the language row, so it must follow any change to the rows:
    // -300 - 5 * 140 - 40 = -1040, which is 32 below the divider's offset.
    const float top = kRowsTop - 5 * kRowStep - 40;  // below the switches and the language
    Text* heading = Ui::Label(card, "MusicHeading", "Background music", Theme::CaptionSize,
                              Theme::InkSoft, TextAnchor::MiddleLeft);
    heading->bold = true;
    Ui::Pin(Ui::Rt(heading->gameObject()), TextAnchor::UpperCenter, {0, top}, {kInner, 60});
    GameObject* list = TrackButtons::Build(card, gm, kInner);
    RectTransform* rt = Ui::Rt(list);
    // Hands back the size that TrackButtons::Build worked out from the number of tracks, so that
    // pinning only places the list.
    Ui::Pin(rt, TextAnchor::UpperCenter, {0, top - 76}, rt->sizeDelta);
}

}  // namespace

GameObject* SettingsPanel::Build(GameObject* canvas, GameManager& manager) {
    GameObject* panel = Ui::Panel(canvas, "SettingsPanel", kDim)->gameObject();
    auto close = [] { Call(&GameManager::btnSettings); };
    Button* backdrop = SwallowTaps(panel);
    backdrop->onClick.AddListener(close);

    RoundedPanel* card = Ui::Card(panel, "Card", {kCardWidth, kCardHeight});
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    GameObject* c = card->gameObject();
    SwallowTaps(c);
    Heading(c);
    // The language list is the canvas's next child, so it is drawn over the settings.
    GameObject* languages = LanguagePanel::BuildList(canvas);
    Switches(c, manager, languages);
    Tracks(c, manager);

    Button* ok = Ui::Button(c, "CloseButton", "Close");
    Ui::Pin(Ui::Rt(ok->gameObject()), TextAnchor::LowerCenter, {0, 72}, {480, Theme::ButtonHeight});
    ok->onClick.AddListener(close);
    manager.versionText = VersionLabel::Build(c);

    c->AddComponent<PanelPopIn>();
    panel->AddComponent<ModalPanel>();
    panel->SetActive(false);
    manager.SettingsPanel = panel;
    return panel;
}

}  // namespace tv
