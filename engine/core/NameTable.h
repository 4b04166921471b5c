#pragma once
// Object names and tags are interned: a board clones the same few names a million times, so
// each object keeps a 24-bit id instead of its own string, and comparing names is comparing ids.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tv {

class NameTable {
public:
    static uint32_t Intern(std::string_view s);
    // Id of a string already interned, or kMissing (a lookup must not grow the table).
    static uint32_t Find(std::string_view s);
    static const std::string& Get(uint32_t id);
    static constexpr uint32_t kEmpty = 0;
    static constexpr uint32_t kMissing = 0xffffffffu;
    // Objects keep ids in this many bits; interning more distinct strings is a fatal error.
    static constexpr int kIdBits = 24;
};

}  // namespace tv
