// Saving a drawing while another program holds the preference store so that nothing of it could
// be read: the drawing's number would come from a counter read as 0, the name of a drawing
// already saved, so the save is refused with a message and the drawing stays in the editor.
// Once the store has been read, the save takes the next free number.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "creation/EditorScreen.h"
#include "engine/ui/Image.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "platform/ScratchDir.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using namespace std::chrono_literals;
using test::EditorScreen;
using test::ScratchDir;
using test::TestApp;

constexpr float kCaptureAndReload = 1.5f;
constexpr const char* kRefusal = "Your progress cannot be read yet. Try again in a moment.";

// The other program: holds the file in exclusive locking mode until Release().
class ExclusiveLock {
public:
    explicit ExclusiveLock(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        for (const char* sql : {"PRAGMA locking_mode = EXCLUSIVE", "BEGIN IMMEDIATE",
                                "UPDATE prefs SET value = value WHERE key = 'CustomID'"})
            EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    ~ExclusiveLock() { Release(); }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST(CustomArtLockedStoreTest, ASaveWaitsUntilTheStoreCouldBeReadAndThenTakesTheNextNumber) {
    TestApp app;
    // The player's store: three drawings saved. The game's own store stands in for it, since
    // it is the one the game binds; the test holds this one.
    ScratchDir elsewhere;
    const std::string path = elsewhere.File("prefs.sqlite");
    {
        PreferenceStore earlier;
        ASSERT_TRUE(earlier.Open(path).ok());
        earlier.SetInt("CustomID", 3);
        for (const char* name : {"CustomArt_0", "CustomArt_1", "CustomArt_2"})
            earlier.SetString(std::string(name) + "_Completed", "Yes");
        earlier.CommitNow();
    }
    const std::string firstDrawing = "the first drawing's picture";
    ScratchDir::Write(app.DataFile("CustomArt_0.png"), firstDrawing);

    ExclusiveLock other(path);
    PreferenceStore store;
    auto now = PreferenceStore::SteadyClock::time_point{};
    store.SetClock([&now] { return now; });
    (void)store.Open(path);
    ASSERT_FALSE(store.IsLoaded());
    Prefs::Bind(&store);

    EditorScreen editor(app, 16);
    editor.dm().CurentColor = {1, 0, 0, 1};
    app.Tap(editor.X(3), editor.Y(3));
    editor.gm().ShowLastSavedImage();
    app.Wait(kCaptureAndReload);
    EXPECT_EQ(app.LastToast(), kRefusal);
    ASSERT_FALSE(EditorScreen::Reloaded()) << "the drawing stays in the editor";
    EXPECT_EQ(editor.PaintedCount(), 1);
    EXPECT_EQ(ScratchDir::Read(app.DataFile("CustomArt_0.png")), firstDrawing);
    EXPECT_FALSE(store.HasKey("CustomID"));
    EXPECT_FALSE(app.Analytics().Contains("Custom_Level_Saved", "Level_Complete"));
    // The save prompt's button is refused alike.
    editor.gm().btnSaveCustomImage();
    app.Frames(2);
    EXPECT_FALSE(EditorScreen::Reloaded());
    EXPECT_FALSE(std::filesystem::exists(app.DataFile("CustomArt_3.png")));

    other.Release();
    now += 2s;
    store.EndFrame();  // the store's retry, as the engine makes it at the end of a frame
    ASSERT_TRUE(store.IsLoaded());
    editor.gm().ShowLastSavedImage();
    app.Wait(kCaptureAndReload);
    EXPECT_TRUE(EditorScreen::Reloaded());
    EXPECT_TRUE(std::filesystem::exists(app.DataFile("CustomArt_3.png")));
    EXPECT_EQ(ScratchDir::Read(app.DataFile("CustomArt_0.png")), firstDrawing);
    EXPECT_EQ(store.GetInt("CustomID"), 4);
    EXPECT_EQ(store.GetString("CustomArt_3_Completed"), "Yes");
    Prefs::Bind(&app.Prefs());
}

// A colour added to the palette is stored under newColorID the same way: with the counter read
// as 0 it would take the place of the first colour added.
TEST(CustomArtLockedStoreTest, AnAddedColourWaitsUntilTheStoreCouldBeRead) {
    TestApp app;
    ScratchDir elsewhere;
    const std::string path = elsewhere.File("prefs.sqlite");
    {
        PreferenceStore earlier;
        ASSERT_TRUE(earlier.Open(path).ok());
        earlier.SetInt("newColorID", 1);
        earlier.SetFloat("Color_0_R", 0.25f);
        earlier.CommitNow();
    }
    ExclusiveLock other(path);
    PreferenceStore store;
    auto now = PreferenceStore::SteadyClock::time_point{};
    store.SetClock([&now] { return now; });
    (void)store.Open(path);
    ASSERT_FALSE(store.IsLoaded());
    Prefs::Bind(&store);

    EditorScreen editor(app, 16);
    GameObject* row = editor.dm().ColorButtonContainer.Get();
    const size_t before = row->ChildCount();
    editor.dm().ResultColor->color = {0.1f, 0.7f, 0.3f, 1};
    editor.dm().btnSelectColorFromColorPicker();
    app.Frames(1);
    EXPECT_EQ(app.LastToast(), kRefusal);
    EXPECT_EQ(row->ChildCount(), before) << "no colour added";
    EXPECT_FALSE(store.HasKey("Color_0_G"));

    other.Release();
    now += 2s;
    store.EndFrame();
    ASSERT_TRUE(store.IsLoaded());
    editor.dm().btnSelectColorFromColorPicker();
    app.Frames(1);
    EXPECT_EQ(row->ChildCount(), before + 1);
    EXPECT_EQ(store.GetInt("newColorID"), 2) << "the next number";
    EXPECT_FLOAT_EQ(store.GetFloat("Color_0_R"), 0.25f) << "the first colour kept";
    EXPECT_FLOAT_EQ(store.GetFloat("Color_1_G"), 0.7f);
    Prefs::Bind(&app.Prefs());
}

}  // namespace
}  // namespace tv
