// The editor's palette: colours added from the picker, kept in the store across launches,
// refused when already shown, removed by holding their button; and the picker's own colour.
#include <gtest/gtest.h>

#include <algorithm>

#include "creation/ColorButtonHold.h"
#include "creation/ColorPicker.h"
#include "creation/EditorScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::EditorScreen;
using test::TestApp;

Color ColorOf(GameObject* button) {
    return button->FindChild("Color")->GetComponent<Image>()->color;
}

bool Marked(GameObject* button) {
    return button->FindChild("Active")->ActiveSelf();
}

void Pick(EditorScreen& editor, Color c) {
    editor.dm().ResultColor->color = c;
    editor.dm().btnSelectColorFromColorPicker();
}

// Presses a palette button's centre and keeps it pressed.
void HoldButton(TestApp& app, GameObject* button, float seconds) {
    app.Frames(1);  // laid out where it now stands
    const Rect r = button->GetComponent<RectTransform>()->ScreenRect();
    const Vec2 c = r.Center();
    app.Press(c.x, 960 - c.y);
    app.Hold(seconds);
    app.Release(c.x, 960 - c.y);
    app.Frames(2);
}

TEST(DrawPaletteTest, AnAddedColourGoesSecondSelectedAndIsStored) {
    TestApp app;
    EditorScreen editor(app, 16);
    const size_t layoutColours = editor.Palette().size();
    SetShown(editor.dm().ColorPickerObj, true);
    const Color teal{0.1f, 0.6f, 0.55f, 1};
    Pick(editor, teal);
    GameObject* row = editor.dm().ColorButtonContainer.Get();
    ASSERT_EQ(row->ChildCount(), layoutColours + 1);
    GameObject* added = row->GetChild(1);
    EXPECT_EQ(added->Name(), "0");
    EXPECT_EQ(ColorOf(added), teal);
    EXPECT_TRUE(Marked(added));
    EXPECT_FALSE(Marked(row->GetChild(0)));
    EXPECT_EQ(editor.dm().CurentColor, teal);
    EXPECT_FALSE(IsShown(editor.dm().ColorPickerObj));
    EXPECT_EQ(app.LastToast(), "Color added in palette");
    EXPECT_EQ(app.Prefs().GetInt("newColorID"), 1);
    EXPECT_FLOAT_EQ(app.Prefs().GetFloat("Color_0_G"), 0.6f);

    // The same colour again, or one of the layout's: refused, and nothing is written.
    SetShown(editor.dm().ColorPickerObj, true);
    const std::string keys = app.Prefs().DumpJson();
    for (Color again : {teal, ColorOf(row->GetChild(0))}) {
        Pick(editor, again);
        EXPECT_EQ(app.LastToast(), "Color already exists");
        EXPECT_EQ(app.Prefs().GetInt("newColorID"), 1);
        EXPECT_EQ(app.Prefs().DumpJson(), keys);
        EXPECT_EQ(row->ChildCount(), layoutColours + 1);
        EXPECT_TRUE(IsShown(editor.dm().ColorPickerObj)) << "the picker stays open";
    }
}

TEST(DrawPaletteTest, RemovedColoursStayRemovedAndIndicesAreNeverReused) {
    TestApp app;
    EditorScreen editor(app, 16);
    Pick(editor, {1, 0, 0, 1});
    Pick(editor, {0, 1, 0, 1});
    Pick(editor, {0, 0, 1, 1});
    GameObject* row = editor.dm().ColorButtonContainer.Get();
    // Holding the button of colour 1 removes it; a short press only selects.
    GameObject* one = row->FindChild("1");
    HoldButton(app, one, 0.2f);
    EXPECT_NE(row->FindChild("1"), nullptr);
    EXPECT_EQ(editor.dm().CurentColor, (Color{0, 1, 0, 1}));
    HoldButton(app, row->FindChild("1"), ColorButtonHold::kHoldSeconds + 0.1f);
    EXPECT_EQ(row->FindChild("1"), nullptr);
    EXPECT_EQ(app.Prefs().GetString("1_isAvailable"), "No");
    EXPECT_EQ(app.LastToast(), "Color Removed");
    // set1stColor: the colour now second is selected.
    EXPECT_TRUE(Marked(row->GetChild(1)));
    EXPECT_EQ(editor.dm().CurentColor, ColorOf(row->GetChild(1)));

    // A layout colour held as long stays.
    const size_t count = row->ChildCount();
    HoldButton(app, row->GetChild(0), ColorButtonHold::kHoldSeconds + 0.1f);
    EXPECT_EQ(row->ChildCount(), count);

    // The next launch: 2 then 0 from position 4, after the layout's first four.
    editor.menu().Relaunch();
    editor.Open(16);
    const std::vector<std::string> names = editor.Palette();
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(names[4], "2");
    EXPECT_EQ(names[5], "0");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(names[size_t(i)], "btnColor") << i;
    EXPECT_EQ(std::count(names.begin(), names.end(), "1"), 0);
    EXPECT_FALSE(Marked(editor.dm().ColorButtonContainer->GetChild(4)));
    Pick(editor, {0.5f, 0.5f, 0, 1});
    EXPECT_EQ(editor.dm().ColorButtonContainer->GetChild(1)->Name(), "3");
}

TEST(DrawPaletteTest, ThePickerShowsTheChosenColourAndPicksFromItsSquare) {
    TestApp app;
    EditorScreen editor(app, 16);
    editor.dm().btnColorPicker();
    app.Frames(2);
    auto* picker = editor.dm().ColorPickerObj->GetComponentInChildren<ColorPicker>();
    ASSERT_NE(picker, nullptr);
    struct Case {
        float h, s, v;
        Color rgb;
    };
    for (Case c : {Case{0, 1, 1, {1, 0, 0, 1}}, Case{1.0f / 3, 1, 1, {0, 1, 0, 1}},
                   Case{2.0f / 3, 1, 0.5f, {0, 0, 0.5f, 1}}, Case{0.5f, 0, 1, {1, 1, 1, 1}}}) {
        picker->SetHsv(c.h, c.s, c.v);
        EXPECT_LT(Color::DistanceSq(editor.dm().ResultColor->color, c.rgb), 1e-6) << c.h;
    }
    // A press at the square's upper right corner: full saturation and value.
    app.Wait(0.5f);  // the card's pop-in is over
    picker->SetHsv(0, 0, 0);
    const Rect r = picker->SvSquare->GetComponent<RectTransform>()->ScreenRect();
    app.Press(r.xMax() - 1, 960 - (r.yMax() - 1));
    app.Frames(1);
    app.Release(r.xMax() - 1, 960 - (r.yMax() - 1));
    EXPECT_GT(picker->saturation, 0.98f);
    EXPECT_GT(picker->value, 0.98f);
    EXPECT_LT(Color::DistanceSq(editor.dm().ResultColor->color, {1, 0, 0, 1}), 1e-3);
}

}  // namespace
}  // namespace tv
