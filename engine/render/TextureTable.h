#pragma once
// The textures of one renderer behind small generational handles. A destroyed texture's handle
// reads as stale (Get returns null) even after its slot is reused.
#include <cstdint>
#include <vector>

#include "engine/render/RenderTypes.h"

struct SDL_Texture;

namespace tv {

class TextureTable {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        IntSize size;
        bool isTarget = false;
    };

    TextureTable() = default;
    TextureTable(const TextureTable&) = delete;
    TextureTable& operator=(const TextureTable&) = delete;
    ~TextureTable();

    // Takes ownership of the texture.
    TextureId Add(SDL_Texture* texture, IntSize size, bool isTarget);
    // Destroys the texture; a stale or empty handle is ignored.
    void Remove(TextureId id);
    const Entry* Find(TextureId id) const;
    SDL_Texture* Get(TextureId id) const;
    std::size_t LiveCount() const;
    // Must run before the renderer that made the textures goes away.
    void DestroyAll();

private:
    struct Slot {
        Entry entry;
        std::uint32_t generation = 1;
        bool live = false;
    };
    std::vector<Slot> slots_;  // slots_[i] holds index i + 1
    std::vector<std::uint32_t> free_;
};

}  // namespace tv
