// A downloaded catalogue that takes the all-levels list past TileShelf's limit: its buttons
// start on the shelf with no picture decoded, show exactly what a small catalogue's whole
// buttons show, and a picture that only fails when it is first decoded still takes its level
// off the menu and is fetched again. The limit is lowered so a handful of levels stand in for
// thousands.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "board/Game.h"
#include "common/LevelKeys.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/CategoryManager.h"
#include "library/LevelButtonView.h"
#include "library/MainMenuTabsManager.h"
#include "library/OpenLevel.h"
#include "library/TileShelf.h"
#include "online/CatalogueFixture.h"
#include "platform/Log.h"
#include "platform/services/CloudFileStore.h"
#include "platform/services/Services.h"
#include "support/ScopedService.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::Catalogue;
using test::MenuScreen;
using test::Png;
using View = LevelButtonView;

class ShelvedCatalogueTest : public test::CatalogueTest {
protected:
    void TearDown() override { TileShelf::wholeListLimit = saved_; }
    static void Shelve() { TileShelf::wholeListLimit = 1; }

    // What a button shows, in one line, made again from the shelf first: its picture, gray or
    // not, its side, the parts shown, the gauge and the title.
    static std::string Look(GameObject* button) {
        TileShelf::Unshelve(button);
        std::ostringstream out;
        GameObject* pic = MenuScreen::Picture(button);
        const auto* img = pic ? pic->GetComponent<Image>() : nullptr;
        out << button->Name() << ": " << (img ? img->sprite.name : "?") << " w"
            << MenuScreen::PictureWidth(button)
            << (MenuScreen::IsGray(button) ? " gray" : " colour") << " side"
            << MenuScreen::Side(button);
        for (const char* part :
             {View::kImage, View::kCompleteIco, View::kPercentage, View::kNewTag})
            out << ' ' << part << '=' << MenuScreen::Shows(button, part);
        out << " gauge=" << MenuScreen::PercentageLabel(button);
        GameObject* footer = button->FindChild("Footer");
        GameObject* title = footer ? footer->FindChild("Title") : nullptr;
        out << " title=" << (title ? title->GetComponent<Text>()->text : "?");
        return out.str();
    }
    // The downloaded entries of every list a downloaded level goes to.
    std::vector<GameObject*> Downloaded() {
        std::vector<GameObject*> buttons;
        for (const ObjRef* list :
             {&gm().LevelButtonContainer, &gm().NewLevelsContainer,
              &gm().MyWorkContainer_InProgress, &gm().MyWorkContainer_Completed})
            for (GameObject* b : (*list)->Children())
                if (b->Name().starts_with("Server")) buttons.push_back(b);
        return buttons;
    }
    std::vector<std::string> Looks() {
        std::vector<std::string> looks;
        for (GameObject* b : Downloaded()) looks.push_back(b->Parent()->Name() + " " + Look(b));
        return looks;
    }
    ScrollRect* AllLevels() { return MainMenuTabsManager::Page(0)->GetComponent<ScrollRect>(); }

private:
    int saved_ = TileShelf::wholeListLimit;
};

TEST_F(ShelvedCatalogueTest, ABigCatalogueStartsShelvedAndShowsWhatASmallOneShows) {
    Publish(Catalogue({{"ServerNew1", "Birds"},
                       {"ServerBusyThumb", "Birds"},
                       {"ServerBusyBare", "Sea"},
                       {"ServerDone", "Sea"},
                       {"ServerNew2", "Birds"}}),
            {});
    for (const char* level :
         {"ServerNew1", "ServerBusyThumb", "ServerBusyBare", "ServerDone", "ServerNew2"})
        PutLocal(std::string(level) + ".png", Png(12, 90));
    PutLocal("ServerBusyThumb_Edit.png", Png(30, 200));
    for (const char* busy : {"ServerBusyThumb", "ServerBusyBare", "ServerDone"}) {
        app.Prefs().SetString(LevelKeys::InProgress(busy), "Yes");
        app.Prefs().SetFloat(LevelKeys::FillPercentage(busy), 42.5f);
    }
    app.Prefs().SetString(LevelKeys::Completed("ServerDone"), "Yes");
    LaunchUntilLoaded();
    const std::vector<std::string> whole = Looks();
    ASSERT_EQ(whole.size(), 10u) << "five buttons, two new-level copies, three in My Work";

    Shelve();
    menu->Relaunch();
    Until([&] { return Button("ServerNew2") != nullptr; });
    const std::vector<GameObject*> buttons = Downloaded();
    ASSERT_EQ(buttons.size(), whole.size());
    for (GameObject* b : gm().LevelButtonContainer->Children()) {
        if (!b->Name().starts_with("Server")) continue;
        SCOPED_TRACE(b->Name());
        EXPECT_TRUE(TileShelf::Shelved(b)) << "made on the shelf, far from the screen";
        // Each category's first level gives its tile a picture; the others are never decoded.
        if (b->Name() != "ServerNew1" && b->Name() != "ServerBusyBare") {
            EXPECT_TRUE(b->GetComponent<OpenLevel>()->tex.Empty());
        }
    }
    EXPECT_EQ(Looks(), whole);
}

// A picture whose header is sound but whose pixels are not passes the read; a big catalogue
// finds it out when its tile first comes near, a small one at once. Either way the file goes,
// the level has no button anywhere, its category counts it no more, and the next read fetches
// it again. A file that is no PNG at all goes at the read.
TEST_F(ShelvedCatalogueTest, APictureThatDoesNotDecodeIsFoundWhenFirstDecodedAndFetchedAgain) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "shelved" : "whole");
        TileShelf::wholeListLimit = big ? 1 : 1000;
        const std::string good = Png(12, 5);
        const std::string broken = good.substr(0, 40);  // signature and header, no pixels
        Publish(
            Catalogue({{"Server1", "Birds"}, {"ServerBroken", "Birds"}, {"ServerText", "Birds"}}),
            {"Server1", "ServerBroken", "ServerText"});
        PutLocal("Server1.png", good);
        PutLocal("ServerBroken.png", broken);
        PutLocal("ServerText.png", "not a picture at all");
        // In progress, so that no tile of it is on a page that shows at start (new levels).
        app.Prefs().SetString(LevelKeys::InProgress("ServerBroken"), "Yes");
        const size_t askedBroken = Requests("Levels/ServerBroken.png");
        const size_t askedText = Requests("Levels/ServerText.png");
        LogCapture log;
        Launch([&] { return Button("Server1") != nullptr; });  // a read makes all at once
        EXPECT_EQ(Button("ServerText"), nullptr);
        EXPECT_FALSE(fs::exists(app.DataFile("ServerText.png")));
        EXPECT_EQ(Button("ServerBroken") != nullptr, big);
        if (big) {
            EXPECT_TRUE(fs::exists(app.DataFile("ServerBroken.png"))) << "not decoded yet";
            TileShelf::Unshelve(Button("ServerBroken"));  // its tile comes near
            app.Frames(1);
        }
        EXPECT_TRUE(log.Contains("Level picture removed, it does not decode: ServerBroken.png"));
        EXPECT_TRUE(log.Contains("No button for ServerBroken: the picture does not decode"));
        EXPECT_FALSE(fs::exists(app.DataFile("ServerBroken.png")));
        for (GameObject* b : Downloaded()) EXPECT_EQ(b->Name(), "Server1");
        GameObject* tile = gm().CategoriesContainer->FindChild("Birds");
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->GetComponent<CategoryManager>()->TotalImages, 1);

        // The next read downloads both again, and the good copies get their buttons.
        menu->Relaunch();
        Until([&] { return Button("ServerBroken") && Button("ServerText"); });
        EXPECT_EQ(Requests("Levels/ServerBroken.png"), askedBroken + 1);
        EXPECT_EQ(Requests("Levels/ServerText.png"), askedText + 1);
        EXPECT_NE(Button("ServerBroken"), nullptr);
        for (const char* file : {"ServerBroken.png", "ServerText.png"})
            fs::remove(app.DataFile(file));
    }
}

TEST_F(ShelvedCatalogueTest, AShelvedLevelFarDownOpensFromItsPictureFile) {
    Shelve();
    Publish(Catalogue({{"Server1", "Birds"}, {"Server2", "Birds"}}), {});
    PutLocal("Server1.png", Png(12, 5));
    PutLocal("Server2.png", Png(14, 7));
    LaunchUntilLoaded();
    EXPECT_TRUE(Button("Server2")->GetComponent<OpenLevel>()->tex.Empty());
    AllLevels()->SetVerticalNormalizedPosition(0);
    app.Frames(3);
    ASSERT_TRUE(app.Click("Server2"));
    app.Wait(MenuScreen::kOpenSeconds);
    EXPECT_EQ(gm().imgName, "Server2");
    EXPECT_EQ(Button("Server2")->GetComponent<OpenLevel>()->tex.Width(), 14);
}

// A rule that shows the level's own picture on a shelved button (its state brought up to date
// after a completion, say) leaves the button without its decoded picture; a tap on its tile,
// once near, still builds the board from the picture file.
TEST_F(ShelvedCatalogueTest, ATileWhosePictureARuleSetOnTheShelfStillOpensItsBoard) {
    Shelve();
    Publish(Catalogue({{"Server1", "Birds"}, {"Server2", "Birds"}}), {});
    PutLocal("Server1.png", Png(12, 5));
    PutLocal("Server2.png", Png(14, 7));
    LaunchUntilLoaded();
    GameObject* button = Button("Server2");
    ASSERT_TRUE(TileShelf::Shelved(button));
    // Another copy of the level showed its picture earlier, so its sprite is there.
    ASSERT_NE(View::OwnPicture("Server2", FirebaseLevels::DecodeLevelPicture("Server2").value()),
              nullptr);
    app.Prefs().SetString(LevelKeys::InProgress("Server2"), "Yes");
    app.Prefs().SetString(LevelKeys::Completed("Server2"), "Yes");
    button->GetComponent<OpenLevel>()->UpdateMe("Server2");
    AllLevels()->SetVerticalNormalizedPosition(0);
    app.Frames(3);
    ASSERT_TRUE(app.Click("Server2"));
    app.Wait(MenuScreen::kOpenSeconds);
    EXPECT_EQ(gm().imgName, "Server2");
    ASSERT_NE(Game::Instance, nullptr);
    EXPECT_EQ(Game::Instance->Texture.Width(), 14);
}

// A file store whose downloads end when the test says: every object it is asked for waits, and
// Answer writes one and reports it done, on the main thread like the real one.
class HeldStore : public CloudFileStore {
public:
    DownloadId Fetch(Request request, Done done) override {
        held_.push_back({std::move(request), std::move(done)});
        return held_.size();
    }
    void Cancel(DownloadId) override {}
    bool Asked(const std::string& objectPath) const {
        for (const Held& h : held_)
            if (h.request.objectPath == objectPath) return true;
        return false;
    }
    void Answer(const std::string& objectPath, const std::string& bytes) {
        for (Held& h : held_)
            if (h.request.objectPath == objectPath && h.done) {
                test::ScratchDir::Write(h.request.localPath, bytes);
                Done done = std::move(h.done);
                h.done = nullptr;
                done({TaskResult::State::Completed, ""});
            }
    }

private:
    struct Held {
        Request request;
        Done done;
    };
    std::vector<Held> held_;
};

// A picture download asked for before a reload of the main screen ends after it: when the
// reload's read has made its buttons, or while that read still waits to begin. Either way the
// level gets one button, in each size of list.
TEST_F(ShelvedCatalogueTest, ADownloadThatEndsAfterAReloadMakesOneButton) {
    HeldStore store;
    test::ScopedService swap(&Services::cloudFileStore, static_cast<CloudFileStore*>(&store));
    const std::string catalogue = Catalogue({{"Server1", "Birds"}, {"Server2", "Birds"}});
    PutLocal("Server2.png", Png(12, 3));
    struct Case {
        const char* when;
        bool duringTheWait, big;
    } cases[] = {{"after the read", false, false},
                 {"during the read's wait", true, false},
                 {"during the read's wait, shelved", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        TileShelf::wholeListLimit = c.big ? 1 : 1000;
        fs::remove(app.DataFile("Server1.png"));
        menu.emplace(app);
        store.Answer("_LevelsData.json", catalogue);
        Until([&] { return store.Asked("Levels/Server1.png") && Button("Server2"); });
        ASSERT_EQ(Button("Server1"), nullptr) << "its picture is still on its way";

        menu->Relaunch();
        if (!c.duringTheWait) Until([&] { return Button("Server2") != nullptr; });
        store.Answer("Levels/Server1.png", Png(12, 4));
        Until([&] { return Button("Server1") && Button("Server2"); });
        for (const ObjRef* list : {&gm().LevelButtonContainer, &gm().NewLevelsContainer}) {
            const std::vector<std::string> entries = MenuScreen::Entries(*list);
            EXPECT_EQ(std::count(entries.begin(), entries.end(), "Server1"), 1) << (*list)->Name();
        }
    }
}

}  // namespace
}  // namespace tv
