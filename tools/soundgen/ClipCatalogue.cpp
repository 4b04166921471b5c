/*
 * Lists the game's clips as recipes, then renders, finishes and checks them. All builds the list
 * once and Find looks names up in it; Render calls a recipe's function and finishes the result
 * according to its kind. Check expects that finished clip, since its limits on peak, tail and loop
 * join assume the fades, DC removal and levelling have been done.
 */
#include "ClipCatalogue.h"

#include <algorithm>
#include <cmath>

#include "MusicRecipes.h"
#include "PowerSounds.h"
#include "RewardSounds.h"
#include "UiSounds.h"

namespace tv::soundgen {

namespace {

constexpr float kMusicPeakDbfs = -8.0f;  // sits under the effects
constexpr float kTailRatio = 0.1f;       // -20 dB under the peak

ClipRecipe OneShot(std::string name, std::function<SampleBuffer()> render) {
    return {std::move(name), ClipKind::OneShot, -6.0f, std::move(render)};
}

std::string VariantName(const std::string& base, int variant) {
    return variant == 0 ? base : base + "_" + std::to_string(variant + 1);
}

// Needs at least two frames, which Check makes sure of: `last` is both an index and the number of
// steps, and is divided by.
std::string CheckLoopJoin(const SampleBuffer& clip) {
    const std::size_t last = clip.Frames() - 1;
    for (int c = 0; c < clip.Channels(); ++c) {
        // The join must not step further than the waveform normally moves between samples.
        double stepSquares = 0.0;
        for (std::size_t i = 1; i < clip.Frames(); ++i) {
            const double d = clip.Get(i, c) - clip.Get(i - 1, c);
            stepSquares += d * d;
        }
        // The root mean square of the steps inside the clip. If it is 0.01, a join of up to 0.04
        // passes; the 1e-3 floor keeps a nearly flat clip from failing over a tiny step.
        const double typical = std::sqrt(stepSquares / static_cast<double>(last));
        const double join = std::fabs(clip.Get(0, c) - clip.Get(last, c));
        if (join > std::max(4.0 * typical, 1e-3))
            return "loop join steps by " + std::to_string(join);
        if (std::fabs(clip.Mean(c)) > 1e-3f) return "DC offset " + std::to_string(clip.Mean(c));
    }
    return {};
}

// A one-shot must have died away by its end: the closing fade is there against clicks, not to
// hide a sound cut off in the middle of its ring because its buffer was too short.
std::string CheckTail(const SampleBuffer& clip, float peak) {
    // At most a tenth of the clip, so a short one is not judged by its body. Below ten frames the
    // window is empty and the tail counts as silent.
    const std::size_t window = std::min(clip.FrameAt(0.02), clip.Frames() / 10);
    float tail = 0.0f;
    for (std::size_t i = clip.Frames() - window; i < clip.Frames(); ++i)
        for (int c = 0; c < clip.Channels(); ++c) tail = std::max(tail, std::fabs(clip.Get(i, c)));
    // Relative to the clip's own peak: with a peak of 0.5, a tail above 0.05 fails.
    if (tail > kTailRatio * peak) return "still sounding at its end (" + std::to_string(tail) + ")";
    return {};
}

}  // namespace

const std::vector<ClipRecipe>& ClipCatalogue::All() {
    // Built on the first call and never changed afterwards, so the pointers that Find returns into
    // it stay valid. The lambdas capture their variant by value because they run long after the
    // loops have ended.
    static const std::vector<ClipRecipe> recipes = [] {
        std::vector<ClipRecipe> r;
        for (int v = 0; v < 4; ++v)
            r.push_back(OneShot("fill_" + std::to_string(v + 1), [v] { return RenderFill(v); }));
        // The first of each list keeps its plain name; the others are numbered from 2.
        for (int v = 0; v < 3; ++v)
            r.push_back(OneShot(VariantName("wrong_fill", v), [v] { return RenderWrongFill(v); }));
        r.push_back(OneShot("swatch_complete", RenderSwatchComplete));
        for (int v = 0; v < 3; ++v)
            r.push_back(
                OneShot(VariantName("level_complete", v), [v] { return RenderLevelComplete(v); }));
        r.push_back(OneShot("button_click", RenderButtonClick));
        r.push_back(OneShot("power_explosion", RenderPowerExplosion));
        r.push_back(OneShot("power_magic", RenderPowerMagic));
        r.push_back(OneShot("power_auto", RenderPowerAuto));
        r.push_back({"power_timer", ClipKind::Loop, -6.0f, RenderPowerTimer});
        r.push_back(OneShot("hint", RenderHint));
        r.push_back(OneShot("toggle", RenderToggle));
        r.push_back(OneShot("page_swipe", RenderPageSwipe));
        r.push_back(OneShot("reward_claim", RenderRewardClaim));
        for (int t = 1; t <= 3; ++t)
            r.push_back({"music_" + std::to_string(t), ClipKind::Loop, kMusicPeakDbfs,
                         [t] { return RenderMusic(t); }});
        return r;
    }();
    return recipes;
}

const ClipRecipe* ClipCatalogue::Find(std::string_view name) {
    for (const ClipRecipe& r : All())
        if (r.name == name) return &r;
    return nullptr;
}

// Levelling comes last because fading or removing the DC offset can change the peak, and the
// finished clip has to meet peakDbfs.
SampleBuffer ClipCatalogue::Render(const ClipRecipe& recipe) {
    SampleBuffer clip = recipe.render();
    if (recipe.kind == ClipKind::OneShot) {
        clip.FadeIn(0.002);
        clip.FadeOut(0.01);
    } else {
        clip.RemoveDc();
    }
    clip.NormalisePeak(recipe.peakDbfs);
    return clip;
}

std::string ClipCatalogue::Check(const ClipRecipe& recipe, const SampleBuffer& clip) {
    if (clip.Frames() < 2) return "empty";
    const float peak = clip.Peak();
    // Must come before the range test: comparisons with NaN are false, so a NaN peak would pass
    // it.
    if (!std::isfinite(peak)) return "not a number in the samples";
    // The recipes' levels fit well inside: -6 dBFS is a peak of about 0.5 and -8 about 0.4. A
    // silent clip fails at the lower limit.
    if (peak < 0.05f || peak > 0.95f) return "peak " + std::to_string(peak) + " out of range";
    if (recipe.kind == ClipKind::Loop) return CheckLoopJoin(clip);
    return CheckTail(clip, peak);
}

}  // namespace tv::soundgen
