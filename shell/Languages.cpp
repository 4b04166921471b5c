/*
 * Settles which language is in use and reads its table from the asset folder. Stored codes, device
 * codes and requested codes all pass through Find, so only a listed language is chosen, stored or
 * turned into a path.
 */
#include "shell/Languages.h"

#include <array>
#include <fstream>
#include <iterator>

#include "engine/assets/Assets.h"
#include "platform/Log.h"
#include "platform/PreferredLanguages.h"
#include "platform/Prefs.h"

namespace tv {
namespace {

// A table larger than this is not a table of interface texts; reading stops there.
constexpr std::size_t kMaxTableBytes = 1 << 20;

constexpr std::array<Languages::Language, 4> kLanguages = {{
    {"en", "English"},
    {"es", "Espa\xC3\xB1ol"},
    {"de", "Deutsch"},
    {"ar", "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9"},
}};

}  // namespace

std::span<const Languages::Language> Languages::All() {
    return kLanguages;
}

const Languages::Language* Languages::Find(std::string_view code) {
    // The match is exact: "de" is found, "de-AT" is not.
    for (const Language& language : kLanguages) {
        if (language.code == code) return &language;
    }
    return nullptr;
}

std::string Languages::Chosen() {
    const std::string stored = Prefs::GetString(kPrefKey);
    // A stored code that is not listed counts as no choice.
    if (Find(stored)) return stored;
    // The device's order decides, not the list's: fr, de, es gives "de".
    for (const std::string& code : PreferredLanguages::List()) {
        if (Find(code)) return code;
    }
    return std::string(kEnglish);
}

void Languages::Choose(std::string_view code) {
    if (Find(code)) Prefs::SetString(kPrefKey, code);
}

std::string Languages::ReadTable(std::string_view code) {
    if (code == kEnglish || !Find(code)) return {};
    const std::string path = Assets::Root() + "/lang/" + std::string(code) + ".txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Translation table missing: " + path);
        return {};
    }
    std::string text;
    text.resize(kMaxTableBytes);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file ends the read early; gcount then trims the buffer to the bytes that arrived.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace tv
