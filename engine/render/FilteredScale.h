#pragma once
// Scales a picture on the graphics side: uploaded as a linearly filtered texture, drawn into a
// render target of the new size and read back, so only the small result crosses back to the
// main memory. The photo capture shrinks its frame of the screen to 50 x 50 this way.
#include "engine/assets/PixelBuffer.h"

namespace tv {

class RenderDevice;

class FilteredScale {
public:
    // Empty when the source is empty, the size is not positive or the device refuses.
    static PixelBuffer Run(RenderDevice& device, const PixelBuffer& source, int width, int height);
};

}  // namespace tv
