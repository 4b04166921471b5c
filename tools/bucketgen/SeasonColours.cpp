/*
 * Maps a month to a season and draws colours for it from fixed tables. Each method chooses the
 * season's list with BySeason or a switch, takes an entry with the caller's generator through
 * Pick, and unpacks it with Hex. The object holds nothing but the season, so results depend on the
 * state of the generator. Calling the methods in another order, or adding a draw, changes the
 * colours that follow for the same seed.
 */
#include "tools/bucketgen/SeasonColours.h"

#include <cstdint>

namespace tv {
namespace {

// Takes 0xRRGGBB; the casts keep the low eight bits of each shift, so 0x1d3557 becomes 0x1d, 0x35,
// 0x57.
constexpr Rgb Hex(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

// The list must not be empty: Below gives 0 for a size of 0, which would index past the end. A
// list of one entry takes no number from the generator. The result refers into `from`, so it must
// be used or copied while that list lives.
template <class T>
const T& Pick(Prng& rng, const std::vector<T>& from) {
    return from[static_cast<std::size_t>(rng.Below(static_cast<int>(from.size())))];
}

using Set = std::vector<std::uint32_t>;
using Pair = std::pair<std::uint32_t, std::uint32_t>;

// The one of four choices that belongs to the season.
template <class T>
const T& BySeason(Season season, const T& winter, const T& spring, const T& summer,
                  const T& autumn) {
    // Autumn leaves the switch for the last return, so each path gives a value without a default
    // case.
    switch (season) {
        case Season::Winter:
            return winter;
        case Season::Spring:
            return spring;
        case Season::Summer:
            return summer;
        case Season::Autumn:
            break;
    }
    return autumn;
}

std::pair<Rgb, Rgb> HexPair(const Pair& p) {
    return {Hex(p.first), Hex(p.second)};
}

std::vector<Rgb> Colours(const Set& set) {
    std::vector<Rgb> out;
    for (std::uint32_t v : set) out.push_back(Hex(v));
    return out;
}

}  // namespace

// Month counts from 1. December is tested apart because winter spans the turn of the year: 12, 1
// and 2 are winter, 3 to 5 spring, 6 to 8 summer and the rest autumn.
SeasonColours::SeasonColours(int month)
    : season_(month == 12 || month <= 2 ? Season::Winter
              : month <= 5              ? Season::Spring
              : month <= 8              ? Season::Summer
                                        : Season::Autumn) {}

std::vector<Rgb> SeasonColours::PatternSet(Prng& rng) const {
    // The position of a row matters as much as its colours: Pick takes the drawn number modulo the
    // row count, so adding, removing or moving a row changes which set an existing seed gets. With
    // four rows, a drawn number of 10 picks row 2, counted from 0. The tables are static, so they
    // are built once, on the first call.
    static const std::vector<Set> kWinter = {{0x1d3557, 0x457b9d, 0x8fc1e3, 0xd4e4f2, 0xc0392b},
                                             {0x2b2d42, 0x5c6f9e, 0x9aa9d8, 0xdadff0, 0xe0b040},
                                             {0x14444f, 0x2a8c8c, 0x7fd1c7, 0xcfeee8, 0x8e3b5e},
                                             {0x3d2352, 0x7b4fa0, 0xb79ad8, 0xe4d8f2, 0x3f8f6a}};
    static const std::vector<Set> kSpring = {{0x3f7d4e, 0x8cc084, 0xf4a6c1, 0xfbd9e5, 0xf2c14e},
                                             {0x5b3f8c, 0xa883d9, 0xf7b2d0, 0xfff0b0, 0x5aa469},
                                             {0x2e6f8e, 0x67b8d6, 0xf6d55c, 0xfde9c8, 0xe76f8b},
                                             {0x6a994e, 0xa7c957, 0xf2e8cf, 0xbc4749, 0xf4a261}};
    static const std::vector<Set> kSummer = {{0x006d77, 0x28b5c2, 0xffd166, 0xef476f, 0xfff1d6},
                                             {0x8c2f39, 0xe85d3f, 0xfcbf49, 0xeae2b7, 0x2a9d8f},
                                             {0x264653, 0x2a9d8f, 0xe9c46a, 0xf4a261, 0xe76f51},
                                             {0x3a0ca3, 0x7209b7, 0xf72585, 0x4cc9f0, 0xffe066}};
    static const std::vector<Set> kAutumn = {{0x6b2d1f, 0xb5542d, 0xe89b3c, 0xf6d8a8, 0x5e7a3a},
                                             {0x3e2f23, 0x8a5a2b, 0xd4a24c, 0xeedfb8, 0xa63d40},
                                             {0x582f44, 0xa14a5a, 0xe07a4f, 0xf4c27a, 0x3d5a5b},
                                             {0x2f3e2c, 0x6f8a3c, 0xc8a23a, 0xe3d3a8, 0xc25b2b}};
    return Colours(Pick(rng, BySeason(season_, kWinter, kSpring, kSummer, kAutumn)));
}

// One draw picks the whole pair, so an outer colour never meets the inner colour of another pair.
// Winter has three pairs and the other seasons four, so the same drawn number can land on a
// different row.
std::pair<Rgb, Rgb> SeasonColours::Petals(Prng& rng) const {
    static const std::vector<Pair> kWinter = {
        {0xc0262d, 0xe8545a}, {0xd2d8e0, 0x9ab8d8}, {0x8e2f6e, 0xd465a8}};
    static const std::vector<Pair> kSpring = {
        {0xf27ba6, 0xfbc4d8}, {0xf2c230, 0xfbe48a}, {0x9b6ad6, 0xcdb0f0}, {0xe85d5d, 0xf7a3a3}};
    static const std::vector<Pair> kSummer = {
        {0xf25c3a, 0xfca15a}, {0x3b82d8, 0x8dc0f2}, {0xf7c02a, 0xfde58a}, {0xe0307a, 0xf58ab8}};
    static const std::vector<Pair> kAutumn = {
        {0xe07b24, 0xf6b35a}, {0xa8322e, 0xdc6a4a}, {0xd9a21b, 0xf2d06b}, {0x7c3f8c, 0xb47ac4}};
    return HexPair(Pick(rng, BySeason(season_, kWinter, kSpring, kSummer, kAutumn)));
}

Rgb SeasonColours::Leaf(Prng& rng) const {
    // The temporary sets live until the end of this full expression, and Hex has copied the value
    // by then. Storing the reference from Pick or BySeason in a variable instead would leave it
    // dangling.
    return Hex(Pick(rng, BySeason(season_, Set{0x3f7a5a, 0x4d8a66}, Set{0x7cc35a, 0x8ed16b},
                                  Set{0x4caf50, 0x5dbb4a}, Set{0xd9782b, 0xc9a227, 0xb8452a})));
}

Rgb SeasonColours::DarkLeaf(Prng& rng) const {
    // Drawn separately from Leaf, so any dark shade of the season can meet any of its light ones;
    // a shade added here has to suit them all.
    return Hex(Pick(rng, BySeason(season_, Set{0x1f4a3a, 0x24503f}, Set{0x3d8040, 0x467f35},
                                  Set{0x2e7031, 0x2f6b3a}, Set{0x8a4a1c, 0x7a5a1c, 0x7b2e1e})));
}

std::pair<Rgb, Rgb> SeasonColours::Sky(Prng& rng, bool night) const {
    // Night is decided before the season. Both ways take exactly one number, so a night sky and a
    // day sky leave the generator at the same point for whatever is drawn next.
    if (night)
        return HexPair(Pick(rng, std::vector<Pair>{{0x141b3c, 0x3a3f7a}, {0x1b1330, 0x4a2f6a}}));
    static const std::vector<Pair> kWinter = {{0x7fa7d0, 0xc6d9ec}, {0x8a9cc8, 0xd2cfe6}};
    static const std::vector<Pair> kSpring = {{0x6cc3f0, 0xc2ecf7}, {0x8fd3f2, 0xf6d3e0}};
    static const std::vector<Pair> kSummer = {{0x3aa0f0, 0x9ad8f8}, {0x4fb6e8, 0xfbe3a0}};
    static const std::vector<Pair> kAutumn = {{0x6f9cc8, 0xf3c98b}, {0xe88a5a, 0xf6cf8a}};
    return HexPair(Pick(rng, BySeason(season_, kWinter, kSpring, kSummer, kAutumn)));
}

std::pair<Rgb, Rgb> SeasonColours::Ground(Prng& rng) const {
    switch (season_) {
        case Season::Winter:
            // Winter takes no number from the generator, while the other seasons take one for the
            // first colour. Draws made after Ground therefore start from a different point in
            // winter.
            return {Hex(0xdde8f2), Hex(0xa9bfd6)};
        case Season::Spring:
            return {Hex(Pick(rng, Set{0x8fd16b, 0x9ccf5a})), Hex(0x4f9a3a)};
        case Season::Summer:
            return {Hex(Pick(rng, Set{0x6cbf4a, 0xe6c27a})), Hex(0x3f8a2e)};
        case Season::Autumn:
            break;
    }
    return {Hex(Pick(rng, Set{0xc9a24a, 0xb5823a})), Hex(0x7a5a2a)};
}

Rgb SeasonColours::Creature(Prng& rng) const {
    // Four choices in each season, so the same drawn number picks the same position whatever the
    // month.
    return Hex(Pick(rng, BySeason(season_, Set{0x6fa8dc, 0xb48ad8, 0x8ac6c0, 0xe07a8a},
                                  Set{0x9bd86a, 0xf59ac0, 0xf6c94a, 0x7ac8f0},
                                  Set{0xf48a3a, 0x3ac0b0, 0xf25a6a, 0xf7d23a},
                                  Set{0xd9782b, 0xa86a3a, 0xc9a227, 0x9a5ab0})));
}

// Needs no season, hence static; it still takes one number from the generator.
Rgb SeasonColours::Outline(Prng& rng) {
    return Hex(Pick(rng, Set{0x2a1e2e, 0x2b2238, 0x33261f, 0x1f2a33}));
}

}  // namespace tv
