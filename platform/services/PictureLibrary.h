#pragma once
// The player's own pictures, which the game can open as boards: on a phone its photo library,
// on a desktop a folder.
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

class PictureLibrary {
public:
    struct Entry {
        std::string name;  // as the player knows it ("cat.jpg")
        std::string path;  // what the picture is read from
        std::uint64_t bytes = 0;
    };

    virtual ~PictureLibrary() = default;

    // PNG and JPEG pictures in the library, by name; empty when there are none.
    virtual std::vector<Entry> List() = 0;
    // Where the pictures come from, as the player would name it ("~/Pictures").
    virtual std::string Where() const = 0;
};

}  // namespace tv
