/*
 * Builds a column of track buttons, one for each entry the manager's BGMusics holds at that
 * moment, and stores the container on the manager. Each button is a rounded face with a hidden
 * marker, an icon, a title and a mood laid over it, and a tap passes the button's index to
 * SelectMusic. Titles come from a fixed table matched by position, so the table and BGMusics must
 * keep the same order.
 */
#include "layout/panels/TrackButtons.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

struct Title {
    const char* name;
    const char* mood;
};
// In the order of the synthesised tracks (music_1, music_2, music_3).
constexpr std::array<Title, 3> kTitles{{
    {"Morning", "Warm and easy"},
    {"Dusk", "Slow and dreamy"},
    {"Meadow", "Light and playful"},
}};

constexpr float kRadius = 28;

// Fills its parent, and shares kRadius with the button's own face, so the tint covers that face
// exactly.
RoundedPanel* Face(GameObject* parent, std::string_view name, Color color) {
    RectTransform* rt = Ui::Object(parent, name);
    Ui::Stretch(rt);
    auto* face = rt->gameObject()->AddComponent<RoundedPanel>();
    face->radius = kRadius;
    face->color = color;
    face->raycastTarget = false;
    return face;
}

// The marker: drawn first, so the tint lies under the title.
void BuildMarker(GameObject* button) {
    GameObject* active = Face(button, "Active", Theme::AccentSoft)->gameObject();
    Icon* check = Ui::Icon(active, "Check", "check_circle", 56, Theme::Accent);
    check->raycastTarget = false;
    Ui::Pin(Ui::Rt(check->gameObject()), TextAnchor::MiddleRight, {-28, 0}, {72, 72});
    active->SetActive(false);
}

GameObject* BuildButton(GameObject* container, int index, float width) {
    // Indexes 0 to 2 have a title in the table. A fourth track would still get a working button,
    // under the plain name "Track".
    const Title title =
        size_t(index) < kTitles.size() ? kTitles[size_t(index)] : Title{"Track", ""};
    RectTransform* rt = Ui::Object(container, "Track" + std::to_string(index + 1), {width, 0});
    // Stretched across the container and hung from its top, 112 + 16 = 128 apart: the offsets are
    // 0, -128 and -256.
    Ui::Anchor(rt, {0, 1}, {1, 1}, {0.5f, 1},
               {0, -index * (TrackButtons::kHeight + TrackButtons::kGap)},
               {0, TrackButtons::kHeight});
    GameObject* b = rt->gameObject();
    auto* face = b->AddComponent<RoundedPanel>();
    face->radius = kRadius;
    face->color = Theme::Background;
    BuildMarker(b);

    Icon* note = Ui::Icon(b, "Icon", "music_note", 52, Theme::AccentDark);
    note->raycastTarget = false;
    Ui::Pin(Ui::Rt(note->gameObject()), TextAnchor::MiddleLeft, {28, 0}, {72, 72});
    Text* name =
        Ui::Label(b, "Name", title.name, Theme::BodySize, Theme::Ink, TextAnchor::MiddleLeft);
    name->bold = true;
    name->raycastTarget = false;
    Ui::Pin(Ui::Rt(name->gameObject()), TextAnchor::MiddleLeft, {128, 0}, {300, 80});
    Text* mood = Ui::Label(b, "Mood", title.mood, Theme::CaptionSize, Theme::InkSoft,
                           TextAnchor::MiddleLeft);
    mood->raycastTarget = false;
    // At a width of 812 the mood gets 292 and ends at 692, short of the check mark, which starts
    // at 812 - 28 - 72 = 712.
    Ui::Pin(Ui::Rt(mood->gameObject()), TextAnchor::MiddleLeft, {400, 0}, {width - 520, 80});
    return b;
}

}  // namespace

GameObject* TrackButtons::Build(GameObject* parent, GameManager& manager, float width) {
    const int count = int(manager.BGMusics.size());
    // Gaps lie only between buttons: three tracks need 3 * 112 + 2 * 16 = 368. The max keeps an
    // empty list at height 0 instead of -16.
    const float height = count * kHeight + std::max(0, count - 1) * kGap;
    RectTransform* rt = Ui::Object(parent, "MusicButtonsContainer", {width, height});
    GameObject* container = rt->gameObject();
    for (int i = 0; i < count; ++i) {
        auto* button = BuildButton(container, i, width)->AddComponent<Button>();
        button->pressedScale = 0.98f;
        // The index is captured by value, since the loop variable is gone when the tap comes. It
        // counts from 0, while the object names count from 1.
        button->onClick.AddListener([i] { GameManager::Call(&GameManager::SelectMusic, i); });
    }
    manager.MusicButtonsContainer = container;
    return container;
}

}  // namespace tv
