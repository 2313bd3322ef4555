// The names of the colour-effect cores, computed from their slots.
//
// A core's name is its family's prefix (COPY16, SCALE16, TEST16) followed,
// for the flags bright, mapping, alpha, lookup, color, trans and mask in that
// order (slot bits 6 down to 0), by "_X_" and the flag's name when the bit is
// set or "___" and the flag's name when it is clear; an alert stub's name
// ends in "_UNUSED". A stub shows its own name when it is reached.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/blit/core_names.h"

namespace colour_effect {

struct CoreName {
    char text[80];  // NUL-terminated; the longest name is 73 characters
    std::size_t length;

    constexpr std::string_view View() const { return {text, length}; }
};

constexpr CoreName MakeCoreName(std::string_view prefix, unsigned slot, bool stub) {
    constexpr std::string_view kFlagWords[7] = {"bright", "mapping", "alpha", "lookup",
                                                "color",  "trans",   "mask"};
    CoreName name{};
    auto append = [&name](std::string_view part) {
        for (char c : part) name.text[name.length++] = c;
    };
    append(prefix);
    for (int flag = 0; flag < 7; flag++) {
        append((slot >> (6 - flag)) & 1 ? "_X_" : "___");
        append(kFlagWords[flag]);
    }
    if (stub) append("_UNUSED");
    name.text[name.length] = '\0';
    return name;
}

// Every name of a family agrees with the engine's naming rule. One check a
// family keeps each within the compilers' default budget of constant
// evaluation steps.
constexpr bool EveryNameFollowsTheNamingRule(std::string_view prefix) {
    constexpr std::array<std::string_view, 7> kWords = {"bright", "mapping", "alpha", "lookup",
                                                        "color",  "trans",   "mask"};
    for (unsigned slot = 0; slot < 128; slot++)
        for (bool stub : {false, true})
            if (!FollowsCoreNamingRule(MakeCoreName(prefix, slot, stub).View(), prefix, kWords, slot, stub))
                return false;
    return true;
}
static_assert(EveryNameFollowsTheNamingRule("COPY16"));
static_assert(EveryNameFollowsTheNamingRule("SCALE16"));
static_assert(EveryNameFollowsTheNamingRule("TEST16"));

static_assert(MakeCoreName("COPY16", 0, false).View() ==
              "COPY16___bright___mapping___alpha___lookup___color___trans___mask");
static_assert(MakeCoreName("COPY16", 59, false).View() ==
              "COPY16___bright_X_mapping_X_alpha_X_lookup___color_X_trans_X_mask");
static_assert(MakeCoreName("COPY16", 12, true).View() ==
              "COPY16___bright___mapping___alpha_X_lookup_X_color___trans___mask_UNUSED");
static_assert(MakeCoreName("SCALE16", 100, true).View() ==
              "SCALE16_X_bright_X_mapping___alpha___lookup_X_color___trans___mask_UNUSED");
static_assert(MakeCoreName("SCALE16", 127, true).View() ==
              "SCALE16_X_bright_X_mapping_X_alpha_X_lookup_X_color_X_trans_X_mask_UNUSED");
static_assert(MakeCoreName("TEST16", 0, false).View() ==
              "TEST16___bright___mapping___alpha___lookup___color___trans___mask");

}  // namespace colour_effect
