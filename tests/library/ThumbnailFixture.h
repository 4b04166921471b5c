#pragma once
// The thumbnail capture's tests run on the real main screen ("Game"), 540 x 960: a shipped
// level's picture is opened under the level name a test needs, cells are filled, and the level
// is left through the level flow. A menu like the library's is built by hand after opening
// (hidden, as the opening leaves it): MainMenu with the all-levels, My Work in-progress and
// new-levels lists, each holding level buttons with the children the capture looks for.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "board/Game.h"
#include "board/Pixel.h"
#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "engine/assets/Assets.h"
#include "engine/core/Screens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/screens/GameScreen.h"
#include "library/BoardLaunch.h"
#include "library/LevelFlow.h"
#include "library/OpenLevel.h"
#include "library/SaveThumbnail.h"
#include "platform/ImageCodec.h"
#include "platform/RegularFile.h"
#include "shell/GameManager.h"
#include "support/BoardPlay.h"
#include "support/TestApp.h"

namespace tv::test {

class ThumbnailFixture : public ::testing::Test {
protected:
    static constexpr float kOpenSeconds = 1.8f;   // two steps of 0.5 s, the build, the fade
    static constexpr float kLeaveSeconds = 0.7f;  // the capture's waits and the board's end
    static constexpr Color kBackdrop = GameScreen::kBackdrop;
    static constexpr std::size_t kMaxFileBytes = 64 << 20;

    // Opens Level1's picture under `level`, past the how-to-play panel.
    void Open(const std::string& level) {
        Result<BoardPicture> board = BoardSource::Level("Level1", TILVANE_ASSET_DIR);
        ASSERT_TRUE(board.ok()) << board.error();
        OpenPicture(level, board->picture);
    }
    // Opens `picture` as the board of `level`.
    void OpenPicture(const std::string& level, const Bitmap& picture) {
        if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
        picture_ = picture;
        app.Prefs().SetInt(LevelKeys::kHowToPlayShown, 5);
        // A player who rated: no panel over it.
        app.Prefs().SetInt(LevelKeys::kRateUsLaunch, LevelKeys::kRateUsDone);
        BoardLaunch::SetPending(BoardPicture{level, picture});
        app.Load(GameScreen::kName);
        app.Wait(kOpenSeconds);
        ASSERT_NE(Game::Instance, nullptr);
        ASSERT_EQ(gm().imgName, level);
    }
    // Opens the same level again after it was left, as a tap on its button does.
    void Reopen(const std::string& level) {
        gm().Flow().Open({level, picture_});
        app.Wait(kOpenSeconds);
    }
    void Fill(int count) { test::FillCells(app, count); }
    void LeaveAndWait() {
        gm().callBackButton();
        app.Wait(kLeaveSeconds);
        WaitForTheCapture();
    }
    void WaitForTheCapture() { test::WaitForTheCapture(app); }

    // --- the menu
    void BuildMenu() {
        World& world = app.GetWorld();
        GameObject* canvas = Ui::Canvas(world, "MenuCanvas", 5)->gameObject();
        GameObject* menu = Ui::Object(canvas, "MainMenu")->gameObject();
        Ui::Stretch(Ui::Rt(menu));
        gm().MainMenu = menu;
        gm().LevelButtonContainer = Ui::Object(menu, "LevelButtonContainer")->gameObject();
        gm().MyWorkContainer_InProgress =
            Ui::Object(menu, "MyWorkContainer_InProgress")->gameObject();
        gm().NewLevelsContainer = Ui::Object(menu, "NewLevelsContainer")->gameObject();
        // The all-levels tab's marker shows once the flow selects that tab.
        gm().AllLevelsActive = Ui::Object(menu, "AllLevelsActive")->gameObject();
        gm().AllLevelsActive->SetActive(false);
        menu->SetActive(false);  // the opening hid it
    }
    // A level button: its picture (gray, 300 x 300), "CompleteIco" and "Percentage" (a filled
    // gauge with the label "Text"), both hidden.
    GameObject* AddButton(const ObjRef& list, const std::string& level) {
        GameObject* button = Ui::Object(list.Get(), level, {400, 400})->gameObject();
        button->AddComponent<OpenLevel>()->tex = picture_;
        Image* pic = Ui::Image(button, "Picture", laidOut_, {300, 300});
        pic->gameObject()->AddComponent<Grayscale>();
        Ui::Object(button, "CompleteIco")->gameObject()->SetActive(false);
        Image* gauge = Ui::Image(button, "Percentage", laidOut_, {300, 20});
        gauge->type = Image::Type::Filled;
        gauge->fillAmount = 0;
        Ui::Label(gauge->gameObject(), "Text", "");
        gauge->gameObject()->SetActive(false);
        return button;
    }
    static GameObject* PictureOf(GameObject* button) { return button->GetChild(0); }
    static const Sprite& SpriteOf(GameObject* button) {
        return PictureOf(button)->GetComponent<Image>()->sprite;
    }
    static Vec2 PictureSize(GameObject* button) {
        return PictureOf(button)->GetComponent<RectTransform>()->sizeDelta;
    }
    static bool IsGray(GameObject* button) {
        return PictureOf(button)->GetComponent<Grayscale>() != nullptr;
    }
    static GameObject* Gauge(GameObject* button) { return button->FindChild("Percentage"); }
    static std::string GaugeText(GameObject* button) {
        return Gauge(button)->FindChild("Text")->GetComponent<Text>()->text;
    }

    // --- files
    std::string ReadFile(const std::string& name) {
        Result<std::string> bytes = RegularFile::Read(app.DataFile(name), kMaxFileBytes);
        return bytes ? *bytes : std::string();
    }
    Bitmap ReadPng(const std::string& name) {
        const std::string bytes = ReadFile(name);
        Result<Bitmap> png =
            DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        EXPECT_TRUE(png.ok()) << name << ": " << png.error();
        return png ? *png : Bitmap();
    }

    GameManager& gm() { return *GameManager::Instance; }
    // The flow selected the all-levels tab.
    bool AllLevelsTabSelected() { return gm().AllLevelsActive->ActiveSelf(); }

    TestApp app;
    Bitmap picture_;
    Sprite laidOut_ = Sprite{"laid out", {}, {0, 0, 1, 1}, {4, 4}};
};

}  // namespace tv::test
