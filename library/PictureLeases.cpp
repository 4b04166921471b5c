/*
 * Counts the holders of each decoded picture in one map shared by the whole program, keyed by
 * sprite name. Take and Share add a holder, and Give removes one and drops the entry at zero. The
 * key is worked out afresh from the record on each call, so a record's source and picture name
 * must stay unchanged between taking and giving back.
 */
#include "library/PictureLeases.h"

#include "engine/assets/Assets.h"
#include "library/LevelButtonView.h"
#include "library/OpenLevel.h"
#include "library/ThumbnailImage.h"
#include "library/TileLook.h"

namespace tv {

std::map<std::string, PictureLeases::Lease>& PictureLeases::Leases() {
    // Never destroyed: buttons that outlive the program's statics give their leases back.
    static auto* leases = new std::map<std::string, Lease>;
    return *leases;
}

std::string PictureLeases::SpriteName(const TileLook& look) {
    switch (look.source) {
        case TileLook::Source::Own:
            return LevelButtonView::OwnPictureName(look.pictureName);
        case TileLook::Source::Thumbnail:
            return ThumbnailImage::SpriteName(look.pictureName);
        case TileLook::Source::Given:
            break;
    }
    return {};
}

Sprite PictureLeases::Take(const TileLook& look, OpenLevel* level) {
    if (look.source == TileLook::Source::Given) return look.picture;
    const std::string name = SpriteName(look);
    auto [it, fresh] = Leases().try_emplace(name);
    // Asked before the decoding below, which could itself make the sprite and so hide that the
    // lease made it.
    if (fresh) it->second.ours = Assets::Find(name) == nullptr;
    const Sprite* sprite = nullptr;
    if (look.source == TileLook::Source::Own)
        sprite = level ? LevelButtonView::OwnPicture(look.pictureName, level->Picture()) : nullptr;
    else
        sprite = LevelButtonView::DataPicture(look.pictureName,
                                              LevelButtonView::BoardOf(look.gameObject()));
    // Counted even when no sprite came back, so one Give still matches each Take.
    ++it->second.holders;
    return sprite ? *sprite : Sprite{};
}

void PictureLeases::Share(const TileLook& look) {
    if (look.source == TileLook::Source::Given) return;
    ++Leases()[SpriteName(look)].holders;
}

void PictureLeases::Give(const TileLook& look) {
    if (look.source == TileLook::Source::Given) return;
    auto it = Leases().find(SpriteName(look));
    // With two holders the count drops to 1 and the picture stays; with one it reaches 0 and goes
    // on.
    if (it == Leases().end() || --it->second.holders > 0) return;
    if (it->second.ours) {
        if (look.source == TileLook::Source::Own)
            Assets::Forget(it->first);
        else
            ThumbnailImage::Forget(look.pictureName);
    }
    Leases().erase(it);
}

int PictureLeases::Holders(const std::string& spriteName) {
    // A lookup with [] would add an entry, and a later Take would then not find the name fresh.
    auto it = Leases().find(spriteName);
    return it == Leases().end() ? 0 : it->second.holders;
}

}  // namespace tv
