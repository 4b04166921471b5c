// The engine installs every desktop service before anything runs and takes them all out again
// when it ends; game code and automation see them through the registry.
#include <gtest/gtest.h>

#include <string>

#include "engine/automation/Automation.h"
#include "platform/services/Services.h"
#include "support/ScopedService.h"
#include "support/TestApp.h"

namespace tv::test {
namespace {

// Every slot, so a service added to the registry and forgotten here or in DesktopServices shows.
std::vector<const void*> Slots(const Services& s) {
    // The pointers lose their types so that different interfaces fit in one vector, and two lists
    // compare equal only when each slot holds the same address in the same place.
    return {s.cloudFileStore, s.remoteConfig, s.pushMessaging, s.permissions,   s.shareSheet,
            s.gallery,        s.reviewFlow,   s.haptics,       s.toasts,        s.reachability,
            s.deviceInfo,     s.urlOpener,    s.cameraFeed,    s.pictureLibrary};
}

TEST(DesktopServices, AnEngineRunHasEverySlotFilledWithItsOwnAndEndsWithNone) {
    // The struct counts as nothing but pointers here: with 8-byte pointers 14 slots make 112
    // bytes, and a fifteenth makes 120 and stops the build.
    static_assert(sizeof(Services) == 14 * sizeof(void*),
                  "a new service needs a slot in Slots() and a desktop form in DesktopServices");
    {
        TestApp app;
        const Services& current = Services::Current();
        for (const void* slot : Slots(current)) EXPECT_NE(slot, nullptr);
        EXPECT_EQ(Slots(current), Slots(app.Desktop().AsServices()));
        app.Frames(2);
        EXPECT_EQ(Slots(current), Slots(app.Desktop().AsServices())) << "and keeps them";
    }
    // Current() is asked afresh because the app is gone by now; the inner block exists to end its
    // life before this check.
    for (const void* slot : Slots(Services::Current())) EXPECT_EQ(slot, nullptr);
}

class SilentToasts : public Toasts {
public:
    void Show(const std::string&, Duration) override { ++shown; }
    int shown = 0;
};

TEST(DesktopServices, AFakeSwappedInForATestGivesTheDesktopOneBackAfterIt) {
    TestApp app;
    // Lives outside the block that swaps it in, so the slot is handed back before the fake is
    // destroyed and its count can still be read afterwards.
    SilentToasts fake;
    {
        // The member pointer picks the slot to replace, and the swap lasts until the closing
        // brace.
        ScopedService swap(&Services::toasts, &fake);
        Services::Current().toasts->Show("to the fake", Toasts::Duration::Short);
    }
    Services::Current().toasts->Show("to the desktop", Toasts::Duration::Short);
    EXPECT_EQ(fake.shown, 1);
    // One entry, not two: the toast shown during the swap never reached the desktop's own list. It
    // also guards the index below.
    ASSERT_EQ(app.Desktop().toasts.Recent().size(), 1u);
    EXPECT_EQ(app.Desktop().toasts.Recent()[0].text, "to the desktop");
}

TEST(DesktopServices, TheTreeDumpListsTheToastsAfterTheObjects) {
    TestApp app;
    app.Build([](World& world) { world.Create("Board"); });
    const std::string before = app.DumpTree();
    EXPECT_EQ(before.find("# toast"), std::string::npos);
    Services::Current().toasts->Show("Saved \"Cat\"", Toasts::Duration::Long);
    Services::Current().toasts->Show("Offline", Toasts::Duration::Short);
    // The bubbles are objects of the toast layer; the toasts themselves are listed last.
    const std::string after = app.DumpTree();
    // A quote inside the text is printed with a backslash before it, so Saved "Cat" becomes
    // text="Saved \"Cat\"". The lines keep the order in which the toasts were shown.
    const std::string lines =
        "# toast: text=\"Saved \\\"Cat\\\"\" duration=\"long\"\n"
        "# toast: text=\"Offline\" duration=\"short\"\n";
    // Sizes are unsigned, so without this stop a dump shorter than the expected lines would wrap
    // the subtraction below to a huge offset, and substr would throw.
    ASSERT_GE(after.size(), lines.size());
    EXPECT_EQ(after.substr(after.size() - lines.size()), lines);
    // The first toast line starts exactly where the expected tail starts, so none is mixed in
    // among the objects.
    EXPECT_EQ(after.find("# toast"), after.size() - lines.size());
    EXPECT_NE(after.find("ToastLayer"), std::string::npos);
    // All of the earlier dump but its last character must open the new one unchanged, so the toast
    // layer may only add to the tree after the objects already there.
    EXPECT_EQ(after.find(before.substr(0, before.size() - 1)), 0u) << "the tree comes first";
}

TEST(DesktopServices, HeadlessRunsRecordAddressesAndSaveToTheirOwnGallery) {
    TestApp app;
    Services::Current().urlOpener->Open("https://example.com/help");
    ASSERT_EQ(app.Desktop().urlOpener.Requests().size(), 1u);
    EXPECT_TRUE(app.Desktop().urlOpener.Requests()[0].accepted);
    EXPECT_EQ(app.Desktop().gallery.Folder(), app.GalleryDir())
        << "tests never write into the user's Pictures folder";
}

}  // namespace
}  // namespace tv::test
