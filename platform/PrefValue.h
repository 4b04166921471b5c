#pragma once
// One preference value as the store keeps and writes it: its type and its payload. An int or a
// float is its 4 bytes; a string is a view of bytes owned by whoever made the value, so passing
// values between the table and the file never copies a string.
#include <bit>
#include <cstdint>
#include <string_view>

namespace tv {

enum class PrefType : uint8_t { Int = 0, Float = 1, String = 2 };

struct PrefValue {
    PrefType type = PrefType::Int;
    uint32_t bits = 0;      // the int32 or the float, bit for bit
    std::string_view text;  // strings only

    static PrefValue Int(int32_t v) { return {PrefType::Int, std::bit_cast<uint32_t>(v), {}}; }
    static PrefValue Float(float v) { return {PrefType::Float, std::bit_cast<uint32_t>(v), {}}; }
    static PrefValue String(std::string_view s) { return {PrefType::String, 0, s}; }

    int32_t AsInt() const { return std::bit_cast<int32_t>(bits); }
    float AsFloat() const { return std::bit_cast<float>(bits); }

    // Bitwise for floats, so rewriting a NaN is no change while 0.0 and -0.0 differ.
    friend bool operator==(const PrefValue& a, const PrefValue& b) {
        if (a.type != b.type) return false;
        return a.type == PrefType::String ? a.text == b.text : a.bits == b.bits;
    }
};

}  // namespace tv
