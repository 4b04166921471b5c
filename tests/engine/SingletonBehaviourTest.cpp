// A singleton behaviour takes its slot before its own Awake and gives it back after its
// OnDestroy, whatever the derived class does; a second one is a programmer error unless the
// class lets extra copies remove themselves, as the persistent services do on a reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameSteps.h"
#include "engine/core/SingletonBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tv {
namespace {

std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

class Lonely : public SingletonBehaviour<Lonely> {
public:
    void Awake() override { Hooks().push_back(Instance == this ? "awake-with-slot" : "awake"); }
};

class Service : public SingletonBehaviour<Service> {
public:
    static constexpr bool kExtraCopiesRemoveThemselves = true;
    void Awake() override { Rec("awake"); }
    void Start() override { Rec("start"); }
    void Update() override { Rec("update"); }
    void OnDestroy() override { Rec("destroy"); }

private:
    void Rec(const char* hook) { Hooks().push_back(gameObject()->Name() + ":" + hook); }
};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        World::SetCurrent(&world_);
        Hooks().clear();
    }
    void TearDown() override {
        world_.DestroyAll();
        World::SetCurrent(nullptr);
    }
    void Frame() { FrameSteps::Run(world_, 0.1f); }
    World world_;
};

TEST_F(SingletonBehaviourTest, TakesTheSlotBeforeAwakeAndGivesItBackAfterDestroy) {
    GameObject* o = world_.Create("Manager");
    Lonely* lonely = o->AddComponent<Lonely>();
    EXPECT_EQ(Lonely::Instance, lonely);
    EXPECT_EQ(Hooks(), std::vector<std::string>{"awake-with-slot"});
    world_.DestroyImmediate(o);
    EXPECT_EQ(Lonely::Instance, nullptr);
}

TEST_F(SingletonBehaviourTest, ASecondOneIsAProgrammerError) {
    GameObject* o = world_.Create("Manager");
    o->AddComponent<Lonely>();
    GameObject* other = world_.Create("Other");
    EXPECT_DEATH(other->AddComponent<Lonely>(), "second singleton");
}

TEST_F(SingletonBehaviourTest, AnExtraCopyOfAServiceRemovesItselfWithoutHooks) {
    Service* kept = world_.Create("Music")->AddComponent<Service>();
    world_.Create("MusicCopy")->AddComponent<Service>();
    Frame();
    Frame();
    EXPECT_EQ(Service::Instance, kept);
    EXPECT_EQ(world_.Find("MusicCopy"), nullptr) << "the copy's object is gone";
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"Music:awake", "Music:start", "Music:update",
                                                 "Music:update"}));
}

}  // namespace
}  // namespace tv
