/*
 * Gathers the sample piece sets into one list that both the writer and the checker walk.
 * SamplePieceSets builds it on its first call from the two sets defined here and those the room
 * modules hand over. A piece is placed by column and row, and its global number follows as base +
 * column + 256 x row. Writing needs each place to lie inside its set's grid, and checking needs
 * each global number to belong to one set.
 */
#include "piece_set_tables.h"

#include <utility>

#include "action_rooms.h"
#include "black_knight_rooms.h"
#include "catapult_yard.h"
#include "cellar_room.h"
#include "chapel.h"
#include "chopper_loft.h"
#include "climbing_rooms.h"
#include "entry_rooms.h"
#include "flyer_rooms.h"
#include "generated_room_sets.h"
#include "grand_stairway.h"
#include "great_hall.h"
#include "sappers_hall.h"
#include "hazard_room.h"
#include "hearth_room.h"
#include "laboratory_rooms.h"
#include "moon_court.h"
#include "orb_rooms.h"
#include "henchmen_rooms.h"
#include "key_landing.h"
#include "lock_hall.h"
#include "pest_rooms.h"
#include "throne_hall.h"
#include "throwing_range.h"
#include "switch_rooms.h"
#include "trap_rooms.h"
#include "weapon_rooms.h"
#include "workshop_room.h"

namespace {

// The castle's own tiles.
SamplePieceSet BasicAssembly() {
    using enum PieceArt;
    // With base 0x2800 the doorway gets the number 0x2800 + 3 + 256 = 0x2903. Next frames are
    // places in this same grid: the torches at columns 6 and 7 name each other, so the animation
    // loops between them. The last six places of the second row have no piece and stay white.
    return {.name = "Basic Assembly",
            .basePiece = 0x2800,
            .piecesH = 10,
            .piecesV = 2,
            .hidden = 0,
            .isPrivate = 0,
            .pieces = {
                // what, column, row, art, mask, property, layer[, next frame's column and row, delay]
                {"stone", 0, 0, kStone, kWallMask, 1, 3},
                {"floor", 1, 0, kFloor, kPlatformMask, 1, 3},
                {"back wall", 2, 0, kBackWall, kNoMask, 1, 0},
                {"window", 3, 0, kWindow, kNoMask, 2, 1},
                {"shadow", 4, 0, kShadow, kNoMask, 4, 5},
                {"glass", 5, 0, kGlass, kNoMask, 7, 6},
                {"torch, low flame", 6, 0, kTorchLow, kNoMask, 2, 4, 7, 0, 4},
                {"torch, high flame", 7, 0, kTorchHigh, kNoMask, 2, 4, 6, 0, 4},
                {"step", 8, 0, kStep, kStepMask, 2, 3},
                {"low beam", 9, 0, kLowBeam, kLowCeilingMask, 1, 3},
                {"pale glass", 0, 1, kPaleGlass, kNoMask, 7, 6},
                {"keyed glass", 1, 1, kKeyedGlass, kNoMask, 9, 6},
                {"shadow block", 2, 1, kShadowBlock, kNoMask, 3, 5},
                {"doorway", 3, 1, kArch, kExitMask, 1, 2},
            }};
}

// The layer-8 markers the level flow reads, by group: a group's stamps are
// consecutive global numbers, and with base 0 a number n sits in column
// n AND 0xFF, row n / 256 of the stamps' picture.
struct StampGroup {
    const char* what;
    uint16_t first;
    // A run has to end by column 19, since the next number would be column 20, outside the grid,
    // and not the next row. Level music starts at 2314 = 9 x 256 + 10, so its ten stamps just fit
    // in columns 10 to 19.
    int count;
    uint32_t hue;
};
// Groups may share a row while their columns keep apart: in row 8, side exit takes columns 0 to 7,
// chopper exit 8 and 9, random door 10 to 14.
constexpr StampGroup kStampGroups[] = {
    {"door link", 1792, 8, 0x8040C0},
    {"side exit", 2048, 8, 0x20A040},
    {"chopper exit", 2056, 2, 0x2080C0},
    {"random door", 2058, 5, 0xC08020},
    {"level music", 2314, 10, 0xA020A0},
    {"offset stamp 4", 2576, 4, 0x606060},
    {"offset stamp 8", 2832, 4, 0x707070},
    {"offset stamp 16", 3088, 4, 0x808080},
    {"offset stamp 32", 3344, 4, 0x909090},
    {"chopper centring", 3086, 1, 0x20C0C0},
    {"start on the chopper", 3602, 1, 0xC02020},
    {"start on foot", 3603, 1, 0xE04040},
    {"lift", 2304, 6, 0x4060E0},
    {"lift going up or down", 2560, 6, 0x4080E0},
    {"lift stopper", 2312, 2, 0xE0E040},
    {"switch channel", 1802, 9, 0x40C0C0},
};

SamplePieceSet BasicStamps() {
    SamplePieceSet set{.name = "Basic Stamps", .basePiece = 0, .piecesH = 20, .piecesV = 15, .hidden = 1};
    for (const StampGroup& group : kStampGroups) {
        for (int i = 0; i < group.count; i++) {
            const int number = group.first + i;
            // The third random door has i = 2 and number 2060, so column 12, row 8. The next frame
            // keeps its default of -1, as stamps are not animated.
            set.pieces.push_back(SamplePiece{.what = group.what,
                                             .column = int16_t(number & 0xFF),
                                             .row = int16_t(number / 256),
                                             .art = PieceArt::kMarker,
                                             .mask = kNoMask,
                                             .prop = 2,
                                             .layer = 8,
                                             .hue = group.hue,
                                             .variant = i});
        }
    }
    // These join the same set, so they must fit its 20 x 15 grid and avoid the places taken above:
    // a later piece at the same place replaces the earlier record when the set is written.
    for (const SamplePiece& stamp : GeneratedRoomStamps()) set.pieces.push_back(stamp);
    return set;
}

}  // namespace

const std::vector<SamplePieceSet>& SamplePieceSets() {
    // Built once, so references and name pointers taken from the list stay good while the program
    // runs. The functions called here must not call SamplePieceSets themselves, as entering it
    // again during its own initialisation is undefined.
    static const std::vector<SamplePieceSet> sets = [] {
        // This is also the order of checking: when two sets give one number, the earlier set
        // counts as its owner and the later one is reported.
        std::vector<SamplePieceSet> all = {BasicAssembly(), BasicStamps()};
        // Moving takes over a set's vector of pieces instead of copying it. Names are bare
        // pointers, so their text must outlive the list, as string literals do.
        for (SamplePieceSet& set : CellarPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : HazardPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : ActionPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : KeyLandingPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : LockHallPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : SwitchPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : ClimbingPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : GreatHallPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : LaboratoryPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : OrbPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : GeneratedRoomPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : TrapPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : PestRoomPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : HenchmenRoomPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : FlyerRoomPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : ThrowingRangePieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : WeaponPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : BlackKnightPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : ChopperLoftPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : EntryPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : WorkshopPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : MoonCourtPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : CatapultYardPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : ChapelPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : ThroneHallPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : GrandStairwayPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : SappersHallPieceSets()) all.push_back(std::move(set));
        for (SamplePieceSet& set : HearthRoomPieceSets()) all.push_back(std::move(set));
        return all;
    }();
    return sets;
}
