// The shipped translation tables against the real main screen: every text a label of it shows
// has an entry in every table (texts built from numbers at run time, the category names, which
// the menu finds its pages by, the languages' own names and the game's name aside), and each table
// reads to its end, with no carriage returns, no empty values and no entry that a later one
// rewrites again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/core/Screens.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "layout/screens/GameScreen.h"
#include "library/CategoryPages.h"
#include "platform/ScratchDir.h"  // tests/platform
#include "shell/Languages.h"
#include "shell/TranslationTable.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

bool BuiltFromNumbers(const std::string& text) {
    const bool letters =
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
    const bool digits =
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    return digits || !letters;
}

bool IsLanguageName(const std::string& text) {
    const auto all = Languages::All();
    return std::any_of(all.begin(), all.end(), [&](const auto& l) { return l.name == text; });
}

std::string TableText(std::string_view code) {
    return test::ScratchDir::Read(std::string(TILVANE_ASSET_DIR) + "/lang/" + std::string(code) +
                                  ".txt");
}

TEST(ShippedTablesTest, EveryTableReadsToItsEndWithoutChains) {
    for (const Languages::Language& language : Languages::All()) {
        if (language.code == Languages::kEnglish) continue;
        SCOPED_TRACE(std::string(language.code));
        const std::string text = TableText(language.code);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find('\r'), std::string::npos);
        const TranslationTable::Parsed table = TranslationTable::Parse(text);
        EXPECT_EQ(table.stoppedAtLine, 0u);
        std::set<std::string> keys;
        for (const LocalizedText& entry : table.entries) {
            EXPECT_FALSE(entry._value.empty()) << entry._key;
            EXPECT_TRUE(keys.insert(entry._key).second) << "repeated: " << entry._key;
            // What ChangeLanguage shows for the key is the entry's own value.
            std::string shown = entry._key;
            for (const LocalizedText& e : table.entries)
                if (shown == e._key) shown = e._value;
            EXPECT_EQ(shown, entry._value) << entry._key << " is rewritten again";
            // A translated text stays as it is when the table is applied to it again (labels
            // copied from translated ones are).
            for (const LocalizedText& e : table.entries)
                if (shown == e._key) shown = e._value;
            EXPECT_EQ(shown, entry._value) << entry._value << " changes when applied twice";
        }
    }
}

TEST(ShippedTablesTest, EveryTableCoversEveryTextOfTheMainScreen) {
    TestApp app;
    if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    app.Load(GameScreen::kName);
    app.Frames(1);
    std::vector<Text*> labels;
    for (GameObject* root : app.GetWorld().Roots()) root->GetComponentsInChildren(labels, true);
    ASSERT_GT(labels.size(), 200u);
    const CategoryPages* categories = CategoryPages::Current();
    ASSERT_NE(categories, nullptr);
    std::set<std::string> texts;
    for (const Text* label : labels) {
        const std::string& t = label->text;
        if (BuiltFromNumbers(t) || categories->Knows(t) || IsLanguageName(t) || t == "Tilvane")
            continue;
        texts.insert(t);
    }
    ASSERT_GT(texts.size(), 150u);
    for (const Languages::Language& language : Languages::All()) {
        if (language.code == Languages::kEnglish) continue;
        std::set<std::string> keys;
        for (const LocalizedText& e : TranslationTable::Parse(TableText(language.code)).entries)
            keys.insert(e._key);
        for (const std::string& t : texts)
            EXPECT_TRUE(keys.count(t)) << language.code << " has no entry for \"" << t << "\"";
    }
}

}  // namespace
}  // namespace tv
