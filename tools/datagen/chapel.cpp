/*
 * Describes a room with two trapdoors and the one-piece set they come from. A single piece number
 * ties the parts together: it is the set's base, the set's only piece and the meaning of 'P' in
 * the plan's own legend. The plan asks for the set by name, so that string has to be the same in
 * both functions.
 */
#include "chapel.h"

#include "set_builder.h"

namespace {
// Used by the set and by the legend, so that the trapdoor is described and placed on the same
// layer.
constexpr uint8_t kPassageLayer = 4;
constexpr uint32_t kTrapdoorWood = 0x5A3A1A;

// The floor piece over a secret passage down, as the game knows it.
constexpr uint16_t kSecretPassage = 6444;
}  // namespace

std::vector<SamplePieceSet> ChapelPieceSets() {
    using enum PieceArt;
    // The set is one piece wide and one high, so its base number is also the number of the
    // trapdoor itself. A second piece would need a larger size here.
    return {SetBuilder("Secret Passage", kSecretPassage, 1, 1)
                .Add({kSecretPassage}, "trapdoor over a secret passage", kStep, kTrapdoorWood, kNoMask,
                     kPassageLayer)
                .Done()};
}

RoomPlan Chapel() {
    // Rows and columns count from 0 and the stamp rows overlay the front rows cell by cell. The
    // exit stamp '`' in row 13, column 12 therefore lies directly under the 'P' of row 12, and the
    // two should move together. Side exits are listed left, right, up, down, which is why three
    // empty names come before the one below.
    return {.name = "Chapel",
            .columns = 20,
            .rows = 14,
            .back = {
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbwwwwwwbbbbbbb",
                "bbbbbbbwwwwwwbbbbbbb",
                "bbbbbbbwwwwwwbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
            },
            .front = {
                "ssssssssssssssssssss",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..t...P........t..s",
                "s.....ffff.........s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s...........P......s",
                "ffffffffffffffffffff",
            },
            .sideExits = {"", "", "", "Upper Gallery"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Secret Passage"},
            .stamps = {
                ".+..................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "...@................",
                "............`.......",
            },
            .ownLegend = {{'+', 2323, 8},  // the room plays "Organ"
                          {'P', kSecretPassage, kPassageLayer}}};
}
