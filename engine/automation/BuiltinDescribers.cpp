/*
 * Fills the tree dump's table of component descriptions: for each component type registered here,
 * a label and a lambda that adds the values worth seeing to a Fields list. Register runs the three
 * groups, and each group calls TreeDump::Describe once per type. The lambdas get const references
 * and only read, so they hold no state of their own. Order is the one thing to keep: a later
 * registration is asked first, so a general type has to come before the types that refine it.
 */
#include "engine/automation/BuiltinDescribers.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/automation/TreeDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace tv {
namespace {

using Fields = TreeDump::Fields;

void Controls() {
    // Bases first: a later registration is asked first, so subclasses refine them.
    TreeDump::Describe<Selectable>("Selectable", [](const Selectable& s, Fields& f) {
        f.Add("interactable", s.IsInteractable());
    });
    TreeDump::Describe<Button>("Button", [](const Button& b, Fields& f) {
        // Repeats the field of the Selectable description, because this lambda does not call that
        // one; the other controls below do the same.
        f.Add("interactable", b.IsInteractable());
        f.Add("pressed", b.IsPressed());
    });
    TreeDump::Describe<Toggle>("Toggle", [](const Toggle& t, Fields& f) {
        f.Add("interactable", t.IsInteractable());
        f.Add("on", t.isOn());
    });
    TreeDump::Describe<Slider>("Slider", [](const Slider& s, Fields& f) {
        f.Add("interactable", s.IsInteractable());
        f.Add("value", double(s.value()));
        // A Vec2 serves as a pair here: x is the minimum and y the maximum.
        f.Add("range", Vec2(s.minValue, s.maxValue));
    });
    TreeDump::Describe<InputField>("InputField", [](const InputField& i, Fields& f) {
        f.Add("interactable", i.IsInteractable());
        f.Add("text", i.text());
        f.Add("focused", i.IsFocused());
    });
    TreeDump::Describe<ScrollRect>("ScrollRect", [](const ScrollRect& s, Fields& f) {
        // Reports the component's own enabled flag, where the controls above report
        // IsInteractable.
        f.Add("enabled", s.Enabled());
        f.Add("horizontal", s.horizontal);
        f.Add("vertical", s.vertical);
        f.Add("normalized", s.normalizedPosition());
    });
    TreeDump::Describe<PagedScrollView>("PagedScrollView", [](const PagedScrollView& p, Fields& f) {
        f.Add("page", p.CurrentPage());
        f.Add("pages", p.PageCount());
    });
}

void Graphics() {
    TreeDump::Describe<RectTransform>("RectTransform", [](const RectTransform& r, Fields& f) {
        f.Add("size", r.Size());
        // ScreenRect counts Y from the bottom, as its use in Automation::Click shows, while script
        // coordinates count from the top. On a screen 1000 pixels high, a rectangle's y of 100 is
        // 900 for a tap.
        f.Add("screen", r.ScreenRect());
    });
    TreeDump::Describe<Canvas>("Canvas", [](const Canvas& c, Fields& f) {
        f.Add("order", c.sortingOrder);
        f.Add("scale", double(c.scaleFactor()));
    });
    TreeDump::Describe<CanvasGroup>("CanvasGroup", [](const CanvasGroup& g, Fields& f) {
        // Both values are this group's own fields; nothing is combined with enclosing groups here.
        f.Add("alpha", double(g.alpha));
        f.Add("interactable", g.interactable);
    });
    // Registered ahead of Image, RoundedPanel, Text and Icon so that those are asked first; this
    // one serves a Graphic that no later description fits.
    TreeDump::Describe<Graphic>("Graphic",
                                [](const Graphic& g, Fields& f) { f.Add("color", g.color); });
    TreeDump::Describe<Image>("Image", [](const Image& i, Fields& f) {
        f.Add("sprite", i.sprite.name);
        f.Add("color", i.color);
        // The fill is left out for other image types, so a missing field means "not a filled
        // image" and not a fill of 0.
        if (i.type == Image::Type::Filled) f.Add("fill", double(i.fillAmount));
    });
    TreeDump::Describe<RoundedPanel>("RoundedPanel", [](const RoundedPanel& p, Fields& f) {
        f.Add("color", p.color);
        f.Add("radius", double(p.radius));
        if (p.type == Image::Type::Filled) f.Add("fill", double(p.fillAmount));
    });
    TreeDump::Describe<Text>("Text", [](const Text& t, Fields& f) {
        f.Add("text", t.text);
        f.Add("size", double(t.fontSize));
        f.Add("color", t.color);
    });
    TreeDump::Describe<Icon>("Icon", [](const Icon& i, Fields& f) {
        f.Add("name", i.name);
        f.Add("color", i.color);
    });
    // Adds no values: there is only the label to show.
    TreeDump::Describe<Grayscale>("Grayscale", [](const Grayscale&, Fields&) {});
}

void WorldParts() {
    TreeDump::Describe<Camera>("Camera", [](const Camera& c, Fields& f) {
        f.Add("position", c.gameObject()->Position());
        f.Add("size", double(c.orthographicSize));
        f.Add("background", c.backgroundColor);
    });
    TreeDump::Describe<SpriteRenderer>("SpriteRenderer", [](const SpriteRenderer& s, Fields& f) {
        // The sprite is a pointer here and may be null, which gives an empty name; Image above
        // holds its sprite by value and needs no such check.
        f.Add("sprite", s.sprite ? s.sprite->name : std::string());
        f.Add("color", s.color);
        f.Add("order", s.sortingOrder);
        f.Add("shown", s.IsShown());
    });
    TreeDump::Describe<TextMesh>("TextMesh", [](const TextMesh& t, Fields& f) {
        f.Add("text", t.text);
        f.Add("color", t.color);
        f.Add("shown", t.IsShown());
    });
    TreeDump::Describe<ParticleBurst>("ParticleBurst", [](const ParticleBurst& p, Fields& f) {
        f.Add("startColor", p.StartColor());
        f.Add("count", p.count);
    });
    TreeDump::Describe<AudioSource>("AudioSource", [](const AudioSource& a, Fields& f) {
        f.Add("playing", a.IsPlaying());
        f.Add("plays", a.PlayCount());
        f.Add("volume", double(a.Volume()));
        f.Add("mute", a.Mute());
    });
    TreeDump::Describe<MusicPlayer>("MusicPlayer", [](const MusicPlayer& m, Fields& f) {
        // The track name outlives Stop, so it can be set while "playing" is false.
        f.Add("track", m.Track());
        f.Add("playing", m.IsPlaying());
        // Counts successful Play calls, so a restart of the same track shows up here although the
        // track name stays the same.
        f.Add("plays", m.PlayCount());
        f.Add("volume", double(m.Volume()));
        f.Add("mute", m.Mute());
    });
}

}  // namespace

// Controls come after Graphics, so a component whose class fits a description in both groups gets
// the one from Controls.
void BuiltinDescribers::Register() {
    Graphics();
    Controls();
    WorldParts();
}

}  // namespace tv
