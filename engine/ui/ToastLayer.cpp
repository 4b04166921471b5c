/*
 * Shows short messages as a stack of bubbles on one overlay canvas, created on first request. Show
 * adds a bubble or renews the newest, Place stacks them, and Update ages them on unscaled time,
 * fades them and destroys the finished ones. bubbles_ stays oldest first, which the repeat test,
 * the limit and the stacking rely on.
 */
#include "engine/ui/ToastLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Ui.h"

namespace tv {

namespace {

constexpr Color kBubble{0.16f, 0.13f, 0.14f, 0.9f};
constexpr float kPadding = 56;
constexpr float kFontSize = 42;
constexpr float kLineHeight = 54;
constexpr float kGap = 22;

// The inner width is at least kPadding, so the division never meets zero. For maxWidth 912 it is
// 800: a text 1000 wide counts as 2 lines, and the bubble is 912 by 2 * 54 + 56 = 164.
Vec2 BubbleSize(const Text& text, float maxWidth) {
    const float inner = std::max(maxWidth, 3 * kPadding) - 2 * kPadding;
    const float wide = text.PreferredWidth();
    const float lines = std::max(1.0f, std::ceil(wide / inner));
    return {std::min(wide, inner) + 2 * kPadding, lines * kLineHeight + kPadding};
}

}  // namespace

ToastLayer& ToastLayer::In(World& world) {
    for (GameObject* root : world.Roots())
        if (root->Name() == kName && !root->IsDestroyed())
            if (auto* layer = root->GetComponent<ToastLayer>()) return *layer;
    Canvas* canvas = Ui::Canvas(world, kName, kSortingOrder);
    canvas->systemOverlay = true;
    world.KeepOnLoad(canvas->gameObject());
    return *canvas->gameObject()->AddComponent<ToastLayer>();
}

void ToastLayer::Show(std::string_view text, float seconds) {
    if (!bubbles_.empty() && bubbles_.back().text == text && bubbles_.back().object) {
        Bubble& last = bubbles_.back();
        // Repeating the newest message adds no bubble. Its age goes back to the end of the fade-in
        // at most, so a visible bubble does not fade in anew and a younger one finishes its fade.
        last.age = std::min(last.age, kFadeSeconds);
        last.seconds = seconds;
        return;
    }
    RoundedPanel* pill = Ui::Card(gameObject(), "Toast", {kMaxWidth, 120}, kBubble, 60);
    pill->raycastTarget = false;
    GameObject* bubble = pill->gameObject();
    auto* fade = bubble->AddComponent<CanvasGroup>();
    fade->blocksRaycasts = false;
    fade->alpha = 0;
    Text* label = Ui::Label(bubble, "Text", text, kFontSize, Theme::OnAccent);
    Ui::Stretch(Ui::Rt(label->gameObject()), {kPadding, kPadding, kPadding / 2, kPadding / 2});
    Ui::Rt(bubble)->sizeDelta = BubbleSize(*label, kMaxWidth);
    bubbles_.push_back({ObjRef(bubble), std::string(text), 0, seconds});
    // Over the limit the oldest goes at once, without a fade-out.
    while (bubbles_.size() > size_t(kMaxShown)) {
        if (GameObject* old = bubbles_.front().object.Get()) old->GetWorld().Destroy(old);
        bubbles_.erase(bubbles_.begin());
    }
    Place();
}

std::vector<std::string> ToastLayer::Shown() const {
    std::vector<std::string> out;
    for (const Bubble& b : bubbles_) out.push_back(b.text);
    return out;
}

void ToastLayer::SetSpot(std::function<Spot()> spot) {
    spot_ = std::move(spot);
}

ToastLayer::Spot ToastLayer::CurrentSpot() {
    return spot_ ? spot_() : Spot{};
}

void ToastLayer::Place() {
    const Spot spot = CurrentSpot();
    float from = spot.offset;
    // Runs from the newest, which sits at the spot's offset, to the oldest. With offset 100 and a
    // one-line bubble 110 high, the next starts at 100 + 110 + 22 = 232.
    for (auto it = bubbles_.rbegin(); it != bubbles_.rend(); ++it) {
        GameObject* o = it->object.Get();
        if (!o) continue;
        RectTransform* rt = Ui::Rt(o);
        GameObject* label = o->FindChild("Text");
        const Text* text = label ? label->GetComponent<Text>() : nullptr;
        const Vec2 size = text ? BubbleSize(*text, spot.maxWidth) : rt->sizeDelta;
        const bool centred = spot.left < 0;
        const TextAnchor anchor = spot.fromTop
                                      ? (centred ? TextAnchor::UpperCenter : TextAnchor::UpperLeft)
                                      : (centred ? TextAnchor::LowerCenter : TextAnchor::LowerLeft);
        // Y points up, so a distance from the top edge is negated.
        Ui::Pin(rt, anchor, {centred ? 0 : spot.left, spot.fromTop ? -from : from}, size);
        from += size.y + kGap;
    }
}

void ToastLayer::Update() {
    const float dt = Time::UnscaledDeltaTime();
    bool gone = false;
    for (Bubble& b : bubbles_) {
        b.age += dt;
        GameObject* o = b.object.Get();
        if (!o || b.age >= b.seconds) {
            if (o) o->GetWorld().Destroy(o);
            // Only marks the entry; erasing it inside the loop would invalidate the iteration.
            b.object = ObjRef();
            gone = true;
            continue;
        }
        // The lower ramp wins, so a bubble shown for less than two fade times never becomes fully
        // opaque.
        const float in = b.age / kFadeSeconds, out = (b.seconds - b.age) / kFadeSeconds;
        if (auto* fade = o->GetComponent<CanvasGroup>())
            fade->alpha = std::clamp(std::min(in, out), 0.0f, 1.0f);
    }
    if (gone) std::erase_if(bubbles_, [](const Bubble& b) { return !b.object; });
    // Placing again on each update while bubbles remain picks up a changed answer from spot_.
    if (!bubbles_.empty() || gone) Place();
}

}  // namespace tv
