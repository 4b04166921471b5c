#include "engine/core/NameTable.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace tv {
namespace {

struct Table {
    std::deque<std::string> strings{std::string()};  // id 0 is the empty string
    std::unordered_map<std::string_view, uint32_t> ids{{std::string_view(), 0}};
};

Table& T() {
    static Table t;
    return t;
}

}  // namespace

uint32_t NameTable::Intern(std::string_view s) {
    Table& t = T();
    auto it = t.ids.find(s);
    if (it != t.ids.end()) return it->second;
    if (t.strings.size() >= (size_t(1) << kIdBits)) {
        // Names come from code and layouts, never from player data: this is a runaway loop.
        std::fprintf(stderr, "NameTable: more than %zu distinct names\n", t.strings.size());
        std::abort();
    }
    t.strings.emplace_back(s);
    auto id = uint32_t(t.strings.size() - 1);
    t.ids.emplace(std::string_view(t.strings.back()), id);
    return id;
}

uint32_t NameTable::Find(std::string_view s) {
    Table& t = T();
    auto it = t.ids.find(s);
    return it == t.ids.end() ? kMissing : it->second;
}

const std::string& NameTable::Get(uint32_t id) {
    Table& t = T();
    return id < t.strings.size() ? t.strings[id] : t.strings[0];
}

}  // namespace tv
