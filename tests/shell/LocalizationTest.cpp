// The localization manager on a screen of a few labels: exact lookups where the first entry
// wins, ChangeLanguage over every label (hidden ones too) with its chained replacements, key I,
// toasts without an entry in English, the stored choice shown from the first frame, and a
// switch of language that gives the same labels as a fresh start in it.
#include <gtest/gtest.h>

#include <string>

#include "common/Messages.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "shell/LocalizationManager.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

class LocalizationTest : public ::testing::Test {
protected:
    // Labels named after their text; `hidden` ones sit under an inactive object.
    LocalizationManager& Build(std::initializer_list<const char*> shown,
                               std::initializer_list<const char*> hidden = {}) {
        app.Build([&](World& world) {
            canvas = Ui::Canvas(world, "Canvas")->gameObject();
            for (const char* text : shown) labels.push_back(Ui::Label(canvas, text, text));
            GameObject* off = world.Create("Off", canvas);
            off->SetActive(false);
            for (const char* text : hidden) labels.push_back(Ui::Label(off, text, text));
            world.Create("LocalizationManager")->AddComponent<LocalizationManager>();
        });
        app.Frames(1);
        return *LocalizationManager::instance();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Text* label : labels) out.push_back(label->text);
        return out;
    }
    TestApp app;
    GameObject* canvas = nullptr;
    std::vector<Text*> labels;
};

TEST_F(LocalizationTest, LookupsMatchExactlyAndTheFirstEntryWins) {
    LocalizationManager& l10n = Build({});
    l10n.Load("Color Removed,Color quitado\nColor Removed,Otro\nSave,Guardar\n");
    EXPECT_EQ(l10n.ChangeLanguageText("Color Removed"), "Color quitado");
    EXPECT_EQ(l10n.ChangeLanguageText("Save"), "Guardar");
    for (const char* missing : {"Color Removed ", "color removed", "Saved to gallery", ""})
        EXPECT_EQ(l10n.ChangeLanguageText(missing), "") << missing;
}

TEST_F(LocalizationTest, ChangeLanguageRewritesEveryLabelAndFollowsChains) {
    LocalizationManager& l10n = Build({"A", "Other", "B"}, {"A"});
    l10n.Load("A,B\nB,C\n");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "Other", "B", "A"})) << "not before asked";
    l10n.ChangeLanguage();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"C", "Other", "C", "C"}));
    // Key I runs it again, for labels that read English once more.
    labels[0]->text.assign(1, 'A');  // not = "A": GCC 12 misreads that (-Wrestrict)
    app.Key(Key::I);
    app.Frames(1);
    EXPECT_EQ(labels[0]->text, "C");
}

TEST_F(LocalizationTest, AMessageWithoutAnEntryIsShownInEnglish) {
    LocalizationManager& l10n = Build({});
    l10n.Load("Color Removed,Color quitado\n");
    Messages::ShowTranslated("Color Removed");
    EXPECT_EQ(app.LastToast(), "Color quitado");
    Messages::ShowTranslated("Saved to gallery");
    EXPECT_EQ(app.LastToast(), "Saved to gallery") << "never an empty toast";
}

TEST_F(LocalizationTest, TheStoredLanguageShowsFromTheFirstFrame) {
    app.Prefs().SetString("Language", "es");
    LocalizationManager& l10n = Build({"Play", "Settings"}, {"Close"});
    EXPECT_EQ(l10n.LanguageInUse(), "es");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Jugar", "Ajustes", "Cerrar"}));
}

TEST_F(LocalizationTest, SwitchingLanguagesGivesWhatAFreshStartInThemGives) {
    // "Tue" and "Mar" both read "Mar" in Spanish; "Done" and "Completed" both "Fertig" in
    // German: the way back to English must not mix them up.
    LocalizationManager& l10n = Build({"Play", "Tue", "Mar", "Done", "Completed"}, {"Close"});
    l10n.UseLanguage("es");
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Jugar", "Mar", "Mar", "Listo", "Terminados", "Cerrar"}));
    // A copy made of a translated label after the switch, and a label the game set since.
    Text* copy = app.GetWorld().Instantiate(labels[0]->gameObject(), canvas)->GetComponent<Text>();
    labels[1]->text = "Version 1.0";
    l10n.UseLanguage("de");
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Spielen", "Version 1.0", "M\xC3\xA4r", "Fertig", "Fertig",
                                        "Schlie\xC3\x9F"
                                        "en"}));
    EXPECT_EQ(copy->text, "Spielen");
    EXPECT_EQ(app.Prefs().GetString("Language"), "de");
    l10n.UseLanguage("en");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Play", "Version 1.0", "Mar", "Done", "Completed",
                                                 "Close"}));
    EXPECT_EQ(l10n.LanguageInUse(), "en");
    l10n.UseLanguage("xx");
    EXPECT_EQ(l10n.LanguageInUse(), "en") << "an unknown language changes nothing";
    EXPECT_EQ(app.Prefs().GetString("Language"), "en");
}

}  // namespace
}  // namespace tv
