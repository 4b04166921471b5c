#pragma once
// The pictures of buttons whose parts were put away (TileLook) and made again. Each button with
// parts that shows such a picture holds a lease on it; when the last lease goes, the picture's
// sprite and texture are freed, so that scrolling through ten thousand levels keeps only the
// pictures near the screen decoded. A picture that existed before any lease (made by the
// menu's own display rules, say for a category's tile) is never freed here.
#include <map>
#include <string>

#include "engine/assets/Sprite.h"

namespace tv {

class OpenLevel;
class TileLook;

class PictureLeases {
public:
    // The sprite the record's source names, decoded when missing (an invalid sprite when it
    // cannot be), with one more lease on it. Given pictures come back as they are, unleased.
    static Sprite Take(const TileLook& look, OpenLevel* level);
    // One more lease on a picture already leased (a copy of a button).
    static void Share(const TileLook& look);
    // One lease less on the record's picture.
    static void Give(const TileLook& look);
    // The name of the sprite the record's source makes; empty for a given picture.
    static std::string SpriteName(const TileLook& look);
    // Leases held on a picture; 0 for one never leased (tests).
    static int Holders(const std::string& spriteName);

private:
    struct Lease {
        int holders = 0;
        bool ours = false;  // made by a lease, and so freed by one
    };
    static std::map<std::string, Lease>& Leases();
};

}  // namespace tv
