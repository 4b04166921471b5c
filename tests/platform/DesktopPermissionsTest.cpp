// Desktop permissions: granted unless a test says otherwise, answered on the main thread after
// the call, never inside it, and recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/desktop/DesktopPermissions.h"

namespace tv {
namespace {

using State = Permissions::State;
// Both names are plain keys to the service under test. A name that no SetState call has touched
// reads as Granted, which several tests rely on by leaving kCamera at its default.
constexpr const char* kCamera = "android.permission.CAMERA";
constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

TEST(DesktopPermissions, AnswersOnTheDrainingThreadInAskingOrderEvenWhenAskedFromAWorker) {
    MainThreadQueue queue;
    DesktopPermissions permissions(queue);
    // Only the middle of the three names asked for below is moved off the default, so the expected
    // list is Granted, ShouldAsk, Granted, and one state copied to all the names would fail.
    permissions.SetState(kStorage, State::ShouldAsk);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> order;
    std::vector<State> firstStates;
    bool offThread = false;

    permissions.Request({kCamera, kStorage, "android.permission.RECORD_AUDIO"},
                        [&](const std::vector<State>& states) {
                            // Or-ing keeps a wrong thread on record: a later answer on the right
                            // thread cannot reset the flag.
                            offThread |= std::this_thread::get_id() != mainThread;
                            firstStates = states;
                            order.push_back("first");
                        });
    std::thread worker([&] {
        permissions.Request(kCamera, {.granted = [&](const std::string& name) {
                                offThread |= std::this_thread::get_id() != mainThread;
                                order.push_back("second " + name);
                            }});
    });
    // Joining before the drain puts the second request in the queue behind the first, so the order
    // is fixed, and it also makes the reads of the shared locals below free of a race.
    worker.join();
    EXPECT_TRUE(order.empty()) << "no answer comes inside the request";

    // The count is per request, not per name: three names in one call and one name in the other
    // make 2.
    EXPECT_EQ(queue.RunPending(), 2);
    EXPECT_FALSE(offThread);
    EXPECT_EQ(order, (std::vector<std::string>{"first", std::string("second ") + kCamera}));
    EXPECT_EQ(firstStates, (std::vector<State>{State::Granted, State::ShouldAsk, State::Granted}))
        << "one state per name, in the order asked";
}

TEST(DesktopPermissions, EachStateRunsExactlyItsOwnCallback) {
    struct Case {
        State state;
        const char* expected;
        bool has;
    };
    const Case cases[] = {
        {State::Granted, "granted", true},
        {State::ShouldAsk, "denied", false},  // refused, the dialog would come again
        {State::Denied, "deniedDontAskAgain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Permissions::StateName(c.state));
        MainThreadQueue queue;
        DesktopPermissions permissions(queue);
        // Starting from Denied gives the next call something to replace, so a service that kept
        // the first setting would fail the Granted and ShouldAsk cases.
        permissions.SetState(kCamera, State::Denied);
        permissions.SetState(kCamera, c.state);  // the latest setting counts
        std::vector<std::string> ran;
        auto note = [&ran](const char* what) {
            // The label is captured by value because note has returned by the time the callback
            // runs. The inner parentheses make a std::string first, since two char pointers cannot
            // be added; a result reads "denied:android.permission.CAMERA".
            return [&ran, what](const std::string& name) { ran.push_back(what + (":" + name)); };
        };
        // All three handlers are set and write to one list, so a wrong callback or an extra one
        // shows up in the comparison with a single entry.
        permissions.Request(kCamera, {.denied = note("denied"),
                                      .granted = note("granted"),
                                      .deniedDontAskAgain = note("deniedDontAskAgain")});
        queue.RunPending();
        EXPECT_EQ(ran, (std::vector<std::string>{c.expected + (std::string(":") + kCamera)}));
        EXPECT_EQ(permissions.Has(kCamera), c.has);
        EXPECT_TRUE(permissions.Has(kStorage)) << "another permission keeps the desktop's grant";
    }
}

TEST(DesktopPermissions, KeepsARecordOfEveryRequestAndSkipsAMissingCallback) {
    MainThreadQueue queue;
    DesktopPermissions permissions(queue);
    permissions.SetState(kStorage, State::Denied);
    permissions.Request(kStorage, {});  // no handler for the answer: nothing to run
    permissions.Request({kCamera, kStorage}, nullptr);
    // Both requests lack a handler, so neither leaves a task in the queue, yet both must appear in
    // the record with their answers.
    EXPECT_EQ(queue.RunPending(), 0);

    const auto asked = permissions.Requests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].permissions, (std::vector<std::string>{kStorage}));
    EXPECT_EQ(asked[0].answers, (std::vector<State>{State::Denied}));
    EXPECT_EQ(asked[1].permissions, (std::vector<std::string>{kCamera, kStorage}));
    EXPECT_EQ(asked[1].answers, (std::vector<State>{State::Granted, State::Denied}));
    EXPECT_EQ(permissions.StateOf(kStorage), State::Denied) << "a request does not change it";
}

TEST(DesktopPermissions, AScriptedAnswerHoldsForTheNextRequestOnlyAndTheChoiceStays) {
    MainThreadQueue queue;
    DesktopPermissions permissions(queue);
    permissions.SetState(kStorage, State::Denied);
    // Scripted answers are used up in the order given, one per request: Granted goes to the first
    // request below, ShouldAsk to the second, and the third finds none left.
    permissions.AnswerNext(State::Granted);
    permissions.AnswerNext(State::ShouldAsk);
    std::vector<std::string> ran;
    const Permissions::Callbacks callbacks{
        .denied = [&](const std::string&) { ran.push_back("denied"); },
        .granted = [&](const std::string&) { ran.push_back("granted"); },
        .deniedDontAskAgain = [&](const std::string&) { ran.push_back("dont ask"); }};
    permissions.Request(kStorage, callbacks);
    // Checked before RunPending: the scripted answer changes the state during the request itself,
    // and only the callback waits for the queue.
    EXPECT_TRUE(permissions.Has(kStorage)) << "the player allowed it in the dialog";
    // One scripted answer covers every name in the request, so kCamera drops from its default
    // Granted to ShouldAsk together with kStorage.
    permissions.Request({kCamera, kStorage}, nullptr);  // both refused, to be asked again
    permissions.Request(kStorage, callbacks);           // nothing scripted: as it stands
    queue.RunPending();
    // The third request reads the ShouldAsk left by the second, so "denied" runs. "dont ask" would
    // mean that the Denied set at the start had come back. The second request has no handler and
    // adds nothing.
    EXPECT_EQ(ran, (std::vector<std::string>{"granted", "denied"}));
    EXPECT_EQ(permissions.StateOf(kCamera), State::ShouldAsk);
    EXPECT_EQ(permissions.Requests()[1].answers,
              (std::vector<State>{State::ShouldAsk, State::ShouldAsk}));
}

TEST(DesktopPermissions, AnswersStillQueuedWhenTheServiceGoesAreDropped) {
    MainThreadQueue queue;
    bool answered = false;
    {
        // The inner scope destroys the service while its answer is still queued. The queue and the
        // flag are declared outside it, so both are still valid when the queue runs.
        DesktopPermissions permissions(queue);
        permissions.Request({kCamera}, [&](const std::vector<State>&) { answered = true; });
    }
    queue.RunPending();
    EXPECT_FALSE(answered) << "a later run must not receive a gone service's answer";
}

}  // namespace
}  // namespace tv
