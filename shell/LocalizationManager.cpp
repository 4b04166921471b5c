#include "shell/LocalizationManager.h"

#include <unordered_map>

#include "common/Messages.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "shell/Languages.h"
#include "shell/TranslationTable.h"

namespace tv {
namespace {

std::vector<Text*> EveryLabel() {
    std::vector<Text*> labels;
    if (World* world = World::Current()) {
        for (GameObject* root : world->Roots()) root->GetComponentsInChildren(labels, true);
    }
    return labels;
}

// What ChangeLanguage makes of a label that reads `text`.
std::string RewriteOf(std::string text, const std::vector<LocalizedText>& entries) {
    for (const LocalizedText& entry : entries) {
        if (text == entry._key) text = entry._value;
    }
    return text;
}

}  // namespace

void LocalizationManager::Awake() {
    // Loaded here, before any start-up of the screen, so texts those build (the version
    // label) find the table.
    language_ = Languages::Chosen();
    Load(Languages::ReadTable(language_));
    Text::TrackNewLabels(true);
    Messages::SetTranslation([](const std::string& text) {
        const LocalizationManager* self = instance();
        return self ? self->TranslatedOrEnglish(text) : text;
    });
}

void LocalizationManager::OnDestroy() {
    Text::TrackNewLabels(false);
    Messages::SetTranslation({});
}

void LocalizationManager::Update() {
    std::vector<Handle> fresh = Text::TakeNewLabels();
    if (!shownOnce_) {
        // After every Start of the screen, so texts set by start-ups are rewritten too.
        shownOnce_ = true;
        if (!localizedTexts.empty()) ChangeLanguage();
    } else if (!localizedTexts.empty()) {
        // Labels made since (pages filled late, copies of templates, panels shown for the
        // first time) show the language in use as well. The shipped tables are checked to
        // leave a translated text as it is, so a copy of a translated label stays unchanged.
        World* world = World::Current();
        for (Handle handle : fresh) {
            if (Component* c = world ? world->GetComponent(handle) : nullptr)
                Rewrite(*static_cast<Text*>(c));
        }
    }
    if (Input::GetKeyDown(Key::I)) ChangeLanguage();
}

void LocalizationManager::Load(std::string_view table) {
    localizedLanguage = std::string(table);
    TranslationTable::Parsed parsed = TranslationTable::Parse(localizedLanguage);
    if (parsed.stoppedAtLine)
        Log::Warning("Translation table " + language_ + ": line " +
                     std::to_string(parsed.stoppedAtLine) + " has no comma; reading stopped");
    localizedTexts = std::move(parsed.entries);
}

std::string LocalizationManager::ChangeLanguageText(const std::string& text) const {
    for (const LocalizedText& entry : localizedTexts) {
        if (entry._key == text) return entry._value;
    }
    return {};
}

std::string LocalizationManager::TranslatedOrEnglish(const std::string& text) const {
    std::string translated = ChangeLanguageText(text);
    return translated.empty() ? text : translated;
}

void LocalizationManager::ChangeLanguage() {
    for (Text* label : EveryLabel()) Rewrite(*label);
}

void LocalizationManager::Rewrite(Text& label) {
    const std::string before = label.text;
    for (const LocalizedText& entry : localizedTexts) {
        if (label.text == entry._key) label.text = entry._value;
    }
    if (label.text == before) return;
    // Remembered so a switch of language can give the label its English text back.
    auto [it, added] = rewrites_.try_emplace(label.GetHandle(), Rewritten{before, {}});
    if (!added && it->second.shown != before) it->second.english = before;
    it->second.shown = label.text;
}

void LocalizationManager::RestoreEnglish() {
    World* world = World::Current();
    for (const auto& [handle, rewrite] : rewrites_) {
        Component* component = world ? world->GetComponent(handle) : nullptr;
        auto* label = static_cast<Text*>(component);
        // A label whose text was set since shows what its owner wants; it is left alone.
        if (label && label->text == rewrite.shown) label->text = rewrite.english;
    }
    rewrites_.clear();
    // Copies made of rewritten labels since carry the translation without a record. They get
    // their English text back where the translation comes from one English text only.
    std::unordered_map<std::string, std::string> english;
    std::unordered_map<std::string, int> sources;
    for (const LocalizedText& entry : localizedTexts) {
        ++sources[entry._key];  // an English text that shows as itself is a source too
        std::string shown = RewriteOf(entry._key, localizedTexts);
        if (shown == entry._key) continue;
        ++sources[shown];
        english.try_emplace(std::move(shown), entry._key);
    }
    for (Text* label : EveryLabel()) {
        auto it = english.find(label->text);
        if (it != english.end() && sources[label->text] == 1) label->text = it->second;
    }
}

void LocalizationManager::UseLanguage(std::string_view code) {
    if (!Languages::Find(code)) return;
    Languages::Choose(code);
    if (code == language_) return;
    RestoreEnglish();
    language_ = std::string(code);
    Load(Languages::ReadTable(language_));
    if (!localizedTexts.empty()) ChangeLanguage();
    shownOnce_ = true;
}

}  // namespace tv
