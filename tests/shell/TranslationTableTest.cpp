// The translation table format, line by line: the first comma splits, a second one drops the
// rest, nothing is trimmed, empty lines are skipped, repeats stay, and a line without a comma
// ends the reading with what came before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/TranslationTable.h"

namespace tv {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries Read(const std::string& text, std::size_t* stopped = nullptr) {
    TranslationTable::Parsed parsed = TranslationTable::Parse(text);
    if (stopped) *stopped = parsed.stoppedAtLine;
    Entries out;
    for (const LocalizedText& e : parsed.entries) out.emplace_back(e._key, e._value);
    return out;
}

TEST(TranslationTableTest, ReadsLinesAsWritten) {
    struct Case {
        std::string text;
        Entries entries;
        std::size_t stoppedAt;
    };
    const std::vector<Case> cases = {
        {"Play,Jugar\nClose,Cerrar\n", {{"Play", "Jugar"}, {"Close", "Cerrar"}}, 0},
        {"key,value,extra,more", {{"key", "value"}}, 0},    // the extra text is lost
        {"Save,Guardar\r\n", {{"Save", "Guardar\r"}}, 0},   // the carriage return stays
        {"\n\nA,B\n\n\nC,D", {{"A", "B"}, {"C", "D"}}, 0},  // empty lines skipped
        {" Play , Jugar ", {{" Play ", " Jugar "}}, 0},     // nothing trimmed
        {"A,\n,B\n", {{"A", ""}, {"", "B"}}, 0},            // empty sides are kept
        {"Color Removed,Quitado\nColor Removed,Otro\n",
         {{"Color Removed", "Quitado"}, {"Color Removed", "Otro"}},
         0},                                             // repeats make entries
        {"A,B\nno comma here\nC,D\n", {{"A", "B"}}, 2},  // malformed: reading stops
        {"\r\nA,B\n", {}, 1},                            // a lone CR is not empty
        {"", {}, 0},
    };
    for (const Case& c : cases) {
        std::size_t stopped = 99;
        EXPECT_EQ(Read(c.text, &stopped), c.entries) << c.text;
        EXPECT_EQ(stopped, c.stoppedAt) << c.text;
    }
}

}  // namespace
}  // namespace tv
