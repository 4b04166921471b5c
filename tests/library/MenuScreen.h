#pragma once
// The real main screen with its menu, for the library's tests, and what they ask of a level
// button: its picture (the first child), whether the picture is gray, its side, which parts
// show. Thumbnails are PNG files the test writes into the data directory itself.
//
//     tv::test::TestApp app;
//     MenuScreen menu(app);               // builds "Game"; the menu is created
//     menu.WriteThumbnail("Level2");
//     menu.Relaunch();                    // the screen again, as at the next launch
//     EXPECT_FALSE(menu.IsGray(menu.Button("Level2")));
#include <string>

#include "platform/Bitmap.h"
#include "shell/GameManager.h"
#include "support/TestApp.h"

namespace tv::test {

class MenuScreen {
public:
    // Long enough for a level's opening: two steps of 0.5 s, the build, the fader going down.
    static constexpr float kOpenSeconds = 1.8f;

    // A returning player's launch: the how-to-play panel was shown by an earlier first opening.
    explicit MenuScreen(TestApp& app);
    // Builds the screen again (the objects are made anew, the store and the files stay), then
    // runs its first frame.
    void Relaunch();

    GameManager& gm() const { return *GameManager::Instance; }
    // The all-levels button of a level, or null.
    GameObject* Button(const std::string& level) const;
    // Names of a list's entries, in order.
    static std::vector<std::string> Entries(const ObjRef& list);

    static GameObject* Picture(GameObject* button);
    static bool IsGray(GameObject* button);
    static float Side(GameObject* button);
    static bool Shows(GameObject* button, const char* part);
    static std::string PercentageLabel(GameObject* button);
    static float PercentageFill(GameObject* button);
    // The texture size the picture shows (a thumbnail written here is larger than any level).
    static int PictureWidth(GameObject* button);
    // The width a tile shows of a thumbnail `side` pixels square: only the board's part of a
    // capture shows, so the tile's picture tells which file it came from by this width.
    static int ShownWidth(GameObject* button, int side = 240);

    // A thumbnail of `side` pixels for the level, as the capture writes it.
    void WriteThumbnail(const std::string& level, int side = 240);
    void DeleteThumbnail(const std::string& level);
    // The level's keys as the level flow leaves them.
    void StoreInProgress(const std::string& level, float percentage);
    void StoreCompleted(const std::string& level);

private:
    TestApp& app_;
};

}  // namespace tv::test
