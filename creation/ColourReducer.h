#pragma once
// Brings a board's picture down to at most `colours` colours, chosen where the eye sees them:
// k-means in OKLab over the picture's distinct colours (weighted by how many cells carry each),
// seeded by farthest-first picks so a small bright detail keeps a colour of its own. Colours
// the player could not tell apart on the board (closer than kIndistinct) are then merged into
// one, so a board never asks for two numbers that look the same. Deterministic: the same
// picture always gives the same colours, which a board's stored progress relies on.
// Transparent cells stay as they are; every other cell takes its group's colour.
#include "platform/Bitmap.h"

namespace tv {

class ColourReducer {
public:
    // OKLab distance under which two colours count as one. About twice the distance at which
    // two large flat patches side by side can just be told apart: a board shows its colours as
    // small cells and small swatches, where the eye is less sharp.
    static constexpr float kIndistinct = 0.04f;

    static Bitmap Reduce(const Bitmap& picture, int colours);
    // The distinct opaque colours of a picture.
    static int CountColours(const Bitmap& picture);
};

}  // namespace tv
