/*
 * Builds the game's main screen over a test app's stored keys and data files, and reads back what
 * the level buttons show. A test writes keys or thumbnails first and then calls Relaunch, which
 * makes the screen anew; buttons fetched earlier belong to the old screen and have to be looked up
 * again. The readers start from a button and walk to its children, the picture by position and the
 * other parts by name. Where a child is missing they return a fallback value, and some also record
 * a test failure.
 */
#include "library/MenuScreen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/LevelKeys.h"
#include "engine/core/Screens.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "layout/screens/GameScreen.h"
#include "library/LevelButtonView.h"
#include "library/ThumbnailBounds.h"
#include "online/FirebaseLevels.h"
#include "platform/ImageCodec.h"

namespace tv::test {

// The keys are stored before Relaunch because that is where the screen first starts up. The app is
// kept by reference and must outlive this object.
MenuScreen::MenuScreen(TestApp& app) : app_(app) {
    app_.Prefs().SetInt(LevelKeys::kHowToPlayShown, 5);
    // ... who has also rated the game: the rate-us panel would cover the menu at the second
    // start, which every Relaunch is.
    app_.Prefs().SetInt(LevelKeys::kRateUsLaunch, LevelKeys::kRateUsDone);
    Relaunch();
}

void MenuScreen::Relaunch() {
    // The registration is kept between launches, so it is made only once.
    if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    app_.Load(GameScreen::kName);
    app_.Frames(1);
}

GameObject* MenuScreen::Button(const std::string& level) const {
    // Fetched on each call, as Relaunch replaces the manager and its lists.
    GameObject* list = gm().LevelButtonContainer.Get();
    return list ? list->FindChild(level) : nullptr;
}

// Entries already destroyed can still be among the children, so they are skipped. A null list
// gives no names.
std::vector<std::string> MenuScreen::Entries(const ObjRef& list) {
    std::vector<std::string> names;
    if (GameObject* l = list.Get())
        for (GameObject* entry : l->Children())
            if (!entry->IsDestroyed()) names.push_back(entry->Name());
    return names;
}

GameObject* MenuScreen::Picture(GameObject* button) {
    return button ? button->GetChild(0) : nullptr;
}

// Counts the effects instead of asking for one, so that a gray effect added twice is noticed. A
// double still returns true, with the failure recorded.
bool MenuScreen::IsGray(GameObject* button) {
    GameObject* pic = Picture(button);
    int effects = 0;
    if (pic)
        for (Component* c : pic->Components()) effects += dynamic_cast<Grayscale*>(c) != nullptr;
    EXPECT_LE(effects, 1) << "a picture carries the gray effect at most once";
    return effects > 0;
}

// A missing picture or RectTransform fails the check as well, and gives 0.
float MenuScreen::Side(GameObject* button) {
    GameObject* pic = Picture(button);
    auto* rt = pic ? pic->GetComponent<RectTransform>() : nullptr;
    EXPECT_TRUE(rt && rt->sizeDelta.x == rt->sizeDelta.y) << "pictures are square";
    return rt ? rt->sizeDelta.x : 0;
}

// A missing part is a test failure, a hidden one is just false. It reads the part's own flag, so a
// hidden parent does not matter.
bool MenuScreen::Shows(GameObject* button, const char* part) {
    GameObject* p = button ? button->FindChild(part) : nullptr;
    EXPECT_NE(p, nullptr) << "the button has a " << part;
    return p && p->ActiveSelf();
}

std::string MenuScreen::PercentageLabel(GameObject* button) {
    GameObject* gauge = button ? button->FindChild("Percentage") : nullptr;
    GameObject* label = gauge ? gauge->FindChild("Text") : nullptr;
    auto* text = label ? label->GetComponent<Text>() : nullptr;
    // Tells a missing label from one whose text is empty.
    return text ? text->text : "<no label>";
}

float MenuScreen::PercentageFill(GameObject* button) {
    GameObject* gauge = button ? button->FindChild("Percentage") : nullptr;
    auto* image = gauge ? gauge->GetComponent<Image>() : nullptr;
    // A missing gauge gives -1, which cannot be taken for an empty one at 0.
    return image ? image->fillAmount : -1;
}

int MenuScreen::PictureWidth(GameObject* button) {
    GameObject* pic = Picture(button);
    auto* image = pic ? pic->GetComponent<Image>() : nullptr;
    return image ? image->sprite.pixelSize.w : 0;
}

// Works out the expected width from the board size the button reports, for comparison with
// PictureWidth.
int MenuScreen::ShownWidth(GameObject* button, int side) {
    const IntSize board = LevelButtonView::BoardOf(button);
    return ThumbnailBounds::PictureIn(side, side, board.w, board.h).w;
}

// Red grows with x and green with y; at side 240 the last column gives 239 * 255 / 240 = 253,
// which fits a byte. The file is named after the argument plus .png, so a downloaded level's
// capture needs its _Edit name passed in.
void MenuScreen::WriteThumbnail(const std::string& level, int side) {
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.SetPixel(x, y, {uint8_t(x * 255 / side), uint8_t(y * 255 / side), 90, 255});
    Result<ImageBytes> png = EncodePng(picture);
    ASSERT_TRUE(png.ok()) << png.error();
    std::ofstream out(app_.DataFile(level + ".png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
}

// Does nothing if there is no such file.
void MenuScreen::DeleteThumbnail(const std::string& level) {
    std::filesystem::remove(app_.DataFile(level + ".png"));
}

// The percentage runs to 100, not to 1: StoreCompleted passes 100 for a full board.
void MenuScreen::StoreInProgress(const std::string& level, float percentage) {
    app_.Prefs().SetString(level + "_InProgress", "Yes");
    app_.Prefs().SetFloat(level + "_fillPercentage", percentage);
}

// A completed level keeps its in-progress flag at Yes, so the menu has to let the completed flag
// win when it sorts levels into lists.
void MenuScreen::StoreCompleted(const std::string& level) {
    StoreInProgress(level, 100);
    app_.Prefs().SetString(level + "_Completed", "Yes");
}

}  // namespace tv::test
