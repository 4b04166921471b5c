#pragma once
// The languages the game ships a translation table for, and which one is in use. English is
// the language the interface is written in and has no table. The player's choice is stored
// under "Language"; until there is one, the device's most preferred language that has a table
// is used, and English when none has.
#include <span>
#include <string>
#include <string_view>

namespace tv {

class Languages {
public:
    struct Language {
        std::string_view code;  // ISO 639, the table's file name: lang/<code>.txt
        std::string_view name;  // in the language itself, as the settings list shows it
    };
    static constexpr std::string_view kEnglish = "en";
    static constexpr std::string_view kPrefKey = "Language";

    static std::span<const Language> All();
    static const Language* Find(std::string_view code);
    static std::string Chosen();
    static void Choose(std::string_view code);
    // The table's text from the asset folder; empty for English, and (with a warning) for a
    // table that cannot be read. The one place tables are read.
    static std::string ReadTable(std::string_view code);
};

}  // namespace tv
