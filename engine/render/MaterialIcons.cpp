/*
 * Holds a fixed table of icon names and code points, and answers lookups by name or hands out the
 * whole table.
 */
#include "engine/render/MaterialIcons.h"

#include <array>

namespace tv {
namespace {

// The size must match the rows: extra rows would not compile, while missing ones would leave
// entries with an empty name and code point 0, which a lookup of an empty name would then find.
constexpr std::array<MaterialIcons::Entry, 70> kIcons = {{
    {"add", 0xE145},           {"apps", 0xE5C3},         {"arrow_back", 0xE5C4},
    {"arrow_forward", 0xE5C8}, {"auto_awesome", 0xE65F}, {"auto_stories", 0xE666},
    {"bolt", 0xEA0B},          {"brush", 0xE3AE},        {"calendar_today", 0xE935},
    {"cameraswitch", 0xEFEB},  {"category", 0xE574},     {"change_history", 0xE86B},
    {"check", 0xE5CA},         {"check_circle", 0xE86C}, {"chevron_left", 0xE5CB},
    {"chevron_right", 0xE5CC}, {"circle", 0xEF4A},       {"close", 0xE5CD},
    {"collections", 0xE3B6},   {"crop_square", 0xE3C6},  {"delete", 0xE872},
    {"download", 0xF090},      {"edit", 0xE3C9},         {"emoji_events", 0xEA23},
    {"event", 0xE878},         {"favorite", 0xE87D},     {"favorite_border", 0xE87E},
    {"feedback", 0xE87F},      {"fiber_new", 0xE05E},    {"format_color_fill", 0xE23A},
    {"grid_on", 0xE3EC},       {"grid_view", 0xE9B0},    {"help", 0xE887},
    {"hexagon", 0xEB39},       {"home", 0xE88A},         {"hourglass_empty", 0xE88B},
    {"image", 0xE3F4},         {"info", 0xE88E},         {"language", 0xE894},
    {"lightbulb", 0xE0F0},     {"lock", 0xE897},         {"mail", 0xE158},
    {"menu", 0xE5D2},          {"music_note", 0xE405},   {"music_off", 0xE440},
    {"new_releases", 0xE031},  {"palette", 0xE40A},      {"pentagon", 0xEB50},
    {"person_add", 0xE7FE},    {"photo_camera", 0xE412}, {"photo_library", 0xE413},
    {"play_arrow", 0xE037},    {"redo", 0xE15A},         {"refresh", 0xE5D5},
    {"remove", 0xE15B},        {"replay", 0xE042},       {"save", 0xE161},
    {"settings", 0xE8B8},      {"share", 0xE80D},        {"star", 0xE838},
    {"star_rate", 0xF0EC},     {"thumb_up", 0xE8DC},     {"timer", 0xE425},
    {"undo", 0xE166},          {"vibration", 0xE62D},    {"volume_off", 0xE04F},
    {"volume_up", 0xE050},     {"zoom_in", 0xE8FF},      {"zoom_out", 0xE900},
    {"zoom_out_map", 0xE56B},
}};

}  // namespace

// Compares names one after another and needs an exact match, case included: "home" gives 0xE88A,
// while "Home" gives nullopt. The scan does not depend on the order of the rows, so a new one may
// go anywhere.
std::optional<char32_t> MaterialIcons::Codepoint(std::string_view name) {
    for (const Entry& entry : kIcons) {
        if (entry.name == name) return entry.codepoint;
    }
    return std::nullopt;
}

// The span points straight at the constant table, which lives as long as the program, so callers
// may keep it without copying.
std::span<const MaterialIcons::Entry> MaterialIcons::All() {
    return kIcons;
}

}  // namespace tv
