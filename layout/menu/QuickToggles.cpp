/*
 * Builds two round header buttons, each holding an icon for on and one for off in the same spot,
 * and stores each pair of icons in the manager's fields. A tap calls the manager's handler, and
 * nothing here reads the setting or picks the icon to show. The caller passes in an offset and
 * gets back the next free one, so further controls can be lined up after these.
 */
#include "layout/menu/QuickToggles.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kSide = Theme::TouchTarget;

// The icon ignores raycasts so the tap lands on the button's circle behind it.
Icon* Face(GameObject* button, const char* name, const char* icon, Color color) {
    Icon* i = Ui::Icon(button, name, icon, kSide * 0.5f, color);
    i->raycastTarget = false;
    return i;
}

struct Pair {
    ObjRef on, off;
};

Pair Quick(GameObject* header, const char* name, const char* onIcon, const char* offIcon,
           float right, void (GameManager::*handler)()) {
    RectTransform* rt = Ui::Object(header, name, {kSide, kSide});
    Ui::Pin(rt, TextAnchor::MiddleRight, {right, 0}, {kSide, kSide});
    auto* face = rt->gameObject()->AddComponent<Image>();
    face->shape = Image::Shape::Circle;
    face->color = Theme::Card;
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([handler] { GameManager::Call(handler); });
    Pair p;
    p.on = Face(rt->gameObject(), "On", onIcon, Theme::Ink)->gameObject();
    p.off = Face(rt->gameObject(), "Off", offIcon, Theme::InkSoft.WithAlpha(0.7f))->gameObject();
    return p;
}

}  // namespace

// Offsets are negative, measured from the right edge, and each button uses one step of its side
// plus the spacing. Given right = -40 - 2 * step, sound sits there, music at -40 - 3 * step, and
// -40 - 4 * step is returned.
float QuickToggles::Build(GameObject* header, GameManager& manager, float right) {
    const float step = kSide + Theme::Spacing;
    Pair sound =
        Quick(header, "MenuSoundButton", "volume_up", "volume_off", right, &GameManager::btnSFX);
    Pair music = Quick(header, "MenuMusicButton", "music_note", "music_off", right - step,
                       &GameManager::btnMusic);
    manager.SoundMainOn = sound.on;
    manager.SoundMainOff = sound.off;
    manager.MusicMainOn = music.on;
    manager.MusicMainOff = music.off;
    return right - 2 * step;
}

}  // namespace tv
