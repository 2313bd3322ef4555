/*
 * Maps the stamp pieces of a level to what each one sets up, through a table of piece and skill
 * ranges with a function in each row. The lookup only finds a row and places nothing; the row's
 * function does the work when it is run with the stamp's cell and the state of the placement run.
 * Some functions put an object in the level, while others just record a level setting such as a
 * sound flag, the fall level or a limit for the vultures. Those settings are plain assignments, so
 * where two stamps set the same one, the one run last wins.
 */
#include "game/objects/stamp_placement.h"

#include <cstring>

#include "game/bosses/boss_placement.h"
#include "game/core/globals.h"
#include "game/enemies/pests/vultures.h"
#include "game/objects/level_structures.h"
#include "game/objects/machinery.h"
#include "game/objects/piece_params.h"
#include "game/objects/props.h"
#include "game/objects/stamps.h"
#include "game/objects/swinging_objects.h"
#include "game/objects/warp_zones.h"

namespace {
// The table's bounds are compared with the skill as numbers, so these values must keep rising with
// difficulty.
constexpr int8_t kNovice = 0, kBeginner = 1, kIntermediate = 2, kAdvanced = 3;

void SetFallLevel(const char* name) {
    // The name is stored with its length in the first byte and no closing zero: "Dungeon" becomes
    // 7 and its seven letters. The buffer must hold one byte more than the name, which is 13 for
    // "Cave Dungeon", the longest used here. A shorter name leaves old bytes behind it, so the
    // length decides where it ends.
    const size_t length = strlen(name);
    levelEXTRA.fallLevel[0] = uint8_t(length);
    memcpy(levelEXTRA.fallLevel + 1, name, length);
}

// The cell shifted by the offset stamps above it.
Rect Shifted(const StampCell& c) {
    // The shift is made on a copy, so the stamp's own rectangle stays as it was. The vulture
    // limits take their edges from this copy: if the offset moves the cell 16 pixels right, the
    // left and right limits move by 16 too.
    Rect r = c.rect;
    CheckOffsetStamp(c.index, -1, &r);
    return r;
}

// Three rows share this function and differ in the skill they need: pieces 263 and 264 work from
// skill 0, 519 and 520 from 2, and 775 and 776 from 3.
void Vulture(const StampCell& c, PlacementRun&) { PlaceVulture(c.rect, c.index, c.piece); }
// The piece is not passed on, so 1024, 1280 and 1536 place the same spikes and differ only in
// their lowest skill, which is 1, 2 and 3.
void Spikes(const StampCell& c, PlacementRun&) { PlaceSpikes(c.rect, c.index); }

// Each row gives the first and last piece, the lowest and highest skill, and the function to run;
// both ranges include their ends. The rows are not sorted by piece, and their ranges do not
// overlap. Keep it so when adding one, because the search stops at the first match and a later row
// for the same piece and skill would not be reached. The functions capture nothing: what must
// carry over from stamp to stamp goes through the PlacementRun, as the trophy index does, or
// through globals.
const StampPlacement kStampPlacements[] = {
    {10, 10, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun& run) { PlaceTrophy(c.index, run.trophyIndex); }},
    {263, 264, kNovice, kAdvanced, Vulture},
    {519, 520, kIntermediate, kAdvanced, Vulture},
    {775, 776, kAdvanced, kAdvanced, Vulture},
    {1289, 1290, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceDragon(c.rect, c.piece); }},
    {1291, 1291, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { PlaceGargoyle(); }},
    {1292, 1292, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { PlaceBanshee(); }},
    {1293, 1293, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceBigBird(c.rect); }},
    {1295, 1295, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceTentacle(c.rect); }},
    {1024, 1024, kBeginner, kAdvanced, Spikes},
    {1280, 1280, kIntermediate, kAdvanced, Spikes},
    {1536, 1536, kAdvanced, kAdvanced, Spikes},
    {1035, 1035, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { levelEXTRA.mosquitoSwarms = 1; }},
    {1036, 1036, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { levelEXTRA.birdFlocks = 1; }},
    {1037, 1037, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { levelEXTRA.dayBirds = 1; }},
    {1298, 1298, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlaceLogGenerator(c.index, c.rect); }},
    {1299, 1299, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlaceBoulderGenerator(c.index, c.rect); }},
    {1551, 1551, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { levelEXTRA.ambientSounds = 1; }},
    {1552, 1552, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { levelEXTRA.echoHall = 1; }},
    {1554, 1554, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { levelEXTRA.echoCave = 1; }},
    {1800, 1800, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { AddWarpStamp(&warpRectLEFT, c.rect, -1); }},
    {1801, 1801, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { AddWarpStamp(&warpRectRIGHT, c.rect, 1); }},
    {2304, 2309, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlaceLift(c.rect, c.index, c.piece); }},
    {2560, 2565, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlaceLift(c.rect, c.index, c.piece); }},
    {2566, 2566, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { levelEXTRA.swarmZone.left = c.rect.left; }},
    {2567, 2567, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { levelEXTRA.swarmZone.right = c.rect.right; }},
    {2572, 2572, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { SetFallLevel("Trouble 3"); }},
    {2573, 2573, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { SetFallLevel("Dungeon"); }},
    {2574, 2574, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { SetFallLevel("Kitchen"); }},
    {2575, 2575, kNovice, kAdvanced, [](const StampCell&, PlacementRun&) { SetFallLevel("Cave Dungeon"); }},
    {2821, 2821, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { vultMaxLeft = Shifted(c).left; }},
    {2822, 2822, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { vultMaxRight = Shifted(c).right; }},
    {2823, 2823, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { vultMaxBottom = Shifted(c).bottom; }},
    {2826, 2831, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlaceSlidingPlatform(c.rect, c.index, c.piece); }},
    {3328, 3331, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlaceSwingRope(c.rect, c.index, c.piece); }},
    {3332, 3332, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceChains(c.index, c.rect); }},
    {3333, 3333, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceGears(c.index, c.rect); }},
    {3588, 3588, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlaceCogwheel(c.rect, c.index); }},
    {3334, 3334, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceClock(c.index); }},
    {3584, 3584, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceFlag(c.rect, c.index); }},
    {3585, 3585, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceCloud(c.rect); }},
    {3587, 3587, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceSwingBlade(c.rect, c.index); }},
    {3590, 3590, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlaceRockLift(c.rect, c.index); }},
    {3593, 3593, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { CheckLaserTimerTags(c.index); }},
    {8614, 8614, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceWizard(c.rect, c.index); }},
    {10051, 10052, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlacePounder(c.index, c.rect, c.piece); }},
    {13358, 13358, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceChandelier(c.rect, c.index); }},
    {15243, 15243, kNovice, kAdvanced,
     [](const StampCell& c, PlacementRun&) { PlaceWitch(c.rect, c.index); }},
    {19125, 19125, kNovice, kAdvanced, [](const StampCell& c, PlacementRun&) { PlaceHalvekFigure(c.rect); }},
};
}  // namespace

const StampPlacement* FindStampPlacement(uint16_t piece, int8_t skill) {
    // Piece 1280 finds its spikes row at skill 2 but gives null at skill 1, just as a piece
    // without a row does, so callers must test the result. A skill below 0 or above 3 matches
    // nothing. The pointer leads into the constant table, so it stays valid and must not be freed.
    for (const StampPlacement& row : kStampPlacements) {
        if (piece >= row.first && piece <= row.last && skill >= row.minSkill && skill <= row.maxSkill)
            return &row;
    }
    return nullptr;
}

// The span is a view of the table itself, not a copy, and gives the rows in table order for every
// skill.
std::span<const StampPlacement> StampPlacements() { return kStampPlacements; }
