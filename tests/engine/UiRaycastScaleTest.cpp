// A control scaled to nothing is drawn as nothing and takes no pointer: the play screen's
// palette strip, collapsed while no board is open, must not swallow taps meant for the grid.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRaycaster.h"
#include "support/TestApp.h"

namespace tv {
namespace {

TEST(UiRaycastScaleTest, AnObjectScaledToZeroAndItsChildrenAreNeverHit) {
    test::TestApp app;
    GameObject* strip = nullptr;
    app.Build([&](World& w) {
        strip =
            Ui::Panel(Ui::Canvas(w, "Screen")->gameObject(), "Strip", Color::White())->gameObject();
        Ui::Panel(strip, "Entry", Color::Black());
    });
    app.Frames(1);
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        strip->SetLocalScale({scale, scale, 1});
        app.Frames(1);
        for (Vec2 p : {Vec2{10, 10}, Vec2{270, 480}, Vec2{530, 950}}) {
            GameObject* hit = UiRaycaster::Raycast(p);
            EXPECT_EQ(hit != nullptr, scale != 0) << p.x << "," << p.y;
        }
    }
}

}  // namespace
}  // namespace tv
