/*
 * Keeps textures in reusable slots and hands out an index with a generation as the handle. Find
 * checks both, and Get and Remove go through it, so a handle stops working once its texture is
 * removed.
 */
#include "engine/render/TextureTable.h"

#include <SDL.h>

namespace tv {

TextureTable::~TextureTable() {
    DestroyAll();
}

TextureId TextureTable::Add(SDL_Texture* texture, IntSize size, bool isTarget) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        slots_.emplace_back();
        // Taken after the append, so indices start at 1 and 0 can mean no texture.
        index = static_cast<std::uint32_t>(slots_.size());
    }
    Slot& slot = slots_[index - 1];
    slot.entry = {texture, size, isTarget};
    slot.live = true;
    return {index, slot.generation};
}

void TextureTable::Remove(TextureId id) {
    if (!Find(id)) return;
    Slot& slot = slots_[id.index - 1];
    SDL_DestroyTexture(slot.entry.texture);
    slot.entry = {};
    slot.live = false;
    // Handle {3, 1} fails once slot 3 reaches generation 2, even when a new texture lives there.
    ++slot.generation;
    free_.push_back(id.index);
}

const TextureTable::Entry* TextureTable::Find(TextureId id) const {
    if (id.index == 0 || id.index > slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index - 1];
    if (!slot.live || slot.generation != id.generation) return nullptr;
    return &slot.entry;
}

SDL_Texture* TextureTable::Get(TextureId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

std::size_t TextureTable::LiveCount() const {
    // Each slot is either live or listed once in free_; Remove's check prevents a second listing.
    return slots_.size() - free_.size();
}

void TextureTable::DestroyAll() {
    for (std::uint32_t index = 1; index <= slots_.size(); ++index) {
        const Slot& slot = slots_[index - 1];
        if (slot.live) Remove({index, slot.generation});
    }
}

}  // namespace tv
