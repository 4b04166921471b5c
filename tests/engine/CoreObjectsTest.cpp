/*
 * Drives the core object model one frame at a time and checks the order in which things happen to
 * objects, components, sequences and screens. Each test gets a fresh world that is also the
 * current one, builds objects in it and steps it with Frame. Probe components append their hooks
 * to a shared log, which tests empty before the part they want to see and then compare as a whole;
 * Seq does the same for its sequences in a list of its own. Time and the registered screens
 * outlive a world, so they are reset by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Ref.h"
#include "engine/core/Screens.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tv {
namespace {

std::vector<std::string> g_log;

// Records every hook it receives, prefixed with its object's name.
class Probe : public BehaviourT<Probe> {
public:
    ObjRef other;
    Ref<Probe> peer;
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override { Rec("Update"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }

private:
    void Rec(const char* hook) { g_log.push_back(gameObject()->Name() + ":" + hook); }
};

class CoreTest : public ::testing::Test {
protected:
    // The log and Time are shared by all tests, so entries and elapsed time from the last one must
    // go first.
    void SetUp() override {
        g_log.clear();
        Time::Reset();
        World::SetCurrent(&world);
    }
    // The current pointer must be cleared before the world member is destroyed with the fixture,
    // or it would point at a dead world.
    void TearDown() override { World::SetCurrent(nullptr); }
    void Frame(float dt = 0.1f) { FrameSteps::Run(world, dt); }
    World world;
};

TEST_F(CoreTest, HookOrderForAScreenBuiltInOneBatch) {
    world.BeginBatch();
    GameObject* a = world.Create("A");
    a->AddComponent<Probe>();
    GameObject* b = world.Create("B", a);
    b->AddComponent<Probe>();
    EXPECT_TRUE(g_log.empty()) << "Awake waits until the whole screen exists";
    // Hooks run object by object here, Awake and then OnEnable for A before B is touched. The
    // frame works the other way: all pending Starts come before the first Update.
    world.EndBatch();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
    g_log.clear();
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:Start", "B:Start", "A:Update", "B:Update"}));
    g_log.clear();
    b->SetActive(false);
    // B is already off, so this disables A alone, and switching A on again leaves B off because of
    // B's own flag.
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"B:OnDisable", "A:OnDisable", "A:OnEnable"}));
    g_log.clear();
    world.Destroy(a);
    EXPECT_TRUE(g_log.empty()) << "destruction waits for the end of the frame";
    Frame();
    // A still gets its Update in the frame that destroys it. B was disabled before, so it goes
    // straight to OnDestroy without a second OnDisable.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"A:Update", "A:OnDisable", "A:OnDestroy", "B:OnDestroy"}));
}

// A builder may take a component off again before the batch ends (a paged view drops the
// layout a plain scroll view came with); the batch then wakes only what is still there.
TEST_F(CoreTest, AComponentRemovedInsideABatchIsNotWoken) {
    // Nothing is logged for A and C, not even OnDestroy: a component that was never woken gets no
    // closing hooks either.
    world.BeginBatch();
    GameObject* a = world.Create("A");
    Probe* gone = a->AddComponent<Probe>();
    GameObject* b = world.Create("B");
    b->AddComponent<Probe>();
    a->RemoveComponent(gone);
    GameObject* c = world.Create("C");
    c->AddComponent<Probe>();
    world.DestroyImmediate(c);
    world.EndBatch();
    EXPECT_EQ(g_log, (std::vector<std::string>{"B:Awake", "B:OnEnable"}));
}

// Without a batch Awake and OnEnable run inside AddComponent, while Start waits for the next
// frame.
TEST_F(CoreTest, ObjectMadeDuringAFrameStartsBeforeItsOwnFirstUpdate) {
    Frame();
    GameObject* late = world.Create("Late");
    late->AddComponent<Probe>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Late:Awake", "Late:OnEnable"}));
    g_log.clear();
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Late:Start", "Late:Update"}));
}

TEST_F(CoreTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* root = world.Create("Root");
    root->SetActive(false);
    // The child's own flag is on; it is asleep because its parent is off. AddComponent therefore
    // wakes nothing until root is switched on, and Start follows in the frame after.
    GameObject* child = world.Create("Child", root);
    child->AddComponent<Probe>();
    Frame();
    EXPECT_TRUE(g_log.empty());
    root->SetActive(true);
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Child:Awake", "Child:OnEnable", "Child:Start",
                                               "Child:Update"}));
}

// Component families for lookups by base class.
class Shape : public Component {};
class Square : public ComponentT<Square, Shape> {};
class Circle : public ComponentT<Circle, Shape> {};
class Label : public ComponentT<Label> {};

TEST_F(CoreTest, LookupByBaseClassFindsTheFirstComponentOfTheFamily) {
    // Answers about one pair of types are remembered: asking about a type outside the family
    // first must not change what is found for the family's members, in either order.
    GameObject* plain = world.Create("Plain");
    plain->AddComponent<Label>();
    GameObject* mixed = world.Create("Mixed");
    auto* label = mixed->AddComponent<Label>();
    auto* circle = mixed->AddComponent<Circle>();
    GameObject* both = world.Create("Both", mixed);
    auto* square = both->AddComponent<Square>();
    both->AddComponent<Circle>();

    // Asks about a Label first, so the answer no is known before mixed, which holds a Label ahead
    // of its Circle, is searched.
    EXPECT_EQ(plain->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(mixed->GetComponent<Shape>(), circle);
    EXPECT_EQ(both->GetComponent<Shape>(), square) << "the first one added";
    EXPECT_EQ(mixed->GetComponent<Label>(), label);
    EXPECT_EQ(both->GetComponent<Label>(), nullptr);
    EXPECT_EQ(mixed->GetComponent<Component>(), label) << "every component is a Component";
    std::vector<Shape*> shapes;
    mixed->GetComponentsInChildren(shapes);
    EXPECT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0], circle);
    EXPECT_EQ(shapes[1], square);
}

TEST_F(CoreTest, CloneCopiesComponentsAndRemapsInnerReferences) {
    GameObject* outside = world.Create("Outside");
    GameObject* tpl = world.Create("Template");
    tpl->SetTag("Cell");
    GameObject* part = world.Create("Part", tpl);
    auto* p = tpl->AddComponent<Probe>();
    auto* partProbe = part->AddComponent<Probe>();
    // The first two references name an object and a component inside the template and must move to
    // the copy's own parts; the third leads outside and must stay.
    p->other = part;
    p->peer = partProbe;
    partProbe->other = outside;
    GameObject* holder = world.Create("Holder");
    GameObject* copy = world.Instantiate(tpl, holder, {3, 7, 0});
    ASSERT_NE(copy, tpl);
    EXPECT_EQ(copy->Parent(), holder);
    EXPECT_EQ(copy->Position(), (Vec3{3, 7, 0}));
    EXPECT_EQ(copy->Tag(), "Cell");
    auto* cp = copy->GetComponent<Probe>();
    ASSERT_TRUE(cp);
    EXPECT_EQ(cp->other.Get(), copy->FindChild("Part")) << "inner object reference remapped";
    EXPECT_EQ(cp->peer.Get(), copy->FindChild("Part")->GetComponent<Probe>());
    EXPECT_EQ(copy->FindChild("Part")->GetComponent<Probe>()->other.Get(), outside)
        << "outer reference kept";
    EXPECT_EQ(world.FindAllWithTag("Cell").size(), 2u);
}

TEST_F(CoreTest, HandlesReadEmptyAfterDestructionEvenWhenSlotsAreReused) {
    GameObject* a = world.Create("A");
    auto* probe = a->AddComponent<Probe>();
    ObjRef ref(a);
    Ref<Probe> cref(probe);
    // After 0.1 s the delay of 0.25 s is still running; the second frame brings the total to 0.3 s
    // and the object goes.
    world.Destroy(a, 0.25f);
    Frame(0.1f);
    EXPECT_TRUE(ref) << "a delayed destroy keeps the object until the delay has passed";
    Frame(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    // New objects may take the freed slots. A handle must not accept the new occupant, or code
    // holding it would act on a stranger.
    GameObject* reuse = world.Create("B");
    reuse->AddComponent<Probe>();
    EXPECT_FALSE(ref) << "a reused slot does not revive an old handle";
    EXPECT_FALSE(cref);
}

TEST_F(CoreTest, UpdatesKeepTheirOrderWhileNeighboursComeAndGo) {
    std::vector<GameObject*> objects;
    for (const char* name : {"A", "B", "C", "D"}) {
        objects.push_back(world.Create(name));
        objects.back()->AddComponent<Probe>();
    }
    Frame();
    world.Destroy(objects[0]);
    world.Destroy(objects[2]);
    // Removing A and C leaves B and D, so B's place moves from 1 to 0. With a stale position,
    // destroying B below could take out a neighbour, and D or E would miss its Update.
    Frame();  // both go in one flush
    world.Create("E")->AddComponent<Probe>();
    Frame();
    world.DestroyImmediate(objects[1]);  // by its position in the list, which must be current
    g_log.clear();
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"D:Update", "E:Update"}));
}

TEST_F(CoreTest, HierarchyOrderAndLookups) {
    GameObject* root = world.Create("Root");
    GameObject* a = world.Create("a", root);
    GameObject* b = world.Create("b", root);
    GameObject* c = world.Create("c", root);
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), a);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(root->FindChild("b"), b);
    EXPECT_EQ(world.Find("Root/b"), b);
    EXPECT_EQ(world.Find("b"), b);
    b->SetActive(false);
    EXPECT_EQ(world.Find("b"), nullptr) << "lookup by name finds active objects only";
    GameObject* tagged = world.Create("Lone");
    tagged->SetTag("HintAnim");
    EXPECT_EQ(world.FindWithTag("HintAnim"), tagged) << "roots are found by tag";
}

TEST_F(CoreTest, WorldTransformsFollowParents) {
    GameObject* p = world.Create("P");
    GameObject* ch = world.Create("C", p);
    ch->SetLocalPosition({1, 0, 0});
    p->SetLocalPosition({10, 5, 0});
    // Scale applies to the child's offset: 10 + 2 * 1 = 12. Turned by 90 degrees, the offset (2,
    // 0) becomes (0, 2), so the child lies at (10, 5 + 2).
    p->SetLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(ch->Position().x, 12);
    p->SetLocalRotation(90);
    EXPECT_NEAR(ch->Position().x, 10, 1e-5);
    EXPECT_NEAR(ch->Position().y, 7, 1e-5);
    ch->SetParent(nullptr, true);
    EXPECT_NEAR(ch->Position().y, 7, 1e-5) << "world position kept when reparenting";
}

// ------------------------------------------------------------------ sequences

class Seq : public BehaviourT<Seq> {
public:
    std::vector<std::string> marks;
    bool flag = false;
    // Goes through a timed wait, a one-frame wait, a condition and a nested task, with a mark
    // after each, so the last mark tells where the sequence stands. Child is awaited, so its own
    // wait holds Run up too.
    Task Run() {
        marks.push_back("begin");
        co_await Wait(0.5f);
        marks.push_back("waited");
        co_await NextFrame();
        marks.push_back("next");
        co_await Until([this] { return flag; });
        marks.push_back("until");
        co_await Child();
        marks.push_back("after-child");
    }
    Task Child() {
        co_await NextFrame();
        marks.push_back("child");
    }
    Task Real() {
        co_await WaitRealtime(0.3f);
        marks.push_back("real");
    }
    // Reads the flag when it resumes, not when it starts, so the bool must live until then.
    Task End(const bool* drawn) {
        co_await EndOfFrame();
        marks.push_back(*drawn ? "end-after-draw" : "end-before-draw");
    }
};

TEST_F(CoreTest, SequenceWaitsInOrder) {
    auto* s = world.Create("S")->AddComponent<Seq>();
    s->StartCoroutine(s->Run());
    EXPECT_EQ(s->marks, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    Frame(0.3f);
    EXPECT_EQ(s->marks.size(), 1u);
    // 0.3 + 0.3 passes the wait of 0.5 s. NextFrame then holds until the frame after, so this
    // frame yields one mark and not two.
    Frame(0.3f);
    EXPECT_EQ(s->marks.back(), "waited");
    Frame(0.1f);
    EXPECT_EQ(s->marks.back(), "next");
    Frame();
    Frame();
    EXPECT_EQ(s->marks.back(), "next");
    s->flag = true;
    Frame();
    EXPECT_EQ(s->marks.back(), "until");
    Frame();
    EXPECT_EQ(s->marks, (std::vector<std::string>{"begin", "waited", "next", "until", "child",
                                                  "after-child"}))
        << "an awaited task runs inside the sequence and hands back when done";
    EXPECT_EQ(s->RunningCoroutines(), 0);
}

TEST_F(CoreTest, TimeScaleZeroStopsScaledWaitsButNotRealOnes) {
    auto* s = world.Create("S")->AddComponent<Seq>();
    s->StartCoroutine(s->Run());
    s->StartCoroutine(s->Real());
    Time::SetTimeScale(0);
    // Five frames make 1 s of real time, beyond both waits, but scaled time adds nothing: Real
    // finishes and Run stays at its 0.5 s wait.
    for (int i = 0; i < 5; ++i) Frame(0.2f);
    EXPECT_EQ(s->marks, (std::vector<std::string>{"begin", "real"}));
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.2f);
    Time::SetTimeScale(1);
    Frame(0.6f);
    EXPECT_EQ(s->marks.back(), "waited");
}

TEST_F(CoreTest, EndOfFrameResumesAfterDrawing) {
    auto* s = world.Create("S")->AddComponent<Seq>();
    bool drawn = false;
    s->StartCoroutine(s->End(&drawn));
    FrameHooks hooks;
    hooks.draw = [&] { drawn = true; };
    // Clears the flag again, so the expected mark proves that the sequence resumed between draw
    // and present; resuming after present would leave end-before-draw.
    hooks.present = [&] { drawn = false; };
    FrameSteps::Run(world, 0.1f, hooks);
    EXPECT_EQ(s->marks, (std::vector<std::string>{"end-after-draw"}));
}

TEST_F(CoreTest, DisablingOrDestroyingStopsSequencesAndCalls) {
    GameObject* o = world.Create("S");
    auto* s = o->AddComponent<Seq>();
    s->StartCoroutine(s->Run());
    int calls = 0;
    s->Invoke("tick", 0.2f, [&] { ++calls; });
    s->SetEnabled(false);
    EXPECT_EQ(s->RunningCoroutines(), 0);
    EXPECT_FALSE(s->IsInvoking("tick"));
    Frame(1);
    EXPECT_EQ(calls, 0);
    s->SetEnabled(true);
    s->StartCoroutine(s->Run());
    world.Destroy(o);
    Frame(1);  // must not resume a sequence of a destroyed behaviour (ASan would tell)
}

TEST_F(CoreTest, DelayedCallsByNameCanBeCancelledAndQueried) {
    auto* s = world.Create("S")->AddComponent<Seq>();
    int a = 0, b = 0, r = 0;
    s->Invoke("a", 0.15f, [&] { ++a; });
    s->Invoke("b", 0.15f, [&] { ++b; });
    s->InvokeRepeating("r", 0.1f, 0.1f, [&] { ++r; });
    EXPECT_TRUE(s->IsInvoking("a"));
    s->CancelInvoke("a");
    EXPECT_FALSE(s->IsInvoking("a"));
    EXPECT_TRUE(s->IsInvoking("b"));
    // Two frames reach 0.2 s, past the 0.15 s of both calls, but a was cancelled. The repeating
    // call fires at 0.1, 0.2 and 0.3 s, hence 3 after the third frame.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(s->IsInvoking("b"));
    Frame(0.1f);
    EXPECT_EQ(r, 3);
    s->CancelInvoke();
    Frame(0.1f);
    EXPECT_EQ(r, 3);
}

// ------------------------------------------------------------------ screens

class Counter : public BehaviourT<Counter> {
public:
    int value = 0;
};

TEST_F(CoreTest, ScreenReloadKeepsSurvivorsAndRebuildsTheRest) {
    int builds = 0;
    Screens::Register("TestMain", [&](World& w) {
        ++builds;
        w.Create("Menu")->AddComponent<Probe>();
    });
    ASSERT_TRUE(Screens::LoadNow(world, "TestMain"));
    GameObject* service = world.Create("Music");
    service->AddComponent<Counter>()->value = 42;
    world.KeepOnLoad(service);
    ObjRef oldMenu(world.Find("Menu"));
    Frame();
    g_log.clear();
    auto op = Screens::LoadAsync("TestMain");
    Frame();
    EXPECT_FALSE(op->done);
    // Drops the first frame's Update, so the log below begins with the frame that swaps the
    // screens: the old Menu updates and is destroyed, then the new one wakes, and it starts one
    // frame later.
    g_log.clear();
    Frame();
    EXPECT_TRUE(op->done);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(oldMenu);
    EXPECT_EQ(world.Find("Music")->GetComponent<Counter>()->value, 42);
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Menu:Update", "Menu:OnDisable", "Menu:OnDestroy",
                                               "Menu:Awake", "Menu:OnEnable", "Menu:Start",
                                               "Menu:Update"}))
        << "the old screen finishes its frame, the new one starts in the next";
    // The registered builder refers to the local builds, so it must be gone before this test
    // returns.
    Screens::Reset();
}

}  // namespace
}  // namespace tv
