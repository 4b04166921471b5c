// Frames are drawn only when something changed: every kind of change draws the frame in which
// it was made, an idle screen draws nothing, read-backs always see a drawn frame, and the redraw
// check (on in every TestApp) catches a change nobody marked.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Redraw.h"
#include "engine/loop/FramePacer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/Camera.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/ScreenCapture.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TileLayer.h"
#include "engine/world/WorldRenderer.h"
#include "platform/MainThreadQueue.h"
#include "support/TestApp.h"

namespace tv {
namespace {

// A camera over a sprite, a cell in a TileLayer, a dynamic picture, a particle burst, and a
// canvas with a panel, a label, a group, a toggle, a field, a scroll list and a pager.
struct Scene {
    Camera* camera = nullptr;
    SpriteRenderer* sprite = nullptr;
    SpriteRenderer* cell = nullptr;
    std::unique_ptr<DynamicPicture> white, picture;
    ParticleBurst* burst = nullptr;
    Image* panel = nullptr;
    Text* label = nullptr;
    CanvasGroup* group = nullptr;
    Toggle* toggle = nullptr;
    InputField* field = nullptr;
    ScrollRect* scroll = nullptr;
    PagedScrollView* pager = nullptr;

    void Build(World& w) {
        GameObject* cam = w.Create("Camera");
        cam->SetTag(Camera::kMainTag);
        camera = cam->AddComponent<Camera>();
        white = std::make_unique<DynamicPicture>(1, 1, Color::White());
        sprite = w.Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite->sprite = &white->GetSprite();
        sprite->gameObject()->SetLocalScale({2, 2, 1});
        GameObject* holder = w.Create("Cells");
        holder->SetLocalPosition({-3, -3, 0});
        auto* layer = holder->AddComponent<TileLayer>();
        layer->Resize(1, 1);
        GameObject* c = w.Create("Cell", holder);
        cell = c->AddComponent<SpriteRenderer>();
        cell->sprite = &white->GetSprite();
        c->SetLocalPosition({0.5f, 0.5f, 0});
        layer->SetCell(0, 0, c);
        picture = std::make_unique<DynamicPicture>(2, 2, Color::White());
        auto* shown = w.Create("Picture")->AddComponent<SpriteRenderer>();
        shown->sprite = &picture->GetSprite();
        shown->gameObject()->SetLocalPosition({3, 3, 0});
        burst = w.Create("Burst")->AddComponent<ParticleBurst>();
        burst->lifetime = 0.3f;

        GameObject* root = Ui::Canvas(w, "Canvas")->gameObject();
        panel = Ui::Panel(root, "Panel", Color{0.2f, 0.4f, 0.6f, 1});
        Ui::Pin(panel->rectTransform(), TextAnchor::UpperLeft, {20, -20}, {300, 200});
        label = Ui::Label(root, "Label", "Idle");
        Ui::Pin(label->rectTransform(), TextAnchor::MiddleCenter, {0, 0}, {400, 80});
        group = label->gameObject()->AddComponent<CanvasGroup>();
        toggle = Ui::Toggle(root, "Toggle", false);
        Ui::Pin(Ui::Rt(toggle->gameObject()), TextAnchor::LowerLeft, {40, 40}, {160, 80});
        field = Ui::InputField(root, "Field", "Name");
        Ui::Pin(Ui::Rt(field->gameObject()), TextAnchor::LowerRight, {-40, 200}, {500, 120});
        Ui::ScrollParts list = Ui::ScrollView(root, "List", false, true);
        Ui::Pin(Ui::Rt(list.object), TextAnchor::UpperRight, {-20, -20}, {400, 400});
        for (int i = 0; i < 30; ++i)
            Ui::PreferSize(Ui::Label(list.content->gameObject(), "Row", "Row " + std::to_string(i))
                               ->gameObject(),
                           {400, 80});
        scroll = list.scroll;
        Ui::PagedView paged = Ui::PagedScrollView(root, "Pager");
        Ui::Pin(Ui::Rt(paged.view.object), TextAnchor::LowerCenter, {0, 400}, {400, 200});
        for (int i = 0; i < 3; ++i)
            Ui::Panel(paged.view.content->gameObject(), "Page", Color{0.1f * i, 0.5f, 0.3f, 1});
        pager = paged.pager;
    }
    GameObject* FirstRow() const { return scroll->content->gameObject()->Children().front(); }
};

class IdleFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Build([this](World& w) { scene.Build(w); });
        app.Wait(1.0f);  // starts, layout and the first pictures settle
    }
    std::uint64_t Drawn() { return app.GetEngine().Frames().drawn; }
    // Frames it takes until a frame draws nothing again; -1 when it never does.
    int FramesUntilIdle(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            const std::uint64_t before = Drawn();
            app.Frames(1);
            if (Drawn() == before) return i;
        }
        return -1;
    }

    test::TestApp app;
    Scene scene;
};

TEST_F(IdleFramesTest, AnIdleScreenDrawsNothingAndRunsItsFrameStep) {
    ASSERT_GE(FramesUntilIdle(), 0);
    const auto before = app.GetEngine().Frames();
    int calls = 0;
    MainThreadQueue::Main().Post([&] { ++calls; });
    app.Frames(60);
    EXPECT_EQ(app.GetEngine().Frames().drawn, before.drawn);
    EXPECT_EQ(app.GetEngine().Frames().skipped, before.skipped + 60);
    EXPECT_EQ(calls, 1);  // the main-thread queue still runs
}

// Every change draws the frame it was made in, whether through a setter or a public field.
TEST_F(IdleFramesTest, EachKindOfChangeDrawsTheFrameItWasMadeIn) {
    DynamicPicture* picture = scene.picture.get();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"transform",
         [&] {
             scene.sprite->gameObject()->SetLocalScale({50, 50, 1});
         }},
        {"activity", [&] { scene.field->gameObject()->SetActive(false); }},
        {"renderer switched", [&] { scene.sprite->SetEnabled(false); }},
        {"sprite colour field", [&] { scene.sprite->color.g = 0.5f; }},
        {"sorting order field", [&] { scene.sprite->sortingOrder = 7; }},
        {"image colour field", [&] { scene.panel->color.r = 1; }},
        {"image fill field",
         [&] {
             scene.panel->type = Image::Type::Filled;
             scene.panel->fillAmount = 0.25f;
         }},
        {"text field", [&] { scene.label->text = "Awake"; }},
        {"font size field", [&] { scene.label->fontSize = 60; }},
        {"group alpha field", [&] { scene.group->alpha = 0.3f; }},
        {"rect size field",
         [&] {
             scene.panel->rectTransform()->sizeDelta = {120, 60};
         }},
        {"rect position field",
         [&] {
             scene.panel->rectTransform()->anchoredPosition = {80, -90};
         }},
        {"sibling order", [&] { scene.panel->gameObject()->SetAsLastSibling(); }},
        // Layout inputs: the frame lays out again, so the rows move in the frame of the write.
        {"layout element field",
         [&] { scene.FirstRow()->GetComponent<LayoutElement>()->ignoreLayout = true; }},
        {"layout group field",
         [&] {
             scene.scroll->content->gameObject()->GetComponent<VerticalLayoutGroup>()->spacing = 60;
         }},
        {"grayscale", [&] { scene.panel->gameObject()->AddComponent<Grayscale>(); }},
        {"camera size field", [&] { scene.camera->orthographicSize = 2; }},
        {"camera moved",
         [&] {
             scene.camera->gameObject()->SetLocalPosition({1, 1, 0});
         }},
        {"canvas order field", [&] { Canvas::RootCanvases().front()->sortingOrder = 3; }},
        {"picture pixel", [&] { picture->SetPixel(0, 0, Color::Black()); }},
        {"cell through a mark",
         [&] {
             scene.cell->color = Color{1, 0, 0, 1};
             Redraw::Mark();
         }},
        {"screen resized", [&] { (void)app.GetEngine().ResizeHeadless(500, 900); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ASSERT_GE(FramesUntilIdle(), 0);
        const std::uint64_t before = Drawn();
        change();
        app.Frames(1);
        EXPECT_EQ(Drawn(), before + 1);
        EXPECT_GE(FramesUntilIdle(), 0);
    }
    // Destruction waits for the end of the frame, so the next frame is the first without it.
    ASSERT_GE(FramesUntilIdle(), 0);
    const std::uint64_t before = Drawn();
    app.GetWorld().Destroy(scene.panel->gameObject());
    app.Frames(1);
    EXPECT_EQ(Drawn(), before);
    app.Frames(1);
    EXPECT_EQ(Drawn(), before + 1);
}

// Things that move by themselves keep drawing while they run and stop when they end; the
// redraw check watches every frame of it.
TEST_F(IdleFramesTest, AnimationsDrawWhileTheyRunThenTheScreenIdles) {
    const std::vector<std::pair<const char*, std::function<void()>>> motions = {
        {"tween",
         [&] {
             Tweens::Play(scene.label->gameObject(), "pop",
                          Tweens::ScaleTo({1, 1, 1}, {1.5f, 1.5f, 1}, 0.3f));
         }},
        {"fade",
         [&] { Tweens::Play(scene.panel->gameObject(), "fade", Tweens::FadeTo(1, 0.2f, 0.3f)); }},
        {"particles", [&] { scene.burst->Play(); }},
        {"toggle knob", [&] { scene.toggle->SetIsOn(true); }},
        {"scroll inertia",
         [&] {
             scene.scroll->velocity = {0, 1500};
         }},
        {"page glide", [&] { scene.pager->GoToPage(2); }},
    };
    for (const auto& [name, start] : motions) {
        SCOPED_TRACE(name);
        ASSERT_GE(FramesUntilIdle(), 0);
        const std::uint64_t before = Drawn();
        start();
        app.Frames(5);
        EXPECT_EQ(Drawn(), before + 5);  // every frame of the motion
        EXPECT_GE(FramesUntilIdle(), 0);
    }
}

TEST_F(IdleFramesTest, AFocusedFieldBlinksItsCaretAndOtherwiseIdles) {
    scene.field->ActivateInputField();
    const std::uint64_t before = Drawn();
    app.Wait(2.0f);
    const std::uint64_t blinking = Drawn() - before;
    EXPECT_GE(blinking, 2u);   // the caret came and went
    EXPECT_LT(blinking, 60u);  // but the frames between blinks were not drawn
}

TEST_F(IdleFramesTest, ReadBacksAlwaysSeeADrawnFrame) {
    ASSERT_GE(FramesUntilIdle(), 0);
    const Bitmap first = app.Screenshot();
    app.Frames(10);
    std::uint64_t before = Drawn();
    const Bitmap again = app.Screenshot();
    EXPECT_EQ(Drawn(), before + 1);
    EXPECT_TRUE(first == again);

    before = Drawn();
    int served = 0;
    ScreenCapture::RequestPixels({0, 0, 4, 4}, [&](PixelBuffer p) { served += !p.Empty(); });
    app.Frames(1);
    EXPECT_EQ(served, 1);
    EXPECT_EQ(Drawn(), before + 1);
}

TEST_F(IdleFramesTest, TheCheckReportsAChangeNobodyMarked) {
    ASSERT_GE(FramesUntilIdle(), 0);
    scene.cell->color = Color{0, 1, 0, 1};  // a TileLayer's cell is not watched
    app.Frames(2);
    EXPECT_EQ(app.GetEngine().Frames().redrawFaults, 1u);
    app.GetEngine().ResetFrameCounts();  // the fault was the point here
}

// A long list whose rows have insides (a box sized by its element, a label in the box): the mask
// hides most rows.
// Their insides are not looked at while hidden, yet what shapes the layout still counts, and a
// row scrolled back into view shows what was written while it was hidden.
TEST(IdleFramesCulling, HiddenRowsCostNothingAndStillShowWhatChanged) {
    test::TestApp app;
    ScrollRect* scroll = nullptr;
    std::vector<GameObject*> boxes;  // sized by their elements, which the rows ask
    std::vector<Text*> labels;       // inside the boxes, which nothing asks
    app.Build([&](World& w) {
        GameObject* root = Ui::Canvas(w, "Canvas")->gameObject();
        Ui::ScrollParts list = Ui::ScrollView(root, "List", false, true);
        Ui::Pin(Ui::Rt(list.object), TextAnchor::MiddleCenter, {0, 0}, {600, 600});
        list.content->gameObject()->GetComponent<VerticalLayoutGroup>()->childControlHeight = true;
        for (int i = 0; i < 60; ++i) {
            GameObject* row =
                Ui::Object(list.content->gameObject(), "Row", {600, 80})->gameObject();
            row->AddComponent<VerticalLayoutGroup>()->childControlHeight = true;
            GameObject* box = Ui::Object(row, "Box")->gameObject();
            Ui::PreferSize(box, {600, 80});
            boxes.push_back(box);
            Text* label = Ui::Label(box, "Label", "Row " + std::to_string(i));
            Ui::Stretch(label->rectTransform());
            labels.push_back(label);
        }
        scroll = list.scroll;
    });
    app.Wait(1.0f);
    auto drawnBy = [&](const std::function<void()>& change) {
        const std::uint64_t before = app.GetEngine().Frames().drawn;
        change();
        app.Frames(1);
        const bool drawn = app.GetEngine().Frames().drawn > before;
        app.Frames(10);
        return drawn;
    };
    // Far below the view: nothing to show, nothing drawn.
    EXPECT_FALSE(drawnBy([&] { labels[57]->text = "Changed while hidden"; }));
    EXPECT_FALSE(drawnBy([&] { labels[57]->color = Color{1, 0, 0, 1}; }));
    // Scrolled to the middle, a hidden row above grows and pushes the shown rows down.
    EXPECT_TRUE(drawnBy([&] { scroll->SetVerticalNormalizedPosition(0.5f); }));
    EXPECT_TRUE(drawnBy([&] { boxes[2]->GetComponent<LayoutElement>()->preferredHeight = 300; }));
    // And back to the end: the row shows the text it was given while hidden.
    EXPECT_TRUE(drawnBy([&] { scroll->SetVerticalNormalizedPosition(0); }));
    EXPECT_FALSE(labels[57]->gameObject()->HiddenByCulling());
    EXPECT_GT(app.GetEngine().Frames().skipped, 0u);
}

// Without the check, skipped frames are not drawn at all, and the screen keeps the last picture.
TEST(IdleFrames, SkippedFramesLeaveTheLastPictureOnTheScreen) {
    test::TestApp::Options options;
    options.checkRedraw = false;
    test::TestApp app(options);
    Scene scene;
    app.Build([&](World& w) { scene.Build(w); });
    app.Wait(1.0f);
    const Bitmap drawn = app.Screenshot();
    const std::uint64_t skipped = app.GetEngine().Frames().skipped;
    app.Frames(30);
    EXPECT_EQ(app.GetEngine().Frames().skipped, skipped + 30);
    EXPECT_FALSE(app.GetEngine().DrewLastFrame());
    EXPECT_TRUE(app.Screenshot() == drawn);
}

TEST(FramePacerIdle, SleepsUntilTheFrameIsDueUnlessAnEventComes) {
    FramePacer pacer;
    pacer.SetTargetRate(50);  // 20 ms
    (void)pacer.NextDelta();
    std::vector<int> asked;
    pacer.Idle([&](int ms) {
        asked.push_back(ms);
        return true;  // an event is queued
    });
    ASSERT_EQ(asked.size(), 1u);  // the first event ends the wait
    EXPECT_GT(asked[0], 0);
    EXPECT_LE(asked[0], 20);

    (void)pacer.NextDelta();
    const auto start = std::chrono::steady_clock::now();
    pacer.Idle([](int ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return false;
    });
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(19));
}

TEST(MainThreadQueueWake, EveryPostCallsTheWakeHook) {
    MainThreadQueue queue;
    int wakes = 0;
    queue.SetWakeHook([&] { ++wakes; });
    queue.Post([] {});
    queue.Post([] {});
    EXPECT_EQ(wakes, 2);
    queue.SetWakeHook(nullptr);
    queue.Post([] {});
    EXPECT_EQ(wakes, 2);
    EXPECT_EQ(queue.RunPending(), 3);
}

}  // namespace
}  // namespace tv
