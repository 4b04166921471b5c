/*
 * Builds a settings row whose one Button sits on the row object, while the graphics inside it are
 * closed to raycasts so that a press on them lands on that button. Both switch faces are stacked
 * in the same holder and both come back active in Parts; the caller keeps them and has to see that
 * just one shows. A tap only runs onClick; nothing here changes the faces.
 */
#include "layout/panels/SettingsSwitch.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace tv {

namespace {

constexpr Vec2 kTrack{168, 96};
constexpr float kKnob = 76;
constexpr float kChip = 96;

// A switch in one state; only its row takes presses.
GameObject* SwitchFace(GameObject* holder, std::string_view name, bool on) {
    RectTransform* rt = Ui::Object(holder, name, kTrack);
    Ui::Stretch(rt);
    auto* track = rt->gameObject()->AddComponent<RoundedPanel>();
    // Half the height, 48, turns the track's ends into half circles.
    track->radius = kTrack.y * 0.5f;
    track->color = on ? Theme::Accent : Theme::Track;
    track->raycastTarget = false;
    RectTransform* knobRt = Ui::Object(rt->gameObject(), "Knob", {kKnob, kKnob});
    // The knob's distance from the centre: (168 - 96) / 2 = 36, so on sits at +36 and off at -36.
    // That centres the knob in the track's round end, with 10 units left around its 76.
    const float x = (kTrack.x - kTrack.y) * 0.5f;
    knobRt->anchoredPosition = {on ? x : -x, 0};
    auto* knob = knobRt->gameObject()->AddComponent<Image>();
    knob->shape = Image::Shape::Circle;
    knob->color = Theme::Card;
    knob->raycastTarget = false;
    return rt->gameObject();
}

}  // namespace

SettingsSwitch::Parts SettingsSwitch::Build(GameObject* parent, std::string_view name,
                                            std::string_view icon, std::string_view label,
                                            float width, std::function<void()> onClick) {
    RectTransform* rowRt = Ui::Object(parent, name, {width, kHeight});
    GameObject* row = rowRt->gameObject();
    // A clear face makes the whole row one target.
    row->AddComponent<Image>()->color = Color::Clear();
    auto* button = row->AddComponent<Button>();
    button->pressedScale = 0.98f;
    button->onClick.AddListener(std::move(onClick));

    RectTransform* chipRt = Ui::Object(row, "IconChip", {kChip, kChip});
    Ui::Pin(chipRt, TextAnchor::MiddleLeft, {0, 0}, {kChip, kChip});
    auto* chip = chipRt->gameObject()->AddComponent<Image>();
    chip->shape = Image::Shape::Circle;
    chip->color = Theme::AccentSoft;
    chip->raycastTarget = false;
    Icon* glyph = Ui::Icon(chip->gameObject(), "Icon", icon, 56, Theme::AccentDark);
    glyph->raycastTarget = false;

    Text* text =
        Ui::Label(row, "Label", label, Theme::BodySize, Theme::Ink, TextAnchor::MiddleLeft);
    text->raycastTarget = false;
    // The label fills what the chip and the switch leave, with 1.5 spacings on either side: in a
    // row 812 wide that is 812 - 96 - 168 = 548, less 3 spacings.
    Ui::Pin(Ui::Rt(text->gameObject()), TextAnchor::MiddleLeft, {kChip + Theme::Spacing * 1.5f, 0},
            {width - kChip - kTrack.x - Theme::Spacing * 3, kHeight});

    RectTransform* holder = Ui::Object(row, "Switch", kTrack);
    Ui::Pin(holder, TextAnchor::MiddleRight, {0, 0}, kTrack);
    Parts parts;
    parts.row = row;
    parts.on = SwitchFace(holder->gameObject(), "On", true);
    parts.off = SwitchFace(holder->gameObject(), "Off", false);
    return parts;
}

}  // namespace tv
