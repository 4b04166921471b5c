// The editor's tool bar: the marked tool follows the clicks, and its mark and caption read at a
// glance (contrast of at least 4.5:1, the usual bar for small text).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "creation/EditorScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::EditorScreen;
using test::TestApp;

double Luminance(Color c) {
    auto linear = [](float v) {
        return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color PanelColor(GameObject* o) {
    return o->GetComponent<RoundedPanel>()->color;
}

TEST(EditorToolbarTest, TheMarkedToolFollowsClicksAndReadsAtAGlance) {
    TestApp app;
    EditorScreen editor(app, 16);
    const char* tools[] = {"DrawToolButton", "EraseToolButton", "FillToolButton"};
    const Color bar = PanelColor(editor.gm().DrawingColorPicker.Get());
    for (const char* clicked : {"EraseToolButton", "FillToolButton", "DrawToolButton"}) {
        SCOPED_TRACE(clicked);
        ASSERT_TRUE(app.Click(clicked));
        app.Frames(1);
        for (const char* tool : tools) {
            GameObject* holder = app.Find(tool);
            ASSERT_NE(holder, nullptr);
            GameObject* mark = holder->FindChild("Active");
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->ActiveSelf(), std::string(tool) == clicked) << tool;
        }
        GameObject* holder = app.Find(clicked);
        GameObject* mark = holder->FindChild("Active");
        // Drawn last, the mark covers the plain icon and caption with its own.
        EXPECT_EQ(holder->GetChild(holder->ChildCount() - 1), mark);
        GameObject* ownCaption = mark->FindChild("Caption");
        ASSERT_NE(ownCaption, nullptr);
        const Text* caption = ownCaption->GetComponent<Text>();
        EXPECT_EQ(caption->text, holder->FindChild("Caption")->GetComponent<Text>()->text);
        const Color chip = PanelColor(mark);
        EXPECT_GE(Contrast(caption->color, chip), 4.5);
        EXPECT_GE(Contrast(chip, bar), 4.5);
        EXPECT_GE(Contrast(chip, PanelColor(holder->FindChild("Face"))), 4.5);
    }
}

}  // namespace
}  // namespace tv
