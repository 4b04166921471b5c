#pragma once
// What a level button shows while its parts are put away. In a list of thousands of levels only
// the buttons on screen or near it keep their parts (picture, footer, gauge, marks); the others
// keep this record instead (TileShelf decides which), so the menu's objects, its per-frame walks
// and its decoded pictures stop growing with the library. Every change a display rule makes to a
// button without parts lands here (LevelButtonView), and the parts, made again, show it exactly.
//
// The picture is kept by its source when it has one that can be decoded again (the level's own
// picture, a thumbnail file of the data directory): the sprite then goes with the parts, and
// PictureLeases frees it once no button with parts shows it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tv {

class TileLook : public ComponentT<TileLook> {
public:
    enum class Source : std::uint8_t { Given, Own, Thumbnail };
    // Bits of `shown`, one a part that a display rule shows or hides.
    static constexpr std::uint8_t kImageBit = 1, kWaitingBit = 2, kCompleteBit = 4,
                                  kPercentageBit = 8, kNewTagBit = 16;
    static std::uint8_t BitOf(std::string_view part);

    TileLook() = default;
    // A copy of a button with parts shows the same leased picture: it holds a lease too.
    TileLook(const TileLook& other);
    ~TileLook() override;

    bool dry = false;     // the parts are put away: this record is what the button shows
    bool leased = false;  // the parts show the source's picture under a lease (PictureLeases)
    Source source = Source::Given;
    Sprite picture;           // Given: the sprite itself
    std::string pictureName;  // Own, Thumbnail: the name to decode it under again
    Vec2 pictureSize{300, 300};
    bool gray = false;
    std::uint8_t shown = kImageBit;
    float gaugeFill = 0;
    std::string gaugeText = "0.0%";
    std::string title;
    bool titleRich = true;
    ObjRef parts;  // a button whose children are the parts to copy

    // Reads what the button's parts show (the button must have them).
    void Capture(GameObject* button);
    // Gives the button's freshly copied parts what this record says.
    void Apply(GameObject* button) const;
    // The parts show another picture than the source's: the lease goes.
    void DropLease();
};

}  // namespace tv
