// The downloaded level catalogue on the real main screen, against a folder bucket: which
// buttons each level gets, what a broken catalogue, a hostile name or a broken picture leaves
// behind, and that reloads, --offline and a refused permission fetch nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/BoardLimits.h"
#include "common/LevelKeys.h"
#include "common/MainScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "library/CategoryManager.h"
#include "library/CategoryPages.h"
#include "library/CategoryPanel.h"
#include "library/MenuScreen.h"
#include "library/OpenLevel.h"
#include "online/CatalogueFixture.h"
#include "online/FirebaseLevels.h"
#include "online/LevelsList.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/ScratchDir.h"
#include "support/TestApp.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::Catalogue;
using test::CatalogueTest;
using test::MenuScreen;
using test::Png;
using View = MenuScreen;

// Each level's state comes from the preferences and picture files written before the launch, so
// that setup must stay ahead of LaunchUntilLoaded. The five levels cover untouched, in progress
// with and without a thumbnail, and completed.
TEST_F(CatalogueTest, EachLevelShowsItsStateAndTheNewestUnstartedHeadsTheNewList) {
    const std::vector<std::string> levels = {"ServerNew1", "ServerBusyThumb", "ServerBusyBare",
                                             "ServerDone", "ServerNew2"};
    Publish(Catalogue({{levels[0], "Birds"},
                       {levels[1], "Birds"},
                       {levels[2], "Sea"},
                       {levels[3], "Sea"},
                       {levels[4], "Birds"}}),
            {});
    // Every picture is already here, so the buttons come in catalogue order.
    for (const std::string& level : levels) PutLocal(level + ".png", Png(12, 90));
    // The thumbnail is 30 pixels wide and the level pictures are 12, so the width checks below can
    // tell which of the two files a button shows.
    PutLocal("ServerBusyThumb_Edit.png", Png(30, 200));
    // ServerDone gets the in-progress mark and the percentage as well, so the table below also
    // proves that completion wins: its row expects the complete icon and no percentage.
    for (const char* busy : {"ServerBusyThumb", "ServerBusyBare", "ServerDone"}) {
        app.Prefs().SetString(LevelKeys::InProgress(busy), "Yes");
        app.Prefs().SetFloat(LevelKeys::FillPercentage(busy), 42.5f);
    }
    app.Prefs().SetString(LevelKeys::Completed("ServerDone"), "Yes");
    LaunchUntilLoaded();

    // Only the level with a thumbnail grows to 400. ServerBusyBare is in progress too, but without
    // an _Edit picture it stays gray at 300 and differs from a new level only by its percentage
    // and its missing tag.
    struct Case {
        const char* level;
        bool gray, newTag, percentage, complete;
        float side;
    } cases[] = {
        {"ServerNew1", true, true, false, false, 300},
        {"ServerBusyThumb", false, false, true, false, 400},
        {"ServerBusyBare", true, false, true, false, 300},
        {"ServerDone", false, false, false, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameObject* button = Button(c.level);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(View::IsGray(button), c.gray);
        EXPECT_EQ(View::Shows(button, "NewTag"), c.newTag);
        EXPECT_EQ(View::Shows(button, "Percentage"), c.percentage);
        EXPECT_EQ(View::Shows(button, "CompleteIco"), c.complete);
        EXPECT_EQ(View::Side(button), c.side);
    }
    // The stored 42.5 is shown as a whole number, 42 and not 43.
    EXPECT_EQ(View::PercentageLabel(Button("ServerBusyBare")), "42%");
    EXPECT_EQ(View::PictureWidth(Button("ServerBusyThumb")),
              View::ShownWidth(Button("ServerBusyThumb"), 30));  // the thumbnail

    // The newest handled level heads the new-levels list, its copy without "NewTag".
    EXPECT_EQ(MenuScreen::Entries(gm().NewLevelsContainer),
              (std::vector<std::string>{"ServerNew2", "ServerNew1"}));
    EXPECT_FALSE(View::Shows(gm().NewLevelsContainer->GetChild(0), "NewTag"));
    const std::vector<std::string> inProgress =
        MenuScreen::Entries(gm().MyWorkContainer_InProgress);
    // Looked up by name instead of comparing the whole list, so other entries and their order do
    // not matter here.
    EXPECT_NE(std::find(inProgress.begin(), inProgress.end(), "ServerBusyThumb"), inProgress.end());
    EXPECT_NE(std::find(inProgress.begin(), inProgress.end(), "ServerBusyBare"), inProgress.end());
    // The copy in the in-progress list must show the thumbnail as well, at the width the level's
    // main button gives a 30-pixel picture.
    EXPECT_EQ(
        MenuScreen::PictureWidth(gm().MyWorkContainer_InProgress->FindChild("ServerBusyThumb")),
        MenuScreen::ShownWidth(Button("ServerBusyThumb"), 30));
    const std::vector<std::string> completed = MenuScreen::Entries(gm().MyWorkContainer_Completed);
    EXPECT_NE(std::find(completed.begin(), completed.end(), "ServerDone"), completed.end());

    // The buttons registered their categories: a tile each, counted once per level.
    for (const char* category : {"Birds", "Sea"}) {
        // This relies on the extra frames Until runs after its condition holds, because buttons
        // register their categories in their first frames.
        EXPECT_TRUE(CategoryPages::Current()->Knows(category)) << category;
        EXPECT_NE(gm().CategoriesContainer->FindChild(category), nullptr) << category;
    }
}

TEST_F(CatalogueTest, MissingPicturesAreDownloadedAndMadeIntoButtons) {
    Publish(Catalogue({{"Server1", "Birds"}, {"Server2", "Birds"}}), {"Server1", "Server2"});
    LogCapture log;
    // Waits for the buttons themselves, since they are what depends on both pictures having
    // arrived from the worker threads.
    Launch([&] { return Button("Server1") && Button("Server2"); });
    EXPECT_TRUE(log.Contains("IsFaulted or not_False False"));
    EXPECT_TRUE(log.Contains("New Image Downloaded"));
    EXPECT_TRUE(fs::exists(app.DataFile("LevelsData.json")));
    // The fetched catalogue has a file name of its own while it is checked. After a good fetch
    // only LevelsData.json may remain.
    EXPECT_FALSE(fs::exists(app.DataFile(FirebaseLevels::kFetchedCatalogueFile)));
    EXPECT_EQ(MenuScreen::Entries(gm().NewLevelsContainer).size(), 2u);
    EXPECT_EQ(FirebaseLevels::Instance->ServerData.levelsData.size(), 2u);
}

TEST_F(CatalogueTest, ACatalogueThatDoesNotParseMakesNothingAndIsFetchedAgainNextStart) {
    // The text breaks off inside the first entry. Server1's picture is published all the same, so
    // a missing button can only come from the catalogue.
    Publish("{\"levelsData\": [ {\"Level\": \"Server1\"", {"Server1"});
    LogCapture log;
    // The log line is the signal to wait for: `loaded` stays false here, and waiting for it would
    // use up the full ten seconds.
    Launch([&] { return log.Contains("Json Failed_"); });
    EXPECT_FALSE(FirebaseLevels::Instance->loaded);
    EXPECT_EQ(Button("Server1"), nullptr);
    // Neither the serving copy nor the fetched one may stay behind, or a later start could find
    // the broken text on disk.
    EXPECT_FALSE(fs::exists(app.DataFile("LevelsData.json")));
    EXPECT_FALSE(fs::exists(app.DataFile(FirebaseLevels::kFetchedCatalogueFile)));

    menu->Relaunch();
    // The request list belongs to the app, not to the menu, so it runs on across the relaunch: one
    // request from each start makes 2.
    Until([&] { return Requests("_LevelsData.json") == 2; });
    // Checked again because Until also returns when its time is up, and because its last three
    // frames could have brought a third request.
    EXPECT_EQ(Requests("_LevelsData.json"), 2u);
}

TEST_F(CatalogueTest, ABrokenFetchKeepsTheEarlierCopyServing) {
    const std::string good = Catalogue({{"Server1", "Birds"}});
    // The earlier copy and its picture must be in place before the launch, as they are all this
    // start has to build a button from.
    PutLocal("LevelsData.json", good);
    PutLocal("Server1.png", Png(12, 10));
    Publish("not a catalogue", {});
    // `loaded` is expected to become true although the fetched text is useless, because the
    // earlier copy is read in its place.
    LaunchUntilLoaded();
    EXPECT_NE(Button("Server1"), nullptr);
    // Compared byte for byte: the failed fetch must not have replaced or rewritten the copy that
    // serves.
    EXPECT_EQ(test::ScratchDir::Read(app.DataFile("LevelsData.json")), good);
}

TEST_F(CatalogueTest, HostileNamesAreSkippedWithALogLine) {
    // 6 + 9994 makes a name of 10000 characters, all of them plain letters, so only its length can
    // rule it out.
    const std::string longName = "Server" + std::string(9994, 'a');
    // The second name starts with "Server" yet climbs out of the folder, so looking for that word
    // alone would let it through.
    Publish(Catalogue({{"../x", "Birds"},
                       {"Server/../../y", "Birds"},
                       {longName, "Birds"},
                       {"Server1", "Birds"}}),
            {"Server1"});
    LogCapture log;
    Launch([&] { return Button("Server1") != nullptr; });
    // Only the last entry is compared, because the list can hold other levels ahead of the
    // downloaded ones.
    EXPECT_EQ(MenuScreen::Entries(gm().LevelButtonContainer).back(), "Server1");
    EXPECT_EQ(FirebaseLevels::Instance->ServerData.levelsData.size(), 1u);
    int skipped = 0;
    // The comparison adds 1 for each matching line, so the total shows one line per refused name
    // and none for Server1.
    for (const std::string& line : log.Lines())
        skipped += line.find("unsafe level name") != std::string::npos;
    EXPECT_EQ(skipped, 3);
    // Nothing but the catalogue and the one good picture was asked for.
    EXPECT_EQ(CatalogueRequests(),
              (std::vector<std::string>{"_LevelsData.json", "Levels/Server1.png"}));
}

// Catalogue text is the bucket's, not the game's: a category shows as the characters it is,
// tags and all, and names its tile and page without passing for a path ("click" takes paths).
TEST_F(CatalogueTest, ACategoryShowsAsPlainTextAndNamesNoPath) {
    const std::string tags = "<size=400><color=red>FREE COINS</color></size>";
    // The last two categories differ only in "/" and "%2F". Were a slash simply replaced by %2F in
    // object names, both would end up with the same one; the check after the loop catches that.
    Publish(Catalogue({{"Server1", tags}, {"Server2", "Sea/Rocks"}, {"Server3", "Sea%2FRocks"}}),
            {"Server1", "Server2", "Server3"});
    Launch([&] { return Button("Server1") && Button("Server2") && Button("Server3"); });
    std::vector<std::string> names;
    for (const std::string& category :
         {tags, std::string("Sea/Rocks"), std::string("Sea%2FRocks")}) {
        SCOPED_TRACE(category);
        CategoryPanel* page = CategoryPanel::Find(gm().MainMenu.Get(), category);
        ASSERT_NE(page, nullptr);
        CategoryManager* tile = nullptr;
        // The tile is found through its manager's Name(), which keeps the category text. The
        // object's own name cannot serve, as it may differ from that text when a slash is in it.
        for (GameObject* t : gm().CategoriesContainer->Children())
            if (auto* m = t->GetComponent<CategoryManager>(); m && m->Name() == category) tile = m;
        ASSERT_NE(tile, nullptr);
        // Tile and page must derive the same object name from one category, whatever characters it
        // holds.
        EXPECT_EQ(tile->gameObject()->Name(), page->gameObject()->Name());
        EXPECT_EQ(page->gameObject()->Name().find('/'), std::string::npos);
        names.push_back(page->gameObject()->Name());
        for (const Text* label : {page->Title.Get(), tile->CateroryName.Get()}) {
            EXPECT_EQ(label->text, category);
            EXPECT_FALSE(label->richText) << "tags in downloaded text are shown, not obeyed";
        }
        // None of the category's levels is completed and one is listed, hence "0/1".
        EXPECT_EQ(tile->ImagesCount->text, "0/1") << "the tile counts its own level";
        tile->btnSelectCategory();
        EXPECT_TRUE(page->gameObject()->ActiveInHierarchy()) << "the tile opens its own page";
        tile->btnSelectCategory();
    }
    // Index 0 is the tagged text, so these two are "Sea/Rocks" and "Sea%2FRocks".
    EXPECT_NE(names[1], names[2]) << "two categories, two names";
    GameObject* footer = Button("Server1")->FindChild("Footer");
    const Text* title = footer ? footer->FindChild("Title")->GetComponent<Text>() : nullptr;
    ASSERT_NE(title, nullptr);
    // Catalogue() writes no "Title", so the footer falls back to the category and must treat it as
    // plain text too.
    EXPECT_EQ(title->text, tags);
    EXPECT_FALSE(title->richText);
}

// ServerLevel1's thumbnail is ServerLevel1_Edit.png, the very file a level named
// ServerLevel1_Edit keeps its picture in: leaving one level would overwrite the other's.
TEST_F(CatalogueTest, ANameEndingLikeAThumbnailIsSkippedWithALogLine) {
    // Only the end of the name counts: Server_Edit3 has "_Edit" in the middle and is kept, while
    // Server2_Edit_Edit is refused.
    Publish(Catalogue({{"ServerLevel1", "Birds"},
                       {"ServerLevel1_Edit", "Birds"},
                       {"Server2_Edit_Edit", "Birds"},
                       {"Server_Edit3", "Birds"}}),
            {"ServerLevel1", "ServerLevel1_Edit", "Server2_Edit_Edit", "Server_Edit3"});
    LogCapture log;
    Launch([&] { return Button("ServerLevel1") && Button("Server_Edit3"); });
    EXPECT_EQ(Button("ServerLevel1_Edit"), nullptr);
    EXPECT_EQ(Button("Server2_Edit_Edit"), nullptr);
    // Entry numbers in the log count from 0, so the second entry listed is "entry 1".
    EXPECT_TRUE(
        log.Contains("Catalogue entry 1 skipped: level name \"ServerLevel1_Edit\" ends in"));
    EXPECT_TRUE(
        log.Contains("Catalogue entry 2 skipped: level name \"Server2_Edit_Edit\" ends in"));
    // The bucket does hold pictures for the two refused names, so their absence here shows that
    // the names are dropped before any download is asked for.
    EXPECT_EQ(CatalogueRequests(),
              (std::vector<std::string>{"_LevelsData.json", "Levels/ServerLevel1.png",
                                        "Levels/Server_Edit3.png"}));
    EXPECT_FALSE(fs::exists(app.DataFile("ServerLevel1_Edit.png")));
}

// A name needs "Server" somewhere in it, not necessarily at the start, and otherwise plain
// characters: a space, a dot or a slash fails it. The last two rows mark the length limit: 58 + 6
// = 64 characters pass, 59 + 6 = 65 do not.
TEST(CatalogueNames, OnlyPlainServerNamesPass) {
    struct Case {
        std::string name;
        bool safe;
    } cases[] = {
        {"Server1", true},
        {"My_Server_2", true},
        {"Level1", false},
        {"../x", false},
        {"Server/../../y", false},
        {"Server 1", false},
        {"", false},
        {"Server.png", false},
        {std::string(58, 'a') + "Server", true},
        {std::string(59, 'a') + "Server", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelsList::IsSafeLevelName(c.name), c.safe) << c.name;
}

TEST(CatalogueNames, EntriesWithoutAStringNameAreSkippedTheRestKept) {
    // Four of the six entries fall out: a bare number, one with no level, one whose level is a
    // number, and one with the key in lower case, since keys are matched exactly. An unknown key
    // such as "Extra" does no harm.
    Result<LevelsList> list = LevelsList::Parse(
        R"({"levelsData": [1, {"Category": "A"}, {"Level": 7}, {"level": "Server9"},
            {"Level": "Server2", "Category": "Sea", "Extra": true}, {"Level": "Server3"}]})");
    ASSERT_TRUE(list.ok());
    // Has to be an ASSERT, because the lines below index into the list.
    ASSERT_EQ(list->levelsData.size(), 2u);
    EXPECT_EQ(list->levelsData[0].Category, "Sea");
    // A missing category is no reason to skip a level; it is left empty.
    EXPECT_EQ(list->levelsData[1].Category, "");
    // A single bad entry is skipped, but a document without a "levelsData" array fails as a whole.
    // The last case is not JSON at all.
    for (const char* bad : {"[]", "{}", R"({"levelsData": {}})", "nul"})
        EXPECT_FALSE(LevelsList::Parse(bad).ok()) << bad;
}

// Categories and titles are short lines of text; a level listed twice is kept once; a title
// is optional and one that is no short line is left out while its level stays; each skip is
// told.
TEST(CatalogueNames, CategoriesTitlesAndRepeatsFollowTheTextRule) {
    LogCapture log;
    // One character over the limit, the shortest text that must be refused.
    const std::string longText(LevelsList::kMaxTextLength + 1, 'x');
    const std::string text = R"({"levelsData": [
        {"Level": "Server1", "Category": "Sea", "Title": "Blue Whale"},
        {"Level": "Server2", "Category": ")" +
                             longText + R"("},
        {"Level": "Server3", "Category": "Bad\u0000Name"},
        {"Level": "Server1", "Category": "Birds"},
        {"Level": "Server4", "Category": "Sea", "Title": "Tab\there"},
        {"Level": "Server5", "Category": "Ünïcode ok"}]})";
    Result<LevelsList> list = LevelsList::Parse(text);
    ASSERT_TRUE(list.ok());
    // Of six entries, numbers 1, 2 and 3 are skipped, for a long category, a NUL in the category
    // and a repeated level. That leaves Server1, Server4 and Server5, so positions in the list no
    // longer match entry numbers.
    ASSERT_EQ(list->levelsData.size(), 3u);
    EXPECT_EQ(list->levelsData[0].Title, "Blue Whale");
    EXPECT_EQ(list->levelsData[0].Category, "Sea") << "the first listing of Server1 holds";
    EXPECT_EQ(list->levelsData[1].Level, "Server4");
    EXPECT_EQ(list->levelsData[1].Title, "") << "a bad title is left out, the level stays";
    EXPECT_EQ(list->levelsData[2].Category, "Ünïcode ok");
    EXPECT_TRUE(log.Contains("Catalogue entry 1 skipped: the category"));
    // The log spells control characters out, here as the four characters \x00, so a name from the
    // catalogue cannot put a raw NUL into a log line.
    EXPECT_TRUE(log.Contains("Catalogue entry 2 skipped: the category \"Bad\\x00Name\""));
    EXPECT_TRUE(log.Contains("Catalogue entry 3 skipped: level \"Server1\" is listed before"));
    // This message has no "skipped" in it, because only the title is dropped.
    EXPECT_TRUE(log.Contains("Catalogue entry 4: title \"Tab\\there\" left out"));
}

// A catalogue of thousands stops at the cap with one line for all that is left.
TEST(CatalogueNames, EntriesBeyondTheCapAreSkippedWithOneLine) {
    LogCapture log;
    std::string text = R"({"levelsData": [)";
    // Five too many: the skipped entries run from kMaxEntries to kMaxEntries + 4, which is total -
    // 1.
    const std::size_t total = LevelsList::kMaxEntries + 5;
    // The number makes each name different, so no entry is dropped as a repeat and only the cap
    // can shorten the list.
    for (std::size_t i = 0; i < total; ++i)
        text += (i ? "," : "") + std::string(R"({"Level": "Server)") + std::to_string(i) +
                R"(", "Category": "Sea"})";
    text += "]}";
    Result<LevelsList> list = LevelsList::Parse(text);
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list->levelsData.size(), LevelsList::kMaxEntries);
    // The entries kept are the first ones in the catalogue's order, so the last has the number
    // kMaxEntries - 1.
    EXPECT_EQ(list->levelsData.back().Level,
              "Server" + std::to_string(LevelsList::kMaxEntries - 1));
    EXPECT_TRUE(log.Contains("Catalogue entries " + std::to_string(LevelsList::kMaxEntries) +
                             " to " + std::to_string(total - 1) +
                             " skipped: a catalogue lists at most " +
                             std::to_string(LevelsList::kMaxEntries) + " levels"));
}

// The tile names the level by its title, or by its category without one.
TEST_F(CatalogueTest, ATileShowsTheEntrysTitleElseItsCategory) {
    // Written out by hand because Catalogue() has no way to give an entry a title.
    Publish(R"({"levelsData": [{"Level": "Server1", "Category": "Sea", "Title": "Blue Whale"},
                               {"Level": "Server2", "Category": "Sea"}]})",
            {"Server1", "Server2"});
    Launch([&] { return Button("Server1") && Button("Server2"); });
    auto title = [&](const char* level) {
        return Button(level)->FindChild("Footer")->FindChild("Title")->GetComponent<Text>()->text;
    };
    EXPECT_EQ(title("Server1"), "Blue Whale");
    EXPECT_EQ(title("Server2"), "Sea");
}

TEST_F(CatalogueTest, APictureThatDoesNotDecodeIsAFailedDownloadAndRemoved) {
    Publish(Catalogue({{"Server1", "Birds"}, {"Server2", "Birds"}}), {"Server1"});
    // The bytes open with a valid PNG signature and then turn to junk, so the file passes for a
    // picture until it is decoded.
    test::ScratchDir::Write(bucket.File("Levels/Server2.png"), "\x89PNG\r\n\x1a\n broken");
    LogCapture log;
    Launch([&] { return log.Contains("Download Failed_"); });
    EXPECT_EQ(Button("Server2"), nullptr);
    // An undecodable file must not stay, or the next start would take it for a picture already
    // here. The oversized picture in the next test is kept instead.
    EXPECT_FALSE(fs::exists(app.DataFile("Server2.png")));
    EXPECT_TRUE(log.Contains("Download Failed_the picture does not decode"));
}

// A picture larger than a board is refused from its header, downloaded or already here,
// and kept, so it is not fetched again at every start; the copies of a level's button share
// one decoded picture.
TEST_F(CatalogueTest, PicturesLargerThanABoardGetNoButtonAndCopiesShareOnePicture) {
    Publish(Catalogue({{"Server1", "Birds"}, {"ServerHuge", "Birds"}}), {"Server1"});
    // One pixel over the limit on each side, in an otherwise valid PNG, so size is the only ground
    // for refusing it.
    test::ScratchDir::Write(bucket.File("Levels/ServerHuge.png"), Png(kMaxBoardSide + 1, 9));
    LogCapture log;
    // Waits for both outcomes, because the downloads end on worker threads and either may come
    // first.
    Launch([&] { return log.Contains("Download Failed_") && Button("Server1"); });
    EXPECT_EQ(Button("ServerHuge"), nullptr);
    EXPECT_TRUE(fs::exists(app.DataFile("ServerHuge.png")));
    const std::string side = std::to_string(kMaxBoardSide + 1);
    const std::string huge = "the picture is " + side + " x " + side + " pixels";
    EXPECT_TRUE(log.Contains("Download Failed_" + huge + "; a board takes at most " +
                             std::to_string(kMaxBoardSide) + " a side"));

    // The next start finds it here: no button, no second download, a log line.
    MainScreen::Reload();
    // These frames let the reload take effect before the wait begins, so that the old screen's
    // Server1 does not satisfy it.
    app.Frames(2);
    Until([&] { return Button("Server1") != nullptr; });
    EXPECT_EQ(Button("ServerHuge"), nullptr);
    EXPECT_TRUE(log.Contains("No button for ServerHuge: " + huge));
    // The count covers both starts, so 1 means that the second one used the file on disk.
    EXPECT_EQ(Requests("Levels/ServerHuge.png"), 1u);

    const OpenLevel* all = Button("Server1")->GetComponent<OpenLevel>();
    GameObject* fresh = gm().NewLevelsContainer->FindChild("Server1");
    ASSERT_NE(fresh, nullptr);
    // Asks for shared pixels, not equal ones: a second decoding of the same file would look
    // identical but take its memory twice.
    EXPECT_TRUE(fresh->GetComponent<OpenLevel>()->tex.SharesPixelsWith(all->tex));
}

TEST_F(CatalogueTest, AReloadRebuildsTheButtonsWithoutFetching) {
    Publish(Catalogue({{"Server1", "Birds"}, {"Server2", "Sea"}}), {"Server1", "Server2"});
    Launch([&] { return Button("Server1") && Button("Server2"); });
    // Taken once both buttons are there, when the catalogue and both pictures have been asked for,
    // so any later request shows up as a larger count.
    const size_t asked = CatalogueRequests().size();
    MainScreen::Reload();
    app.Frames(2);
    Until([&] { return Button("Server1") && Button("Server2"); });
    // Until gives no verdict of its own when its time runs out, so the buttons are checked again
    // here.
    EXPECT_NE(Button("Server1"), nullptr);
    EXPECT_NE(Button("Server2"), nullptr);
    EXPECT_EQ(CatalogueRequests().size(), asked);
    EXPECT_NE(gm().CategoriesContainer->FindChild("Sea"), nullptr);
}

TEST_F(CatalogueTest, OfflineTheLocalCopyServesInCatalogueOrder) {
    // The order B, A, C is deliberately not alphabetical, so a list sorted by name would fail the
    // comparison below.
    PutLocal("LevelsData.json",
             Catalogue({{"ServerB", "Sea"}, {"ServerA", "Sea"}, {"ServerC", "Sea"}}));
    PutLocal("ServerB.png", Png(12, 1));
    PutLocal("ServerA.png", Png(12, 2));  // ServerC's picture never came: no button
    // Must come before the launch, since the catalogue is requested as the screen starts.
    app.Desktop().reachability.SetForcedOffline(true);
    LaunchUntilLoaded();
    const std::vector<std::string> all = MenuScreen::Entries(gm().LevelButtonContainer);
    // Guards the end() - 2 below, which would be undefined on a shorter list.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              (std::vector<std::string>{"ServerB", "ServerA"}));
    EXPECT_EQ(Button("ServerC"), nullptr);
    EXPECT_TRUE(CatalogueRequests().empty());
}

TEST_F(CatalogueTest, WithoutThePermissionNothingIsFetchedUntilItIsGranted) {
    Publish(Catalogue({{"Server1", "Birds"}}), {"Server1"});
    app.Desktop().permissions.SetState(GameManager::kStoragePermission, Permissions::State::Denied);
    // Creates the menu without Launch, as there is no event to wait for. The half second of game
    // time that follows gives an unwanted fetch its chance to appear.
    menu.emplace(app);
    app.Wait(0.5f);
    EXPECT_TRUE(CatalogueRequests().empty());
    EXPECT_EQ(Button("Server1"), nullptr);

    // The state changes before the callback runs, so code that looks up the permission from inside
    // the callback already finds it granted.
    app.Desktop().permissions.SetState(GameManager::kStoragePermission,
                                       Permissions::State::Granted);
    // Stands in for the player's answer to the permission dialog. The fetch is expected to follow
    // in the same session, without a relaunch.
    gm().callbacks.granted(GameManager::kStoragePermission);
    Until([&] { return Button("Server1") != nullptr; });
    EXPECT_NE(Button("Server1"), nullptr);
}

}  // namespace
}  // namespace tv
