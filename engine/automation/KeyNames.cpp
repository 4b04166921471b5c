/*
 * Turns key names into Key values by scanning one constant table, which List also prints in table
 * order, so a row added there is both parsed and listed.
 */
#include "engine/automation/KeyNames.h"

#include <array>
#include <cctype>

namespace tv {
namespace {

struct Named {
    std::string_view name;
    Key key;
};

constexpr std::array kNames{
    Named{"escape", Key::Escape},
    Named{"back", Key::Escape},
    Named{"f", Key::F},
    Named{"a", Key::A},
    Named{"i", Key::I},
    Named{"enter", Key::Enter},
    Named{"backspace", Key::Backspace},
    Named{"left", Key::Left},
    Named{"right", Key::Right},
    Named{"up", Key::Up},
    Named{"down", Key::Down},
    Named{"space", Key::Space},
};

// Only `a` is lowered, so `b` must already be in lower case: a table entry spelled "Back" would
// never match.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

std::optional<Key> KeyNames::Parse(std::string_view name) {
    for (const Named& n : kNames)
        if (SameIgnoringCase(name, n.name)) return n.key;
    return std::nullopt;
}

std::string KeyNames::List() {
    std::string out;
    for (const Named& n : kNames) {
        if (!out.empty()) out += ", ";
        out += n.name;
    }
    return out;
}

}  // namespace tv
