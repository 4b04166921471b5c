#pragma once
// Every clip the game ships, by file name, with how it is finished and checked. One-shots are
// faded at both ends and levelled for effects; loops keep their edges (the join must be
// seamless) and lose any DC offset instead.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SampleBuffer.h"

namespace tv::soundgen {

enum class ClipKind { OneShot, Loop };

struct ClipRecipe {
    std::string name;
    ClipKind kind = ClipKind::OneShot;
    float peakDbfs = -6.0f;
    std::function<SampleBuffer()> render;
};

class ClipCatalogue {
public:
    static const std::vector<ClipRecipe>& All();
    static const ClipRecipe* Find(std::string_view name);

    // Renders and finishes a clip.
    static SampleBuffer Render(const ClipRecipe& recipe);
    // Empty when the finished clip is sound; otherwise what is wrong with it. Catches clipping,
    // NaNs, a one-shot cut off while still ringing, and a step or DC offset at a loop's join.
    static std::string Check(const ClipRecipe& recipe, const SampleBuffer& clip);
};

}  // namespace tv::soundgen
