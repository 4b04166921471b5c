// Automation driving the real engine headless: clicks reach buttons through the event system,
// top-left script coordinates land where a screenshot shows things, gestures produce the input
// a finger would, the tree dump describes what is on screen, and script failures name their
// line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/automation/ScriptParser.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TreeDump.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Screens.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "platform/ImageCodec.h"
#include "platform/Prefs.h"
#include "platform/ScratchDir.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

// Records the pointer and touches game code sees each frame.
class PointerLog : public BehaviourT<PointerLog> {
public:
    // Positions are in game pixels, with y counted up from the bottom, one entry per frame that
    // reports the state. The frame of a release adds to ups and not to held, which the drag test's
    // count of seven relies on.
    std::vector<Vec2> downs, ups, held;
    int maxTouches = 0;
    std::vector<float> fingerGaps;
    void Update() override {
        if (Input::GetMouseButtonDown()) downs.push_back(Input::MousePosition());
        if (Input::GetMouseButtonUp()) ups.push_back(Input::MousePosition());
        if (Input::GetMouseButton()) held.push_back(Input::MousePosition());
        maxTouches = std::max(maxTouches, Input::TouchCount());
        // Exactly two touches are needed, both for a meaningful distance and so that index 1
        // exists; frames with one finger down or none add no gap.
        if (Input::TouchCount() == 2)
            fingerGaps.push_back(
                Vec2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position));
    }
};

// A canvas with a red square button in the top-left quarter ("Menu/Play"), a second button
// under a cover, a hidden one and a disabled one. The screen is 540 x 960 pixels, the canvas
// scale 0.5, so canvas units are two pixels.
struct Fixture {
    // Counts presses of Play alone. Build doesn't reset it, so the count runs on across a reload
    // of the screen.
    int clicks = 0;
    // Taken inside the listener, so it shows what was selected at the moment the click was
    // delivered, not afterwards.
    GameObject* selectedDuringClick = nullptr;
    // Belongs to the world. Build stores a new pointer here each time it runs, so after a reload
    // this names the new screen's log.
    PointerLog* log = nullptr;

    // Runs again whenever the test screen is loaded anew, so it must create everything from
    // scratch and overwrite the pointers it hands out.
    void Build(World& w) {
        log = w.Create("Log")->AddComponent<PointerLog>();
        GameObject* canvas = Ui::Canvas(w, "Canvas")->gameObject();
        GameObject* menu = Ui::Object(canvas, "Menu", {1080, 1920})->gameObject();
        Ui::Stretch(Ui::Rt(menu));

        Button* play = Ui::Button(menu, "Play", "Play", {200, 200});
        // The button spans canvas units 100 to 300 from the left and from the top, which is pixels
        // 50 to 150 at scale 0.5. The screenshot test's point (70, 70) depends on this.
        Ui::Pin(Ui::Rt(play->gameObject()), TextAnchor::UpperLeft, {100, -100}, {200, 200});
        play->gameObject()->GetComponent<Image>()->color = Color(1, 0, 0, 1);
        play->onClick.AddListener([this] {
            ++clicks;
            selectedDuringClick = EventSystem::Current().currentSelectedGameObject();
        });

        Button* covered = Ui::Button(menu, "Covered", "Covered", {200, 200});
        Ui::Pin(Ui::Rt(covered->gameObject()), TextAnchor::LowerRight, {-100, 100}, {200, 200});
        // Made after Covered under the same parent, so it lies on top. Measured from the
        // lower-right corner it spans 50 to 450 units and the button 100 to 300, so the button is
        // wholly beneath it. Being half transparent doesn't stop it from blocking the click.
        Image* cover = Ui::Panel(menu, "Cover", Color(0, 0, 0, 0.5f));
        Ui::Pin(Ui::Rt(cover->gameObject()), TextAnchor::LowerRight, {-50, 50}, {400, 400});

        Button* hidden = Ui::Button(menu, "Hidden", "Hidden");
        hidden->gameObject()->SetActive(false);
        // Stays active, unlike Hidden, so the two reach the same refusal for different reasons:
        // one can't be seen, the other can't be used.
        Button* off = Ui::Button(menu, "Off", "Off");
        off->interactable = false;
        Ui::Label(menu, "Status", "Ready");
    }
};

class AutomationRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures the test object, and the reload test runs it a second time, so it
        // must not capture anything that lives only during SetUp.
        app.Build([this](World& w) { fx.Build(w); });
        app.Frames(1);
    }
    TestApp app;
    Fixture fx;
};

// The same button is reached by its bare name, by its full path from the root and by the tail of
// that path. All three must end in the same press and release that a finger would cause.
TEST_F(AutomationRunTest, ClickByNameOrPathGoesThroughTheEventSystem) {
    EXPECT_TRUE(app.Click("Play"));
    EXPECT_EQ(fx.clicks, 1);
    ASSERT_NE(fx.selectedDuringClick, nullptr);
    EXPECT_EQ(fx.selectedDuringClick->Name(), "Play");
    EXPECT_TRUE(app.Click("Canvas/Menu/Play"));
    EXPECT_TRUE(app.Click("Menu/Play"));
    EXPECT_EQ(fx.clicks, 3);
    ASSERT_EQ(fx.log->downs.size(), 3u) << "a click is a real press, seen by game code too";
}

TEST_F(AutomationRunTest, ClickRefusesWhatAPlayerCouldNotTap) {
    struct Case {
        const char* target;
        const char* reason;
    };
    for (const Case& c :
         {Case{"Hidden", "hidden or not interactable"}, Case{"Off", "hidden or not interactable"},
          Case{"Nowhere", "no object 'Nowhere'"},
          Case{"Covered", "is covered by Canvas/Menu/Cover"}}) {
        // Drive() gives the Status with its reason, where the app's own Click is only checked for
        // true or false.
        Status s = app.Drive().Click(c.target);
        EXPECT_FALSE(s) << c.target;
        EXPECT_NE(s.error().find(c.reason), std::string::npos) << c.target << ": " << s.error();
    }
    EXPECT_EQ(fx.clicks, 0);
}

// Ties the two coordinate systems together: screenshots and scripts count y from the top, game
// input from the bottom. One point is looked up in the picture, tapped, and then read back from
// the log.
TEST_F(AutomationRunTest, TopLeftCoordinatesMatchTheScreenshot) {
    // The button's centre: 100 + 100 canvas units from the top-left = (100, 100) pixels.
    Bitmap shot = app.Screenshot();
    ASSERT_EQ(shot.Width(), 540);
    Rgba8 centre = shot.GetPixel(70, 70);  // inside the button, clear of its label
    // The image is pure red, so red should be near 255 and green near 0; the bounds leave some
    // room around those values.
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 60);
    app.Tap(70, 70);
    EXPECT_EQ(fx.clicks, 1) << "a tap where the screenshot shows the button clicks it";
    ASSERT_EQ(fx.log->downs.size(), 1u);
    EXPECT_EQ(fx.log->downs[0], Vec2(70, 960 - 70)) << "game code reads bottom-left pixels";
}

// The script moves down from y 500 to 800, which game code sees as 460 down to 160. Six frames
// make steps of 50 pixels, so held reads 460, 410, 360, 310 and so on to 160, and the release
// comes at that last position.
TEST_F(AutomationRunTest, DragMovesInStepsOfOneFrameAndReleasesAtTheEnd) {
    app.Drag(300, 500, 300, 800, 0.1f);  // 6 frames of movement at 1/60 s
    ASSERT_EQ(fx.log->downs.size(), 1u);
    ASSERT_EQ(fx.log->ups.size(), 1u);
    EXPECT_EQ(fx.log->downs[0], Vec2(300, 460));
    EXPECT_EQ(fx.log->ups[0], Vec2(300, 160));
    ASSERT_EQ(fx.log->held.size(), 7u) << "the press frame and six moves";
    EXPECT_EQ(fx.log->held[3], Vec2(300, 310)) << "halfway down after three of six steps";
}

TEST_F(AutomationRunTest, PinchUsesTwoTouchesThatSpreadApart) {
    // The arguments are the centre, the gap between the fingers at the start and at the end, and
    // the seconds it takes.
    app.Pinch(270, 480, 100, 300, 0.2f);
    EXPECT_EQ(fx.log->maxTouches, 2);
    // With at least two samples, front() and back() are different frames, so the checks below
    // compare a real start with a real end.
    ASSERT_GE(fx.log->fingerGaps.size(), 2u);
    EXPECT_FLOAT_EQ(fx.log->fingerGaps.front(), 100);
    EXPECT_FLOAT_EQ(fx.log->fingerGaps.back(), 300);
    app.Frames(2);
    EXPECT_EQ(Input::TouchCount(), 0) << "both fingers are lifted";
}

TEST_F(AutomationRunTest, WaitRunsFramesOfRealTime) {
    const unsigned before = Time::FrameCount();
    app.Wait(0.5f);
    // Half a second at 1/60 s per frame is 30 frames. The count is taken as a difference because
    // SetUp has already run one.
    EXPECT_EQ(Time::FrameCount() - before, 30u);
}

TEST_F(AutomationRunTest, TreeDumpShowsStateTextsAndColours) {
    const std::string tree = app.DumpTree();
    // Play sits two levels below the root, and the leading spaces in the searched text check that
    // the dump indents it.
    EXPECT_NE(tree.find("    Play [shown]"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Hidden [hidden, off]"), std::string::npos);
    // Colours are written as red, green, blue, alpha in hex, so Color(1, 0, 0, 1) becomes
    // #FF0000FF.
    EXPECT_NE(tree.find("RoundedPanel color=#FF0000FF"), std::string::npos);
    EXPECT_NE(tree.find("Text text=\"Ready\""), std::string::npos);
    EXPECT_NE(tree.find("Button interactable=false"), std::string::npos) << "the Off button";
    EXPECT_NE(tree.find("- PointerLog"), std::string::npos) << "undescribed: its type name";
    // rfind with position 0 can only match at the very start, so this checks that the selection is
    // the first line of the dump.
    EXPECT_EQ(tree.rfind("# selected: none\n", 0), 0u);
    app.Click("Play");
    EXPECT_EQ(app.DumpTree().rfind("# selected: Canvas/Menu/Play\n", 0), 0u);
}

// Names and texts can come from outside (a downloaded category): control bytes are written
// out, so every object stays on a line of its own and the file holds no raw NUL.
TEST_F(AutomationRunTest, TreeDumpWritesControlBytesOut) {
    // The explicit length is needed: built from the literal alone, the string would end at the NUL
    // and hold just "Sea". The 14 counts the NUL and the newline as one byte each.
    GameObject* odd = app.GetWorld().Create(std::string("Sea\0Rocks\nDeep", 14));
    auto* label = odd->AddComponent<Text>();
    label->text = std::string("a\tb\x1b\"c\"", 7);
    const std::string tree = app.DumpTree();
    EXPECT_NE(tree.find("Sea\\x00Rocks\\nDeep [shown]"), std::string::npos) << tree;
    // Tab has a short escape, 0x1B is written as two upper-case hex digits, and quotes inside the
    // text are escaped so that the closing quote stays unambiguous.
    EXPECT_NE(tree.find("text=\"a\\tb\\x1B\\\"c\\\"\""), std::string::npos) << tree;
    EXPECT_EQ(tree.find('\0'), std::string::npos);
    EXPECT_EQ(tree.find('\t'), std::string::npos);
}

// Registration is shared by every dump in the process, so a describer left behind would change
// what other tests see.
TEST_F(AutomationRunTest, RegisteredDescribersRefineTheBuiltIns) {
    TreeDump::Describe<Text>("TestLabel",
                             [](const Text& t, TreeDump::Fields& f) { f.Add("says", t.text); });
    const std::string tree = app.DumpTree();
    // Forgotten before the checks, which read the dump already taken above; the last check takes a
    // fresh one to see the built-in describer return.
    TreeDump::Forget("TestLabel");
    EXPECT_NE(tree.find("- TestLabel says=\"Ready\""), std::string::npos) << tree;
    EXPECT_EQ(tree.find("Text text=\"Ready\""), std::string::npos)
        << "the newer one is asked first";
    EXPECT_NE(app.DumpTree().find("Text text=\"Ready\""), std::string::npos) << "forgotten";
}

// Parses and runs a script under the name "t.txt", which is the name that failure messages begin
// with. Each call makes a new runner, but the app keeps its state, so scripts run one after
// another build on each other.
ScriptRunner::Outcome RunScript(TestApp& app, const std::string& text) {
    auto script = ScriptParser::Parse(text, "t.txt", "");
    EXPECT_TRUE(script) << script.error();
    ScriptRunner runner(app.Drive());
    return runner.Run(script.value());
}

TEST_F(AutomationRunTest, ScriptStopsAtTheFirstFailingActionWithItsLine) {
    auto outcome = RunScript(app, "click Play\nexpect shown Play\n\nclick Nowhere\nclick Play\n");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "t.txt:4: no object 'Nowhere'");
    EXPECT_EQ(fx.clicks, 1) << "nothing after the failure runs";
}

TEST_F(AutomationRunTest, ExpectationsReportWhatWasFound) {
    Prefs::SetInt("Coins", 3);
    Prefs::SetString("Name", "Ann Lee");
    struct Case {
        const char* line;
        const char* failure;  // empty: holds
    };
    // Each line runs as its own script because a failing expectation ends the one it is in. The
    // rows also show that a pref's value runs to the end of the line, spaces included ("Ann Lee"),
    // and that a missing object doesn't pass as hidden.
    for (const Case& c :
         {Case{"expect shown Play", ""}, Case{"expect hidden Hidden", ""},
          Case{"expect text Status Ready", ""}, Case{"expect pref Coins 3", ""},
          Case{"expect pref Name Ann Lee", ""}, Case{"expect shown Hidden", "but it is hidden"},
          Case{"expect text Status Go", "it reads \"Ready\""},
          Case{"expect pref Coins 4", "it is 3"}, Case{"expect pref Gems 1", "it is not set"},
          Case{"expect hidden Ghost", "no such object"}, Case{"expect screen TestApp", ""},
          Case{"expect screen Game", "expected the screen 'Game', it is 'TestApp'"}}) {
        auto outcome = RunScript(app, c.line);
        EXPECT_EQ(outcome.ok, *c.failure == 0) << c.line << ": " << outcome.message;
        if (*c.failure) {
            EXPECT_NE(outcome.message.find(c.failure), std::string::npos) << outcome.message;
        }
    }
}

TEST_F(AutomationRunTest, ExpectFileLooksForARegularFile) {
    test::ScratchDir dir;
    test::ScratchDir::Write(dir.File("Level1.png"), "png");
    struct Case {
        std::string line;
        bool holds;
    };
    // The last row names the directory itself: it exists, yet it isn't a regular file, so the
    // expectation must fail.
    for (const Case& c :
         {Case{"expect file Level1.png", true}, Case{"expect no-file Level2.png", true},
          Case{"expect file Level2.png", false}, Case{"expect no-file Level1.png", false},
          Case{"expect file .", false}}) {
        // The third argument is the directory in which the script's relative file names are looked
        // up.
        auto script = ScriptParser::Parse(c.line, "t.txt", dir.Path());
        ASSERT_TRUE(script) << script.error();
        ScriptRunner runner(app.Drive());
        EXPECT_EQ(runner.Run(script.value()).ok, c.holds) << c.line;
    }
}

TEST_F(AutomationRunTest, ExpectPictureReadsTheSizeOfAPngOrJpeg) {
    test::ScratchDir dir;
    // Width and height differ on purpose, so that the 40 50 row fails if the two are ever swapped.
    const Bitmap picture(50, 40);
    // The first element fixes the type of the list and the braces after it convert to that type,
    // so both encoders have to return the same type.
    for (auto [name, bytes] :
         {std::pair{"a.png", EncodePng(picture)}, {"a.jpg", EncodeJpeg(picture)}}) {
        ASSERT_TRUE(bytes.ok());
        // Copied as a range of bytes, so zero bytes inside the encoded picture don't cut it short.
        test::ScratchDir::Write(dir.File(name), std::string(bytes->begin(), bytes->end()));
    }
    test::ScratchDir::Write(dir.File("junk.jpg"), "not a picture");
    struct Case {
        std::string line;
        bool holds;
    };
    for (const Case& c :
         {Case{"expect picture a.png 50 40", true}, Case{"expect picture a.jpg 50 40", true},
          Case{"expect picture a.jpg 40 50", false}, Case{"expect picture junk.jpg 50 40", false},
          Case{"expect picture missing.png 50 40", false}}) {
        auto script = ScriptParser::Parse(c.line, "t.txt", dir.Path());
        ASSERT_TRUE(script) << script.error();
        ScriptRunner runner(app.Drive());
        EXPECT_EQ(runner.Run(script.value()).ok, c.holds) << c.line;
    }
}

TEST_F(AutomationRunTest, SlideSetsAShownSliderWithinItsRange) {
    Slider* slider = nullptr;
    // Starts outside the slider's range of 8 to 128, so the first row can only pass if the
    // listener was called.
    float told = -1;
    // Replaces the screen made in SetUp, so the pointers in fx must not be used in this test.
    app.Build([&](World& w) {
        GameObject* canvas = Ui::Canvas(w, "Canvas")->gameObject();
        slider = Ui::Slider(canvas, "Density", 8, 128, 64);
        slider->onValueChanged.AddListener([&](float v) { told = v; });
        Ui::Slider(canvas, "Gone", 0, 1, 0)->gameObject()->SetActive(false);
    });
    app.Frames(1);
    // The order of the rows matters. 12.9 is kept unrounded, 500 is clamped to 128, and the two
    // refused lines must leave both the slider and the last reported value at that 128.
    for (auto [line, ok, value] : {std::tuple{"slide Density 12.9", true, 12.9f},
                                   {"slide Density 500", true, 128.0f},
                                   {"slide Gone 0.5", false, 128.0f},
                                   {"slide Nothing 1", false, 128.0f}}) {
        auto script = ScriptParser::Parse(line, "t.txt", "");
        ASSERT_TRUE(script) << script.error();
        ScriptRunner runner(app.Drive());
        EXPECT_EQ(runner.Run(script.value()).ok, ok) << line;
        EXPECT_FLOAT_EQ(slider->value(), value) << line;
        EXPECT_FLOAT_EQ(told, value) << line;
    }
}

TEST_F(AutomationRunTest, AwaitRunsFramesUntilTheExpectationHoldsInRealTime) {
    // Work on another thread that headless frames would outrun: a file written 150 ms later.
    test::ScratchDir dir;
    // The first limit is generous, so a slow machine doesn't fail it. The second is short because
    // it is meant to run out: Hidden never appears.
    auto script = ScriptParser::Parse("await 20 file late.txt\nawait 0.2 shown Hidden\n", "t.txt",
                                      dir.Path());
    ASSERT_TRUE(script) << script.error();
    // Read before the thread starts, so the writer's 150 ms lie wholly inside the measured time.
    const auto start = std::chrono::steady_clock::now();
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        test::ScratchDir::Write(dir.File("late.txt"), "here");
    });
    ScriptRunner runner(app.Drive());
    auto outcome = runner.Run(script.value());
    // Joined before any check, since the thread uses the scratch directory and a std::thread
    // destroyed while still joinable ends the program.
    writer.join();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "t.txt:2: expected 'Hidden' shown, but it is hidden (waited 0.2 s)");
}

TEST_F(AutomationRunTest, AppEventsStopAndRestartScaledTimeAndCommitTheStore) {
    Prefs::SetInt("Coins", 7);
    auto outcome = RunScript(app, "app focus-lost\n");
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(Time::TimeScale(), 0) << "focus lost stops scaled time";
    EXPECT_EQ(app.Prefs().PendingCount(), 0u) << "focus loss commits at once";
    // Focus comes back before the pause begins, so the zero checked next is the pause's doing and
    // not left over from the lost focus.
    ASSERT_TRUE(RunScript(app, "app focus-gained\napp pause\n").ok);
    EXPECT_EQ(Time::TimeScale(), 0) << "paused";
    ASSERT_TRUE(RunScript(app, "app resume\n").ok);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(AutomationRunTest, ReloadIsWhatTheProgramSaysAReloadIs) {
    auto refused = RunScript(app, "reload\n");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "t.txt:1: this program cannot reload its screen");

    int reloads = 0;
    // The callback decides what a reload means; here it loads the test screen again, which runs
    // Fixture::Build a second time.
    app.Drive().SetReload([&] {
        ++reloads;
        Screens::Load(TestApp::kTestScreen);
    });
    // A checked reference, because it turns false once its object is destroyed; a raw pointer
    // couldn't show that.
    ObjRef oldPlay(app.Find("Menu/Play"));
    auto outcome = RunScript(app, "reload\n");
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(oldPlay) << "the screen was built anew";
    EXPECT_TRUE(fx.log->HasStarted()) << "and its first frame has run";
    EXPECT_TRUE(RunScript(app, "click Play\n").ok);
    // The one click comes from the new Play button, whose listener was added by the second Build
    // and counts into the same fixture.
    EXPECT_EQ(fx.clicks, 1);
}

TEST_F(AutomationRunTest, QuitEndsTheScriptAndAsksTheEngineToStop) {
    auto outcome = RunScript(app, "quit\nclick Play\n");
    EXPECT_TRUE(outcome.ok);
    // Quitting counts as success and is told apart by its own flag; the click after it is never
    // run.
    EXPECT_TRUE(outcome.quit);
    EXPECT_TRUE(app.GetEngine().QuitRequested());
    EXPECT_EQ(fx.clicks, 0);
}

// Asks the engine to quit in one frame, as a signal or the window's close button would.
class QuitInFrame : public BehaviourT<QuitInFrame> {
public:
    // An absolute frame number. Counting starts at 1, so the initial 0 keeps the component idle
    // until the test sets a target.
    unsigned frame = 0;
    void Update() override {
        if (Time::FrameCount() == frame) Engine::Instance()->Quit();
    }
};

// Sixty seconds are 3600 frames, so an action that ignored the request would overshoot by far. Tap
// and key are short, so there the request comes in their first frame.
TEST(AutomationQuit, AnActionOfManyFramesEndsWithTheFrameThatAskedToQuit) {
    struct Case {
        const char* what;
        unsigned quitAfter;  // frames into the action
        std::function<void(TestApp&)> act;
    };
    const Case cases[] = {
        {"drag", 3, [](TestApp& a) { a.Drag(100, 100, 400, 800, 60); }},
        {"pinch", 3, [](TestApp& a) { a.Pinch(270, 480, 100, 300, 60); }},
        {"wait", 3, [](TestApp& a) { a.Wait(60); }},
        {"hold", 3, [](TestApp& a) { a.Hold(60); }},
        {"frames", 3, [](TestApp& a) { a.Frames(3600); }},
        {"tap", 1, [](TestApp& a) { a.Tap(100, 100); }},
        {"key", 1, [](TestApp& a) { a.Key(Key::Escape); }},
    };
    for (const Case& c : cases) {
        // A new app for each case, because the one before has already been asked to quit.
        TestApp app;
        QuitInFrame* quitter = nullptr;
        app.Build([&](World& w) { quitter = w.Create("Quitter")->AddComponent<QuitInFrame>(); });
        app.Frames(1);
        // Set after the first frame and relative to it: with the count at 1 and quitAfter 3, the
        // request comes in frame 4.
        quitter->frame = Time::FrameCount() + c.quitAfter;
        c.act(app);
        EXPECT_TRUE(app.GetEngine().QuitRequested()) << c.what;
        // Equality checks both directions: the action neither stopped before the request nor ran
        // another frame after it.
        EXPECT_EQ(Time::FrameCount(), quitter->frame) << c.what << " ran on after the quit";
    }
}

}  // namespace
}  // namespace tv
