#pragma once
// The colours a day's picture is painted with, chosen by its month so the calendar changes with
// the year: pale blues and snow in winter, fresh greens and blossom in spring, bright skies in
// summer, oranges and browns in autumn. Every set was picked by eye to sit well together and to
// keep its colours far enough apart to number them.
#include <vector>

#include "tools/bucketgen/PixelCanvas.h"
#include "tools/bucketgen/Prng.h"

namespace tv {

enum class Season { Winter, Spring, Summer, Autumn };

class SeasonColours {
public:
    explicit SeasonColours(int month);

    Season Of() const { return season_; }
    // A few harmonious colours for a pattern, lightest last.
    std::vector<Rgb> PatternSet(Prng& rng) const;
    // Petal colour pairs (outer, inner) that suit the season.
    std::pair<Rgb, Rgb> Petals(Prng& rng) const;
    Rgb Leaf(Prng& rng) const;
    Rgb DarkLeaf(Prng& rng) const;
    // Sky top and horizon, by day; night skies are shared by every season.
    std::pair<Rgb, Rgb> Sky(Prng& rng, bool night) const;
    std::pair<Rgb, Rgb> Ground(Prng& rng) const;
    Rgb Creature(Prng& rng) const;
    static Rgb Outline(Prng& rng);

private:
    Season season_;
};

}  // namespace tv
