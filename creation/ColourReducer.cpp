/*
 * Reduces a picture to at most a given number of colours by grouping them in OkLab.
 * DistinctColours boils the cells down to weighted colours, Seeds picks starting centres, Settle
 * moves them to the means of their groups, and MergeAlike joins those too close to tell apart.
 * Reduce then paints each cell with its group's centre. A colour's group is an index into the list
 * of centres, so whenever a centre is removed Settle must run again before the groups are used.
 */
#include "creation/ColourReducer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "creation/OkLab.h"

namespace tv {

namespace {

// An upper bound only: Settle returns as soon as a round leaves every colour in its group.
constexpr int kMaxRounds = 40;

struct Distinct {
    std::uint32_t rgb = 0;
    OkLab lab;
    double weight = 0;
    int group = 0;
};

struct Centre {
    OkLab lab;
    double weight = 0;
};

std::uint32_t Key(const std::uint8_t* p) {
    // Packs red, green and blue into one number, so 255, 128, 0 becomes 0xFF8000. Alpha is left
    // out, and cells differing only in alpha count as one colour.
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

// Every distinct opaque colour once, in order of first appearance, with its cell count.
std::vector<Distinct> DistinctColours(const Bitmap& picture) {
    std::vector<Distinct> out;
    std::unordered_map<std::uint32_t, std::size_t> index;
    const std::uint8_t* p = picture.Data();
    for (int i = 0; i < picture.Width() * picture.Height(); ++i, p += 4) {
        if (p[3] == 0) continue;
        // For a colour seen before, try_emplace keeps the stored index and ignores out.size(), so
        // the weight goes to the existing entry.
        auto [at, fresh] = index.try_emplace(Key(p), out.size());
        if (fresh) out.push_back({Key(p), OkLab::FromSrgb({p[0], p[1], p[2], 255}), 0, 0});
        out[at->second].weight += 1;
    }
    return out;
}

int Nearest(const OkLab& lab, const std::vector<Centre>& centres) {
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    // The strict comparison gives a tie to the earlier centre, which keeps the result repeatable.
    for (size_t c = 0; c < centres.size(); ++c)
        if (const float d = lab.DistanceSquared(centres[c].lab); d < bestDistance) {
            bestDistance = d;
            best = int(c);
        }
    return best;
}

// The most common colour first, then each time the colour farthest from every centre so far,
// weighted by its count: the greedy form of k-means++ seeding, without its dice.
std::vector<Centre> Seeds(const std::vector<Distinct>& colours, int count) {
    std::vector<Centre> centres;
    // Needs at least one colour, which Reduce makes sure of before calling.
    const auto common = std::max_element(colours.begin(), colours.end(),
                                         [](auto& a, auto& b) { return a.weight < b.weight; });
    centres.push_back({common->lab, 0});
    std::vector<float> nearest(colours.size(), std::numeric_limits<float>::max());
    while (int(centres.size()) < count) {
        double best = 0;
        size_t pick = 0;
        for (size_t i = 0; i < colours.size(); ++i) {
            // Only the newest centre has to be measured, as nearest already holds the minimum over
            // the earlier ones.
            nearest[i] = std::min(nearest[i], colours[i].lab.DistanceSquared(centres.back().lab));
            // Squared distance times count: 0.04 with 10 cells scores 0.4 and beats 0.09 with 3
            // cells at 0.27. A colour that is already a centre scores 0.
            if (const double score = nearest[i] * colours[i].weight; score > best) {
                best = score;
                pick = i;
            }
        }
        if (best == 0) break;  // every colour is a centre already
        centres.push_back({colours[pick].lab, 0});
    }
    return centres;
}

// Lloyd's rounds: each colour to its nearest centre, each centre to its colours' mean.
void Settle(std::vector<Distinct>& colours, std::vector<Centre>& centres) {
    for (int round = 0; round < kMaxRounds; ++round) {
        // The first round always counts as moved. Groups start at 0 or come from an older list, so
        // unchanged numbers would not prove that the centres are means yet.
        bool moved = round == 0;
        for (Distinct& c : colours) {
            const int group = Nearest(c.lab, centres);
            moved = moved || group != c.group;
            c.group = group;
        }
        if (!moved) return;
        std::vector<Centre> sums(centres.size());
        for (const Distinct& c : colours) {
            Centre& s = sums[size_t(c.group)];
            // The sums are weighted by cell count: L of 0.2 in three cells and 0.6 in one gives
            // 1.2 / 4 = 0.3.
            s.lab.L += float(c.lab.L * c.weight);
            s.lab.a += float(c.lab.a * c.weight);
            s.lab.b += float(c.lab.b * c.weight);
            s.weight += c.weight;
        }
        for (size_t k = 0; k < centres.size(); ++k) {
            // Skipping the empty group avoids a division by zero. Its centre keeps its place and
            // may win colours back in a later round.
            if (sums[k].weight == 0) {
                centres[k].weight = 0;  // an empty group: MergeAlike drops it
                continue;
            }
            const float w = float(sums[k].weight);
            centres[k] = {{sums[k].lab.L / w, sums[k].lab.a / w, sums[k].lab.b / w},
                          sums[k].weight};
        }
    }
}

// Merges the closest two centres while they look alike, then lets the colours settle again.
void MergeAlike(std::vector<Distinct>& colours, std::vector<Centre>& centres) {
    // Squared, to be compared with DistanceSquared without taking roots.
    constexpr float kLimit = ColourReducer::kIndistinct * ColourReducer::kIndistinct;
    // Each pass either returns or removes a centre, so the loop ends.
    for (;;) {
        const size_t before = centres.size();
        centres.erase(std::remove_if(centres.begin(), centres.end(),
                                     [](const Centre& c) { return c.weight == 0; }),
                      centres.end());
        // The colours' groups count in the list as it was: assign them again.
        if (centres.size() != before) Settle(colours, centres);
        float closest = kLimit;
        size_t keep = 0, gone = 0;
        for (size_t i = 0; i < centres.size(); ++i)
            for (size_t j = i + 1; j < centres.size(); ++j)
                if (const float d = centres[i].lab.DistanceSquared(centres[j].lab); d < closest) {
                    closest = d;
                    keep = i;
                    gone = j;
                }
        if (closest >= kLimit) return;
        Centre& k = centres[keep];
        const Centre& g = centres[gone];
        const double w = k.weight + g.weight;
        k.lab = {float((k.lab.L * k.weight + g.lab.L * g.weight) / w),
                 float((k.lab.a * k.weight + g.lab.a * g.weight) / w),
                 float((k.lab.b * k.weight + g.lab.b * g.weight) / w)};
        k.weight = w;
        // The inner loop starts at i + 1, so gone lies behind keep and erasing it does not shift
        // the merged centre. Colours still carry the old indices until Settle assigns them afresh.
        centres.erase(centres.begin() + std::ptrdiff_t(gone));
        Settle(colours, centres);
    }
}

}  // namespace

int ColourReducer::CountColours(const Bitmap& picture) {
    return int(DistinctColours(picture).size());
}

Bitmap ColourReducer::Reduce(const Bitmap& picture, int colours) {
    std::vector<Distinct> distinct = DistinctColours(picture);
    // With only transparent cells, or no colours asked for, the picture comes back unchanged.
    if (distinct.empty() || colours <= 0) return picture;
    std::vector<Centre> centres = Seeds(distinct, colours);
    Settle(distinct, centres);
    MergeAlike(distinct, centres);

    std::unordered_map<std::uint32_t, Rgba8> replacement;
    for (const Distinct& c : distinct) replacement[c.rgb] = centres[size_t(c.group)].lab.ToSrgb();
    Bitmap out = picture;
    std::uint8_t* p = out.Data();
    for (int i = 0; i < out.Width() * out.Height(); ++i, p += 4) {
        // The same cells are skipped as in DistinctColours, so every key looked up below is in the
        // table. Transparent cells keep their bytes, while partly transparent ones become opaque.
        if (p[3] == 0) continue;
        const Rgba8 c = replacement[Key(p)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }
    return out;
}

}  // namespace tv
