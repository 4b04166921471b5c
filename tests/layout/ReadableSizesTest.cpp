// Every text of the main screen can be read and every control can be hit by a finger, as laid
// out (before any text is set), on every panel, shown or hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "library/MenuScreen.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;

std::string PathOf(GameObject* o) {
    std::string path = o->Name();
    for (GameObject* p = o->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void Walk(GameObject* o, const std::function<void(GameObject*)>& fn) {
    fn(o);
    for (GameObject* child : o->Children()) Walk(child, fn);
}

std::vector<std::string> Offenders(World& world, const std::function<bool(GameObject*)>& bad) {
    std::vector<std::string> found;
    for (GameObject* root : world.Roots())
        Walk(root, [&](GameObject* o) {
            if (bad(o) && std::find(found.begin(), found.end(), PathOf(o)) == found.end())
                found.push_back(PathOf(o));
        });
    return found;
}

TEST(ReadableSizesTest, NoTextIsSmallerThanTheSmallestReadableSize) {
    TestApp app;
    MenuScreen menu(app);
    const std::vector<std::string> small = Offenders(app.GetWorld(), [](GameObject* o) {
        // The how-to pictures draw cells with their numbers, as small as the board's.
        if (PathOf(o).find("/Stage/") != std::string::npos) return false;
        const Text* t = o->GetComponent<Text>();
        return t && (t->fontSize < Theme::SmallestText ||
                     (t->bestFit && t->bestFitMinSize < Theme::SmallestText));
    });
    EXPECT_TRUE(small.empty()) << ::testing::PrintToString(small);
}

TEST(ReadableSizesTest, EveryControlIsAFingerWide) {
    TestApp app;
    MenuScreen menu(app);
    const std::vector<std::string> small = Offenders(app.GetWorld(), [](GameObject* o) {
        const auto* rt = o->GetComponent<RectTransform>();
        if (!o->GetComponent<Selectable>() || !rt) return false;
        const Rect r = rt->GetRect();
        return r.w < Theme::TouchTarget - 0.5f || r.h < Theme::TouchTarget - 0.5f;
    });
    EXPECT_TRUE(small.empty()) << ::testing::PrintToString(small);
}

}  // namespace
}  // namespace tv
