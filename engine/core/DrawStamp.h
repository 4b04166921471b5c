#pragma once
// A small fingerprint of the fields a component draws from. Components whose drawn state sits
// in public fields (a Graphic's `color`, a Text's `text`, a CanvasGroup's `alpha`, ...) cannot
// mark the frame dirty when game code writes them, so their world compares these stamps once a
// frame instead (see DrawWatch). Mixing in every field that changes the picture is enough; the
// stamp does not have to be unique, only to change when the picture does.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace tv {

class DrawStamp {
public:
    // Trivially copyable values without padding (floats, ints, pointers, Vec2, Color, Rect).
    template <class T>
    DrawStamp& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Bytes(&value, sizeof(T));
    }
    DrawStamp& Add(std::string_view text) {
        Add(text.size());
        return Bytes(text.data(), text.size());
    }
    std::uint64_t Value() const { return hash_; }

private:
    // FNV-1a over 8-byte words: cheap enough to run over every watched component each frame.
    DrawStamp& Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        if (size > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, size);
            Mix(word ^ (std::uint64_t(size) << 56));
        }
        return *this;
    }
    void Mix(std::uint64_t word) {
        hash_ ^= word;
        hash_ *= 0x100000001b3ull;
        hash_ ^= hash_ >> 29;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace tv
