// The modal layer: while a ModalPanel is shown the pointer reaches only the topmost shown
// modal, and AnyShown tells input outside the UI that it is taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"
#include "support/UiFrame.h"

namespace tv {
namespace {

class UiModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        EventSystem::Current().Reset();
        World::SetCurrent(&world);
        Screen::Set(1080, 1920);
        canvas = Ui::Canvas(world, "Canvas")->gameObject();
    }
    void TearDown() override {
        EventSystem::Current().Reset();
        World::SetCurrent(nullptr);
    }

    void Frame() { test::UiFrame(world); }
    // Screen positions are canvas positions here (scale 1), from the bottom-left.
    void Tap(Vec2 p) {
        Input::PointerDown(p);
        Frame();
        Input::PointerUp(p);
        Frame();
    }

    // Places are offsets from the parent's centre; the canvas's centre is (540, 960).
    // A button that counts its clicks.
    Button* CountingButton(GameObject* parent, const char* name, Vec2 at, int& clicks,
                           Vec2 size = {300, 120}) {
        Button* b = Ui::Button(parent, name, name, size);
        Ui::Pin(Ui::Rt(b->gameObject()), TextAnchor::MiddleCenter, at, size);
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    // A modal card of 600 x 400, holding nothing yet.
    GameObject* Modal(GameObject* parent, const char* name, Vec2 at) {
        GameObject* m = Ui::Image(parent, name, Sprite{}, {600, 400})->gameObject();
        Ui::Pin(Ui::Rt(m), TextAnchor::MiddleCenter, at, {600, 400});
        m->AddComponent<ModalPanel>();
        return m;
    }

    World world;
    GameObject* canvas = nullptr;
};

TEST_F(UiModalTest, OnlyTheShownModalTakesThePointerUntilItIsHidden) {
    int behind = 0, inside = 0, holder = 0;
    Button* back = CountingButton(canvas, "Behind", {-240, -660}, behind);  // screen (300, 300)
    // The modal sits inside a bigger control (screen (540, 1400)): what holds it is behind it.
    Button* host = CountingButton(canvas, "Host", {0, 440}, holder, {800, 600});
    GameObject* modal = Modal(host->gameObject(), "Prompt", {0, 0});
    CountingButton(modal, "Inside", {0, 0}, inside);
    Frame();
    ASSERT_TRUE(ModalPanel::AnyShown());

    Tap({300, 300});  // far from the modal's card
    EXPECT_EQ(behind, 0) << "a control behind the modal";
    EXPECT_FALSE(EventSystem::Current().Click(back->gameObject()));
    Input::PointerMove({300, 300});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject()) << "the modal takes the whole screen";
    Tap({540 + 250, 1400});  // on the card, beside its button
    EXPECT_EQ(holder, 0) << "the control holding the modal";
    Tap({540, 1400});
    EXPECT_EQ(inside, 1) << "a control inside the modal";

    modal->SetActive(false);
    EXPECT_FALSE(ModalPanel::AnyShown());
    Tap({300, 300});
    EXPECT_EQ(behind, 1) << "hidden, the modal gives the screen back";
    Tap({540 + 250, 1400});
    EXPECT_EQ(holder, 1);
}

TEST_F(UiModalTest, TheWheelDoesNotScrollAViewBehindAModal) {
    // A 600 x 800 list in the middle of the screen (y 560..1360) with ten rows of 200, and a
    // modal card above it.
    Ui::ScrollParts list = Ui::ScrollView(canvas, "List", false, true);
    list.object->GetComponent<RectTransform>()->sizeDelta = {600, 800};
    list.scroll->movementType = ScrollRect::MovementType::Clamped;
    for (int i = 0; i < 10; ++i) Ui::Button(list.content->gameObject(), "Row", "Row", {500, 200});
    GameObject* modal = Modal(canvas, "Prompt", {0, 640});  // screen y 1400..1800
    Frame();
    auto offset = [&] { return list.content->anchoredPosition.y; };
    Input::PointerMove({540, 900});
    Input::Wheel(-2);
    Frame();
    EXPECT_EQ(offset(), 0);
    modal->SetActive(false);
    Input::Wheel(-2);
    Frame();
    EXPECT_NEAR(offset(), 2 * list.scroll->scrollSensitivity, 1e-3f) << "the same wheel, no modal";
}

TEST_F(UiModalTest, OfTwoShownModalsTheTopmostWins) {
    // Each case builds two modals, the first centred at screen (540, 600) and the second at
    // (540, 1400), each with a button in its middle; the second must be on top, and switching
    // it off gives the pointer to the first.
    struct Case {
        const char* what;
        std::function<std::pair<GameObject*, GameObject*>()> build;
    };
    const Case cases[] = {
        {"a later sibling on one canvas",
         [this] {
             GameObject* a = Modal(canvas, "A", {0, -360});
             return std::pair{a, Modal(canvas, "B", {0, 440})};
         }},
        {"a modal inside another",
         [this] {
             GameObject* a = Modal(canvas, "A", {0, -360});
             return std::pair{a, Modal(a, "B", {0, 800})};
         }},
        {"a canvas of a higher order, made before the lower one",
         [this] {
             GameObject* high = Ui::Canvas(world, "High", 5)->gameObject();
             GameObject* b = Modal(high, "B", {0, 440});
             GameObject* low = Ui::Canvas(world, "Low", 0)->gameObject();
             return std::pair{Modal(low, "A", {0, -360}), b};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [lower, upper] = c.build();
        int lowerClicks = 0, upperClicks = 0;
        CountingButton(lower, "InLower", {0, 0}, lowerClicks);
        CountingButton(upper, "InUpper", {0, 0}, upperClicks);
        Frame();
        EXPECT_EQ(ModalPanel::Topmost(), upper);
        Tap({540, 600});
        EXPECT_EQ(lowerClicks, 0) << "the lower modal is behind the upper one";
        Tap({540, 1400});
        EXPECT_EQ(upperClicks, 1);
        upper->GetComponent<ModalPanel>()->SetEnabled(false);
        EXPECT_EQ(ModalPanel::Topmost(), lower);
        Tap({540, 600});
        EXPECT_EQ(lowerClicks, 1) << "with the upper one switched off, the lower one is topmost";
        // A fresh screen for the next case.
        for (GameObject* root : std::vector<GameObject*>(world.Roots()))
            world.DestroyImmediate(root);
        EXPECT_FALSE(ModalPanel::AnyShown());
        canvas = Ui::Canvas(world, "Canvas")->gameObject();
    }
}

TEST_F(UiModalTest, ShownModalsAreCountedThroughShowingHidingAndDestroying) {
    GameObject* panel = Ui::Object(canvas, "Panel")->gameObject();
    // Built hidden inside a batch, as screens build their panels.
    world.BeginBatch();
    GameObject* modal = Modal(panel, "Prompt", {0, 0});
    modal->SetActive(false);
    world.EndBatch();
    auto* component = modal->GetComponent<ModalPanel>();
    const struct {
        const char* what;
        std::function<void()> step;
        bool shown;
    } steps[] = {
        {"built hidden", [] {}, false},
        {"shown", [&] { modal->SetActive(true); }, true},
        {"its parent hidden", [&] { panel->SetActive(false); }, false},
        {"its parent shown again", [&] { panel->SetActive(true); }, true},
        {"component disabled", [&] { component->SetEnabled(false); }, false},
        {"component enabled", [&] { component->SetEnabled(true); }, true},
        {"destroyed while shown", [&] { world.DestroyImmediate(modal); }, false},
    };
    for (const auto& s : steps) {
        s.step();
        EXPECT_EQ(ModalPanel::AnyShown(), s.shown) << s.what;
        EXPECT_EQ(ModalPanel::Topmost() != nullptr, s.shown) << s.what;
    }
}

}  // namespace
}  // namespace tv
