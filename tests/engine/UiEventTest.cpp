// The event system: which element a press goes to, when a click fires, what is selected, and
// the controls' reactions (press feedback, toggle, slider, input field).
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "engine/core/FrameSteps.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "support/UiFrame.h"

namespace tv {
namespace {

class UiEventTest : public ::testing::Test {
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
        Input::SetTextInputHandler(nullptr);
        EventSystem::Current().Reset();
        World::SetCurrent(nullptr);
    }

    void Frame(float dt = 1 / 60.0f) { test::UiFrame(world, dt); }
    // Screen positions are canvas positions here (scale 1), from the bottom-left.
    void Press(Vec2 p) {
        Input::PointerDown(p);
        Frame();
    }
    void Move(Vec2 p) {
        Input::PointerMove(p);
        Frame();
    }
    void Release(Vec2 p) {
        Input::PointerUp(p);
        Frame();
    }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }

    // A button at a screen centre that counts its clicks.
    Button* CountingButton(const char* name, Vec2 centre, int& clicks) {
        Button* b = Ui::Button(canvas, name, name, {300, 120});
        b->GetComponent<RectTransform>()->anchoredPosition = centre - Vec2{540, 960};
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }

    World world;
    GameObject* canvas = nullptr;
};

TEST_F(UiEventTest, ThePressGoesToTheTopmostInteractableElement) {
    int under = 0, over = 0;
    CountingButton("Under", {540, 960}, under);
    Button* top = CountingButton("Over", {640, 960}, over);  // later sibling: drawn on top
    Frame();
    Tap({600, 960});  // where both overlap
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap({420, 960});  // only the lower one here
    EXPECT_EQ(under, 1);

    // A disabled button still covers what is under it, and does not click itself.
    top->interactable = false;
    Tap({600, 960});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    top->interactable = true;

    // A panel on a later canvas covers both, until its group lets the pointer through.
    Canvas* popup = Ui::Canvas(world, "Popup", 1);
    Ui::Panel(popup->gameObject(), "Dim", Color(0, 0, 0, 0.4f));
    Frame();
    Tap({600, 960});
    EXPECT_EQ(over, 1);
    auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Tap({600, 960});
    EXPECT_EQ(over, 2);

    // A non-interactable group switches off every control below it.
    auto* lock = top->gameObject()->AddComponent<CanvasGroup>();
    lock->interactable = false;
    Tap({600, 960});
    EXPECT_EQ(over, 2);
    EXPECT_FALSE(EventSystem::Current().Click(top->gameObject()));
}

TEST_F(UiEventTest, AClickNeedsTheReleaseOverThePressedElement) {
    int a = 0, b = 0;
    CountingButton("A", {540, 960}, a);
    CountingButton("B", {540, 1200}, b);
    Frame();
    struct Case {
        const char* what;
        Vec2 press, release;
        int a, b;
    };
    const Case cases[] = {
        {"released on the same button", {540, 960}, {560, 980}, 1, 0},
        {"slid onto another button", {540, 960}, {540, 1200}, 0, 0},
        {"slid off into empty space", {540, 960}, {100, 300}, 0, 0},
        {"pressed elsewhere, released on it", {100, 300}, {540, 960}, 0, 0},
    };
    for (const Case& c : cases) {
        a = b = 0;
        Press(c.press);
        Move(c.release);
        Release(c.release);
        EXPECT_EQ(a, c.a) << c.what;
        EXPECT_EQ(b, c.b) << c.what;
    }
    // Moving away and back before the release still clicks: there is no scroll view to take
    // the drag.
    a = 0;
    Press({540, 960});
    Move({540, 1500});
    Move({545, 965});
    Release({545, 965});
    EXPECT_EQ(a, 1);
}

// A resting mouse pointer marks the control under it with a subtle look; a press, a touch or
// a pointer elsewhere does not, so a finger never leaves a control looking hovered.
TEST_F(UiEventTest, OnlyARestingMousePointerMakesAControlLookHovered) {
    int clicks = 0;
    Button* a = CountingButton("A", {540, 960}, clicks);
    Button* b = CountingButton("B", {540, 1200}, clicks);
    Frame();
    const Color normal = a->colors.normal, hovered = a->colors.hovered;
    ASSERT_NE(hovered, normal);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool aHovered, bHovered;
    };
    const Step steps[] = {
        {"before any pointer", [] {}, false, false},
        {"the mouse moved over A",
         [&] {
             Move({540, 960});
         },
         true, false},
        {"then over B",
         [&] {
             Move({540, 1200});
         },
         false, true},
        {"then over nothing",
         [&] {
             Move({100, 300});
         },
         false, false},
        {"A held down by the mouse",
         [&] {
             Move({540, 960});
             Press({540, 960});
         },
         false, false},
        {"released: not hovered until the mouse moves",
         [&] {
             Release({540, 960});
         },
         false, false},
        {"moved again",
         [&] {
             Move({541, 961});
         },
         true, false},
        {"a finger taps A",
         [&] {
             Input::PointerDown({540, 960}, PointerSource::Touch);
             Frame();
             Input::PointerUp({540, 960});
             Frame();
             Frame();
         },
         false, false},
        {"A made not interactable under the mouse",
         [&] {
             Move({540, 960});
             a->interactable = false;
             Frame();
         },
         false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(a->IsHovered(), step.aHovered);
        EXPECT_EQ(b->IsHovered(), step.bHovered);
        if (step.aHovered) {
            EXPECT_EQ(a->StateTint(), hovered);
        }
    }
}

TEST_F(UiEventTest, TheClickedButtonIsSelectedWhileItsHandlerRunsAndAfter) {
    int a = 0;
    Button* button = CountingButton("PowerButton", {540, 960}, a);
    GameObject* seen = nullptr;
    button->onClick.AddListener([&] { seen = EventSystem::Current().currentSelectedGameObject(); });
    Frame();
    Tap({540, 960});
    EXPECT_EQ(seen, button->gameObject());
    EXPECT_EQ(EventSystem::Current().currentSelectedGameObject(), button->gameObject());
    Tap({100, 100});  // a press on nothing clears the selection
    EXPECT_EQ(EventSystem::Current().currentSelectedGameObject(), nullptr);

    // A scripted click goes through the same handlers; naming the label clicks its button.
    seen = nullptr;
    EXPECT_TRUE(EventSystem::Current().Click(button->gameObject()->FindChild("Label")));
    EXPECT_EQ(a, 2);
    EXPECT_EQ(seen, button->gameObject());
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::Current().Click(button->gameObject()));
    EXPECT_EQ(a, 2);
}

TEST_F(UiEventTest, PointerOverUiAnswersForTheCurrentPointer) {
    int a = 0;
    Button* button = CountingButton("A", {540, 960}, a);
    Text* label = Ui::Label(canvas, "Caption", "Not a target");
    label->rectTransform()->anchoredPosition = {0, 600};
    Frame();
    struct Case {
        Vec2 at;
        bool over;
    };
    for (const Case& c :
         {Case{{540, 960}, true}, Case{{540, 1560}, false}, Case{{50, 50}, false}}) {
        Input::PointerMove(c.at);
        Frame();
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(), c.over) << c.at.x << "," << c.at.y;
    }
    // A finger counts like the mouse.
    Input::FingerDown(3, {540, 960});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::FingerUp(3, {540, 960});
    Frame();
    Frame();
    EXPECT_EQ(a, 1) << "the finger's tap clicked as well";
    (void)button;
}

TEST_F(UiEventTest, AButtonShrinksWhilePressedAndComesBackExactly) {
    int a = 0;
    Button* button = CountingButton("A", {540, 960}, a);
    button->gameObject()->SetLocalScale({2, 2, 1});  // its own scale is kept, not reset to 1
    Frame();
    Press({540, 960});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(button->gameObject()->LocalScale().x, 2 * 0.95f, 1e-5f);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NE(button->StateTint(), button->colors.normal);
    Release({540, 960});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(button->gameObject()->LocalScale(), Vec3(2, 2, 1));
    EXPECT_EQ(button->StateTint(), button->colors.normal);

    // A scale set by game code during the press wins over the feedback.
    Press({540, 960});
    Frame();
    button->gameObject()->SetLocalScale({0, 0, 1});
    Release({540, 960});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(button->gameObject()->LocalScale(), Vec3(0, 0, 1));
}

TEST_F(UiEventTest, ToggleSliderAndInputFieldReactToThePointer) {
    Toggle* toggle = Ui::Toggle(canvas, "Music", true);
    toggle->GetComponent<RectTransform>()->anchoredPosition = {0, 400};
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Slider* slider = Ui::Slider(canvas, "Density", 0, 10, 5, 600);  // x 240..840
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    InputField* field = Ui::InputField(canvas, "Name", "Your name");
    field->GetComponent<RectTransform>()->anchoredPosition = {0, -400};
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Frame();

    Tap({540, 1360});
    EXPECT_FALSE(toggle->isOn());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, std::vector<bool>{false});

    Press({240 + 600 * 0.74f, 960});  // a press jumps to the spot, rounded to a whole number
    Move({240 + 600 * 0.26f, 970});   // and a drag follows the pointer
    Release({240 + 600 * 0.26f, 970});
    EXPECT_EQ(slider->value(), 3);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), 7);
    EXPECT_EQ(values.back(), 3);

    Tap({540, 560});
    EXPECT_TRUE(field->IsFocused());
    Input::Type("Zoë");
    Frame();
    Input::Type("\n!?");  // line breaks are not part of a one-line field; the limit cuts "?"
    Frame();
    EXPECT_EQ(field->text(), "Zoë!");
    Input::KeyDown(Key::Backspace);
    Frame();
    Input::KeyUp(Key::Backspace);
    EXPECT_EQ(field->text(), "Zoë");
    Input::KeyDown(Key::Enter);
    Frame();
    Input::KeyUp(Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "Zoë");
    Tap({540, 560});
    Input::Type("s");
    Frame();
    Tap({100, 100});  // a press elsewhere ends the edit too
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "Zoës");
}

TEST_F(UiEventTest, AClickThatDestroysItsControlReachesNoOtherHandlerOfIt) {
    int clicks = 0;
    Button* button = CountingButton("Once", {540, 960}, clicks);
    button->gameObject()->AddComponent<ScrollRect>();  // a second handler on the same object
    button->onClick.AddListener([&] { world.DestroyImmediate(button->gameObject()); });
    Frame();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.Find("Once"), nullptr);
}

TEST_F(UiEventTest, AFocusedInputFieldHoldsPlatformTextInputUntilItsEditEnds) {
    std::vector<bool> calls;
    Input::SetTextInputHandler([&](bool on) { calls.push_back(on); });
    EXPECT_EQ(calls, std::vector<bool>{false}) << "the handler hears the current request at once";
    InputField* name = Ui::InputField(canvas, "Name", "Your name");
    name->GetComponent<RectTransform>()->anchoredPosition = {0, -400};
    InputField* town = Ui::InputField(canvas, "Town", "Your town");
    town->GetComponent<RectTransform>()->anchoredPosition = {0, 400};
    Frame();
    calls.clear();

    Tap({540, 560});
    EXPECT_TRUE(Input::TextInputRequested());
    Input::KeyDown(Key::Enter);
    Frame();
    Input::KeyUp(Key::Enter);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));

    // Moving to another field lets go of text input before taking it again.
    Tap({540, 560});
    Tap({540, 1360});
    ASSERT_TRUE(town->IsFocused());
    EXPECT_EQ(calls, (std::vector<bool>{true, false, true, false, true}));
    calls.clear();
    town->gameObject()->SetActive(false);  // a hidden field gives it up too
    Tap({100, 100});                       // and a press elsewhere changes nothing more
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_FALSE(Input::TextInputRequested());
}

}  // namespace
}  // namespace tv
