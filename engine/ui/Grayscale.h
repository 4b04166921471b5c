#pragma once
// Put on an Image's object to draw the image in grays (luminance of each texel, alpha kept);
// remove it to show the colours again. The renderer keeps one gray copy per texture.
#include "engine/core/Component.h"

namespace tv {

class Grayscale : public ComponentT<Grayscale> {};

}  // namespace tv
