/*
 * Lists, as tables, the numbered pieces that make up seven piece sets, and turns twenty stamp
 * numbers into pieces of their own. Each set function hands a SetBuilder the set's first piece
 * number, its width and its height, then adds groups of numbers that share a drawing, a hue, a
 * mask and a layer; Done() gives the finished set. Numbers are absolute throughout: one column on
 * is plus 1 and one row down is plus 256, so a group's place follows from its distance to the
 * first number. The stamps go without a builder and split their numbers themselves.
 */
#include "generated_room_sets.h"

#include "action_rooms.h"
#include "key_landing.h"
#include "set_builder.h"

#include <initializer_list>

namespace {

// The mask is set apart from the drawing: the back door's top is drawn kTinted yet carries
// kDoorMask, and the ropes behind door bars carry kRopeMask just as the free ones do.
constexpr int16_t kRopeMask = 4, kDoorMask = 5;

// Hues, every channel at 0xE0 or below.
constexpr uint32_t kRock = 0x5A524A, kEdge = 0x7A6E5A, kCave = 0x2E2A30, kTunnel = 0x403830, kBeam = 0x6A4A2A,
                   kStrand = 0x4A6A3A, kDoor = 0x5A3A1E, kIron = 0x7A7A8A, kStamp = 0xC040A0,
                   kHedge = 0x2A6A2A, kGate = 0x7A5A2A, kGround = 0x5A4020, kGrass = 0x3A8A2A,
                   kBloom = 0xC0A040, kGrease = 0x8A8A20;

// Pieces from two other tables join the builder's own at the end, so the set is complete only on
// return. Groups drawn as kRope pass hue 0; the tinted and marker groups name a hue.
SamplePieceSet BasicStuff() {
    using enum PieceArt;
    // The builder's numbers reach from column 20 to 38 and down fifteen rows, hence 20, 19 and 15.
    // The rope anchor, 3611, is 20 + 14 * 256 + 7: column 7 of the last row, counted from 0. A
    // piece further out needs the width or height raised with it.
    SamplePieceSet stuff = SetBuilder("Basic Stuff", 20, 19, 15)
        .Add({20, 276, 532}, "rope top, middle and bottom", kRope, 0, kRopeMask, 4)
        .Add({24}, "greased rope", kRope, 0, kRopeMask, 4)
        .Add({25}, "rope stopper", kMarker, kGrease, kRopeStopperMask, 4)
        .Add({26, 27, 28}, "rope winch: unwound, with its rope, wound", kMarker, kBeam, kNoMask, 4)
        .Add({2068, 2069, 2070}, "hang bar's left end, middle and right end", kTinted, kBeam, kNoMask, 4)
        .Add({2325}, "rope guide", kTinted, kBeam, kNoMask, 4)
        .Add({281, 537}, "rope over a hang bar and over a rope guide", kRope, 0, kRopeMask, 4)
        .Add({3611}, "rope anchor", kMarker, kBeam, kNoMask, 4)
        .Add({30, 31}, "beam", kTinted, kBeam, kNoMask, 2)
        .Add({33}, "background corner", kTinted, kCave, kNoMask, 1)
        .Add({38, 294, 286}, "beside a side wall", kTinted, kHedge, kNoMask, 2)
        .Add({1317}, "left of a side wall", kTinted, kHedge, kNoMask, 2)
        .Add({801}, "tunnel mouth's edge", kMarker, kTunnel, kNoMask, 4)
        .Add({2075, 2076}, "the tree gate's foot", kMarker, kGate, kNoMask, 4)
        .Done();
    // These go in after Done(), past the builder, so their columns and rows must already count
    // from the set's first piece, 20.
    for (const SamplePiece& piece : ActionBasicStuffPieces()) stuff.pieces.push_back(piece);
    for (const SamplePiece& piece : KeyLandingBasicStuffPieces()) stuff.pieces.push_back(piece);
    return stuff;
}

// Masks split groups that lie side by side: the tunnel's row runs from 17813 to 17817, but 17815
// is listed apart as the floor hatch because it carries the platform mask and the other four carry
// none.
SamplePieceSet Labyrinths() {
    using enum PieceArt;
    // The size follows from the outermost pieces: 18072 is 15500 + 10 * 256 + 12, in the last of
    // eleven rows, and the first tunnel mouth run ends at 17049, which is 15500 + 6 * 256 + 13, in
    // the last of fourteen columns.
    return SetBuilder("Labyrinths", 15500, 14, 11)
        .Add({15501, 16526, 16527, 16782, 16783}, "rock", kTinted, kRock, kWallMask, 3)
        .Add({15505, 15506, 15507, 15508, 15504, 15509}, "ceiling", kTinted, kEdge, kWallMask, 3)
        .Add({15760, 16016, 16272, 16528, 15765, 16021, 16277, 16533, 16274, 16275}, "wall face", kTinted, kEdge,
             kWallMask, 3)
        .Add({16784, 16789}, "floor cap", kTinted, kEdge, kWallMask, 3)
        .Add({16785, 16786, 16787, 16788, 16018, 16019}, "floor", kFloor, 0, kPlatformMask, 3)
        .Add({15502, 15503}, "beam and platform", kFloor, 0, kPlatformMask, 3)
        .Add({15757, 15756, 15758, 15500}, "cave background", kTinted, kCave, kNoMask, 1)
        .Add({16012, 16013, 16014, 16015, 16268, 16269, 16270, 16271}, "strand", kMarker, kStrand, kNoMask, 1)
        .Add({16524, 16525, 16780, 16781}, "decoration", kMarker, kEdge, kNoMask, 1)
        .Add({17558, 17559, 17560, 17557, 17561}, "tunnel roof", kLowBeam, 0, kLowCeilingMask, 3)
        .Add({17814, 17813, 17817, 17816}, "tunnel", kTinted, kTunnel, kNoMask, 3)
        .Add({17815}, "floor hatch", kFloor, 0, kPlatformMask, 3)
        .Add({18071, 18072}, "tunnel room's floor", kTinted, kRock, kWallMask, 3)
        .AddRun(17044, 6, "tunnel mouth", kMarker, kTunnel, kNoMask, 3)
        .AddRun(17300, 6, "tunnel mouth", kMarker, kTunnel, kNoMask, 3)
        .Done();
}

// The doorway's two columns differ only in the exit mask, which is why they are two groups. The
// lock is on layer 8, as the door links are in GeneratedRoomsLegend().
SamplePieceSet DoorsAndWindows() {
    using enum PieceArt;
    return SetBuilder("Doors & Windows", 2878, 10, 4)
        .Add({3142, 3143, 3398, 3399, 3654, 3655}, "door frame", kArch, 0, kDoorMask, 3)
        // Behind the frame: the doorway a door opens onto, its right column
        // the exit area whose lock and link the game finds beside it.
        .Add({2878, 3134}, "doorway", kWindow, 0, kNoMask, 2)
        .Add({2879, 3135}, "doorway's exit", kWindow, 0, kExitMask, 2)
        .Add({2886}, "door lock", kMarker, kStamp, kNoMask, 8)
        .Done();
}

// Bars laid over a door and bars drawn back share drawing, hue, mask and layer, so only their
// numbers tell them apart. The wide bar's second row starts at 3465 + 256 = 3721. Posts are on
// layer 5, one above the other groups.
SamplePieceSet ZorozuBasic() {
    using enum PieceArt;
    return SetBuilder("Zorozu Basic", 2424, 20, 6)
        // The posts are also the head and rungs of the ladders that stamps
        // build.
        .Add({2936, 3192, 3448, 3704}, "post", kTinted, kBeam, kNoMask, 5)
        // A locked door's bar, laid over it as the room starts, and the bar
        // drawn back by a key; where it crosses a rope, the rope's piece
        // with the bar over it, a rope still.
        .Add({2952, 2953, 2954, 2955, 3209, 3210, 3211}, "door bar", kBar, kIron, kNoMask, 4)
        .Add({2441, 2442, 2697, 2698}, "door bar drawn back", kBar, kIron, kNoMask, 4)
        .Add({2439, 2440, 2696}, "rope behind a door bar", kRope, 0, kRopeMask, 4)
        // A locked door opened with a key, swung back over its left jamb;
        // its top left piece marks it for closing.
        .Add({2949, 2950, 3205, 3206, 3461, 3462, 3718}, "door standing open", kTinted, kDoor, kNoMask, 4)
        // The same for a wide door: its bar of two rows, the bar drawn back
        // and the locked wide door opened, swung back over its left columns.
        .Add({3465, 3466, 3467, 3721, 3722, 3723}, "wide door bar", kBar, kIron, kNoMask, 4)
        .Add({2443, 2699}, "wide door bar drawn back", kBar, kIron, kNoMask, 4)
        .Add({2951, 3207, 3463, 3719, 3208, 3464, 3720}, "wide door standing open", kTinted, kDoor, kNoMask, 4)
        .Done();
}

SamplePieceSet HedgeMaze() {
    using enum PieceArt;
    // The loops need a named builder, which the chain at the end finishes. In each of the top
    // three rows 8 + 4 + 4 + 4 pieces fill the twenty columns: hedge from 4020, tree gate from
    // 4028, back door from 4032, front door from 4036.
    SetBuilder maze("Hedge Maze", 4020, 20, 10);
    for (const uint16_t row : {4020, 4276, 4532}) maze.AddRun(row, 8, "hedge", kTinted, kHedge, kNoMask, 2);
    for (const uint16_t row : {4028, 4284, 4540}) maze.AddRun(row, 4, "tree gate", kArch, 0, kDoorMask, 3);
    for (const uint16_t row : {4032, 4288, 4544}) maze.AddRun(row, 4, "back door", kArch, 0, kDoorMask, 3);
    // The front door and the outer gate stand in the front hedge: their
    // lowest row is in the front layer, where the hero's down looks for it.
    for (const uint16_t row : {4036, 4292}) maze.AddRun(row, 4, "front door", kArch, 0, kDoorMask, 3);
    // 4548 is 4292 + 256, the front door's third row. It has a call of its own because its layer
    // is 7 where the rows above have 3; 5312 does the same for the outer gate.
    maze.AddRun(4548, 4, "front door's foot", kArch, 0, kDoorMask, 7);
    for (const uint16_t row : {4800, 5056}) maze.AddRun(row, 4, "outer gate", kArch, 0, kDoorMask, 3);
    maze.AddRun(5312, 4, "outer gate's foot", kArch, 0, kDoorMask, 7);
    // The wings fill columns 16 and 17 of the outer gate's three rows, next to its four pieces:
    // 4804 follows 4803. Beside them, 4806 and 4807 belong to the back door and keep its mask.
    return maze.Add({4804, 4805, 5060, 5061, 5316, 5317}, "outer gate's wings", kTinted, kGate, kNoMask, 4)
        .Add({4806, 4807}, "back door's top", kTinted, kGate, kDoorMask, 3)
        .Add({5062, 5063}, "tree gate's post", kTinted, kGate, kNoMask, 4)
        .Add({4799, 5055, 5311}, "closed side wall", kTinted, 0x1A4A1A, kWallMask, 3)
        .Add({5562, 5818, 6074}, "open side wall", kMarker, kHedge, kNoMask, 3)
        .Add({5318, 5319}, "ground detail", kMarker, kBloom, kNoMask, 7)
        .AddRun(5556, 6, "bush", kTinted, kGrass, kNoMask, 6)
        .AddRun(5812, 6, "bush", kTinted, kGrass, kNoMask, 6)
        .AddRun(6068, 6, "bush", kTinted, kGrass, kNoMask, 6)
        .AddRun(6324, 6, "bush", kTinted, kGrass, kNoMask, 6)
        .Add({5575}, "raised sky", kMarker, kStamp, kNoMask, 8)
        .Done();
}

SamplePieceSet ForestStuff() {
    using enum PieceArt;
    // Few of the places are filled, but the height must still be ten: the ground cover starts at
    // 10040, which is 7720 + 9 * 256 + 16, in the last row.
    return SetBuilder("Forest Stuff", 7720, 20, 10)
        .Add({7976, 7977}, "ground", kTinted, kGround, kWallMask, 3)
        .Add({7720, 7721}, "grass over the ground", kMarker, kGrass, kNoMask, 2)
        .Add({10040, 10041, 10042, 10043}, "ground cover", kMarker, kGrass, kNoMask, 5)
        .Done();
}

SamplePieceSet GiantTree() {
    using enum PieceArt;
    // One constant is both the set's first number and its single piece, and the legend's 'B' uses
    // it too, so changing it moves all three together. The legend also places the bark on layer 3,
    // the layer given here.
    return SetBuilder("Giant Tree", kGiantTreeBark, 1, 1).Add({kGiantTreeBark}, "bark", kTinted, kBeam, kWallMask, 3).Done();
}

}  // namespace

std::vector<SamplePieceSet> GeneratedRoomPieceSets() {
    return {BasicStuff(), Labyrinths(), DoorsAndWindows(), ZorozuBasic(), HedgeMaze(), ForestStuff(), GiantTree()};
}

// Splits each stamp number into its place, the low byte being the column and the rest the row:
// 1287 is 5 * 256 + 7, so column 7 of row 5. Nothing is subtracted, because the set's base is 0.
std::vector<SamplePiece> GeneratedRoomStamps() {
    struct Stamp {
        const char* what;
        uint16_t number;
    };
    constexpr Stamp kStamps[] = {
        {"rocks", 1},          {"elixir", 2},          {"warp", 3},          {"poison", 4},
        {"bomb", 5},           {"health", 6},          {"gas", 7},           {"shovel", 12},
        {"hammer", 13},        {"snake", 258},         {"vulture", 263},     {"rat beam", 265},
        {"snake beam", 266},   {"mutant", 267},        {"maze flags", 1037}, {"shovel henchman", 1287},
        {"rat rope", 1545},    {"snake rope", 1546},   {"maze flags", 1551}, {"labyrinth flags", 1552},
    };
    std::vector<SamplePiece> stamps;
    // The variant is the number's last decimal digit, so stamps can share one: 2 and 12 both give
    // 2. The casts are needed because braces refuse to narrow a computed int to int16_t.
    for (const Stamp& stamp : kStamps)
        stamps.push_back(SamplePiece{.what = stamp.what,
                                     .column = int16_t(stamp.number & 0xFF),
                                     .row = int16_t(stamp.number / 256),
                                     .art = PieceArt::kMarker,
                                     .mask = kNoMask,
                                     .prop = 2,
                                     .layer = 8,
                                     .hue = kStamp,
                                     .variant = stamp.number % 10});
    return stamps;
}
