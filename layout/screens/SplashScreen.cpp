#include "layout/screens/SplashScreen.h"

#include "common/AutoSlideShow.h"
#include "engine/core/Screens.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "layout/screens/SplashEmblem.h"
#include "shell/mySplash.h"

namespace tv {

namespace {

constexpr Vec2 kEmblemAt{0, 250};  // canvas units from the centre
constexpr Vec2 kCardSize{780, 840};
constexpr float kCardRadius = 120;  // an app icon's soft square
constexpr float kTitleY = -300;
constexpr float kTitleSize = 150;
constexpr float kTaglineY = -420;
constexpr float kDotsY = -760;
constexpr int kDots = 3;
constexpr float kDotSide = 22;
constexpr float kDotPitch = 48;
constexpr float kDotStep = 0.3f;  // seconds the bright dot rests on each

// Fades a label in from nothing while it grows to its size.
void Arrive(Text* label, float delay, float duration) {
    GameObject* o = label->gameObject();
    // The fade waits for its delay, so the label has to be transparent from the start; otherwise
    // it could show at full strength first. The scale below is set by hand for the same reason.
    label->color.a = 0;
    TweenSpec fade = Tweens::FadeTo(0, 1, duration);
    fade.delay = delay;
    Tweens::Play(o, "FadeIn", fade);
    o->SetLocalScale({0.92f, 0.92f, 1});
    TweenSpec grow = Tweens::ScaleTo({0.92f, 0.92f, 1}, {1, 1, 1}, duration);
    grow.delay = delay;
    Tweens::Play(o, "Grow", grow);
}

// The white card the emblem is painted on, like the game's icon.
void BuildCard(GameObject* root) {
    RoundedPanel* card = Ui::Card(root, "Card", kCardSize, Theme::Card, kCardRadius);
    card->shadowAlpha = Theme::CardShadowAlpha;
    card->raycastTarget = false;
    GameObject* o = card->gameObject();
    Ui::Rt(o)->anchoredPosition = kEmblemAt;
    o->SetLocalScale({0.9f, 0.9f, 1});
    // OutBack runs slightly past full size before settling at 1, which gives the card its pop.
    Tweens::Play(o, "PopIn",
                 Tweens::ScaleTo({0.9f, 0.9f, 1}, {1, 1, 1}, Theme::SlowEase, Ease::OutBack));
}

void BuildName(GameObject* root) {
    Text* title = Ui::Label(root, "Title", "Tilvane", kTitleSize, Theme::Ink);
    title->bold = true;
    Ui::Rt(title->gameObject())->anchoredPosition = {0, kTitleY};
    Ui::Rt(title->gameObject())->sizeDelta = {900, kTitleSize * 1.4f};
    Arrive(title, 0.25f, 0.35f);

    Text* tagline =
        Ui::Label(root, "Tagline", "Color by number", Theme::BodySize + 6, Theme::InkSoft);
    Ui::Rt(tagline->gameObject())->anchoredPosition = {0, kTaglineY};
    Arrive(tagline, 0.45f, 0.35f);
}

Image* Dot(GameObject* parent, std::string_view name, int index, float alpha) {
    RectTransform* rt = Ui::Object(parent, name, {kDotSide, kDotSide});
    rt->anchoredPosition = {(float(index) - (kDots - 1) * 0.5f) * kDotPitch, kDotsY};
    auto* dot = rt->gameObject()->AddComponent<Image>();
    dot->shape = Image::Shape::Circle;
    dot->color = Theme::Accent.WithAlpha(alpha);
    dot->raycastTarget = false;
    return dot;
}

// Three pale dots, and a bright one that steps along them while the main screen is on its
// way: a slide show of three lit dots, one shown at a time.
void BuildDots(GameObject* root) {
    for (int i = 0; i < kDots; ++i) Dot(root, "Dot", i, 0.25f);
    GameObject* lit = Ui::Object(root, "LitDot")->gameObject();
    for (int i = 0; i < kDots; ++i) Dot(lit, "Lit", i, 1)->gameObject()->SetActive(i == 0);
    lit->AddComponent<AutoSlideShow>()->delayTime = kDotStep;
}

}  // namespace

void SplashScreen::Register() {
    Screens::Register(kName, Build);
}

void SplashScreen::Build(World& world) {
    world.BeginBatch();
    GameObject* cameraObject = world.Create("Main Camera");
    cameraObject->SetTag(Camera::kMainTag);
    cameraObject->AddComponent<Camera>()->backgroundColor = Theme::Background;

    GameObject* root = Ui::Canvas(world, "SplashCanvas")->gameObject();
    Ui::Panel(root, "Backdrop", Theme::Background)->raycastTarget = false;
    BuildCard(root);
    SplashEmblem::Parts art = SplashEmblem::Build(root, kEmblemAt);
    BuildName(root);
    BuildDots(root);

    // Comes after the emblem because it needs the leaves, and both are assigned before the batch
    // ends.
    auto* splash = world.Create("Splash")->AddComponent<mySplash>();
    splash->Leave1 = art.leave1;
    splash->Leave2 = art.leave2;
    world.EndBatch();
}

}  // namespace tv
