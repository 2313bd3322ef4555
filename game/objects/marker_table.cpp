/*
 * Turns the marker number in a level cell into the object it stands for. ActivateMarker walks
 * kMarkers for the first row whose number and skill tier match, and calls that row's activator
 * with the cell and the marker as found. The small functions above the table adapt the various
 * makers to one signature or add a condition. An object that takes over a marker keeps its cell
 * and piece and erases it from layer 8, so that it is not made twice. Rat and snake holes keep
 * their markers here and are paced by the shared pestHoleDelay instead.
 */
#include "game/objects/marker_table.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/bosses/warthog.h"
#include "game/core/camera.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_activation.h"
#include "game/enemies/guards.h"
#include "game/enemies/henchman_activation.h"
#include "game/enemies/pests/pest_spawners.h"
#include "game/enemies/pests/pest_activation.h"
#include "game/herofile/hero_file.h"
#include "game/objects/marked_roles.h"
#include "game/objects/moths.h"
#include "game/objects/item_activation.h"
#include "game/objects/prop_activation.h"
#include "game/objects/props.h"
#include "game/objects/stamps.h"

namespace {
constexpr int16_t kCell = 32;
// Passed for pests that come out of a hole, which no generator owns.
constexpr int8_t kNoGenerator = -1;
constexpr int16_t kTierStep = 256;
constexpr int16_t kElixirKind = 18;
// Markers count up from these, and the difference is the kind: 8612 is armor 2, 3597 is camera pin
// 2.
constexpr uint16_t kFirstArmor = 8610, kFirstCameraPin = 3595;

using Activator = void (*)(const Rect& rect, int32_t cell, uint16_t piece);

// One row of the table: a marker number, whether it has skill tiers, and what makes its object.
struct MarkerKind {
    uint16_t base;
    bool tiered;  // base + 256 and base + 512 act on the higher skills
    // Receives the marker found in the level, not the base, so a rat from 513 is recorded as 513.
    Activator activate;
};

// A hole releases at most one pest a hole delay, one chance in 100 a step.
bool HoleReleases() { return levelEXTRA.pestHoleDelay == 0 && RandomOf(100) == 0; }

// The row of cells just above the view, and just below it.
bool JustAboveView(const Rect& r) {
    // The range covers 32 values, so one row of a 32-pixel grid fits it. With the view's top at
    // 650, bottoms from 618 to 649 match, which is the row ending at 640.
    const int16_t viewTop = mainLEVEL.viewRect.top;
    return r.bottom >= viewTop - kCell && r.bottom < viewTop;
}
bool JustBelowView(const Rect& r) {
    const int16_t viewBottom = mainLEVEL.viewRect.bottom;
    return r.top > viewBottom && r.top <= viewBottom + kCell;
}

void RatHole(const Rect& r, int32_t, uint16_t) {
    // The random draw comes before the view test, so a hole far from the view also uses one up
    // whenever the delay is 0.
    if (!HoleReleases() || !JustAboveView(r)) return;
    NewRat(CentreH(r), CentreV(r), kNoGenerator, 0, 2);
    // The delay is shared by rat and snake holes: a release from one silences the others for two
    // seconds.
    levelEXTRA.pestHoleDelay = GameSecs(2.0f);
}

// Snakes come from the side the view moves toward, and from above while it
// stands.
void SnakeHole(const Rect& r, int32_t, uint16_t) {
    if (!HoleReleases()) return;
    // The two directions exclude each other, so one call releases at most one snake.
    if (scrollDIR.v <= 0 && JustAboveView(r)) {
        NewSnake(CentreH(r), CentreV(r), kNoGenerator, 0);
        levelEXTRA.pestHoleDelay = GameSecs(2.0f);
    }
    if (scrollDIR.v == 1 && JustBelowView(r)) {
        NewSnake(CentreH(r), CentreV(r), kNoGenerator, 0);
        levelEXTRA.pestHoleDelay = GameSecs(2.0f);
    }
}

void ElixirGenerator(const Rect& r, int32_t cell, uint16_t piece) {
    Generator* generator = TakeGenerator();
    // With no free generator the marker is left in place, and the cell can be tried again.
    if (!generator) return;
    generator->active = 1;
    generator->bounds = r;
    generator->spawnH = int16_t(CentreH(r) + 8);
    generator->spawnV = CentreV(r);
    generator->kind = kElixirKind;
    generator->timer = 0;         // countdown
    // The origin goes into the generator's own fields, since RecordOrigin takes only sprites; the
    // marker is erased here for the same reason.
    generator->genLong3 = cell;   // originCell
    generator->genLong4 = piece;  // originPiece
    EraseMarker(cell);
}

void Armor(const Rect&, int32_t cell, uint16_t piece) {
    // On failure the marker stays. On success itemNum is the slot just filled, so it must be read
    // before another item is placed.
    if (!PlaceArmor(cell, int8_t(piece - kFirstArmor))) return;
    ItemVT& armor = ITEM[uint32_t(itemNum)];
    RecordOrigin(armor, cell, piece);
}

void Guard(const Rect& r, int32_t cell, uint16_t piece) { ActivateGuard(r, cell, piece, 0); }
void CrossbowGuard(const Rect& r, int32_t cell, uint16_t piece) { ActivateGuard(r, cell, piece, 1); }
void WhipHench(const Rect& r, int32_t cell, uint16_t) { ActivateWhipHench(r, cell); }
void CameraPin(const Rect& r, int32_t cell, uint16_t piece) {
    ActivateCameraPin(r, cell, piece, int8_t(piece - kFirstCameraPin));
}

void HalfFlame(const Rect& r, int32_t cell, uint16_t) { ActivateTorch(r, cell, 14, 1, -1, 1); }
void Flame(const Rect& r, int32_t cell, uint16_t piece) { ActivateTorch(r, cell, piece, 1, -1, 0); }
void Torch(const Rect& r, int32_t cell, uint16_t piece) { ActivateTorch(r, cell, piece, 0, -1, 0); }
void Bat(const Rect&, int32_t cell, uint16_t piece) { ActivateBat(cell, piece); }
void Rat(const Rect& r, int32_t cell, uint16_t piece) { ActivateRat(r, cell, piece, 2); }
void Bucket(const Rect&, int32_t cell, uint16_t) { ActivateBucket(cell); }
void Book(const Rect&, int32_t cell, uint16_t) { ActivateBook(cell); }
void PlantPod(const Rect&, int32_t cell, uint16_t piece) { ActivatePlantPod(cell, piece); }
void Stalactite(const Rect& r, int32_t cell, uint16_t piece) { ActivateStalactite(cell, r, piece); }
void MutantParachute(const Rect& r, int32_t cell, uint16_t) { ActivateMutantParachute(r, cell); }

// Moths circle a light 8 pixels above the centre of the cell, shifted by its
// offset stamps.
void Moths(const Rect& r, int32_t cell, uint16_t piece) {
    // The shift is made on a copy, because the cell's rectangle is const and belongs to the
    // caller.
    Rect shifted = r;
    CheckOffsetStamp(cell, -1, &shifted);
    ActivateMoths(cell, piece, CentreH(shifted), int16_t(CentreV(shifted) - 8));
}

// The sword and the crossbow lie in the rooms only once won; the sword
// always in the black knight's throne room.
void Sword(const Rect& r, int32_t cell, uint16_t piece) {
    // When the sword is withheld nothing is made and the marker is not touched, so a later
    // activation can still place it.
    if (heroFILE.gotSword || IsLevel("Black Knight's Throne Room")) ActivateMace(r, cell, piece);
}
void Crossbow(const Rect& r, int32_t cell, uint16_t piece) {
    if (heroFILE.gotCrossbow) ActivateCrossbow(r, cell, piece);
}

// The first acting row wins, so a number must not be claimed by two rows. Making 1031 tiered, for
// example, would take 1287 away from its own row on skill 2 and up, since 1031 comes first. A new
// tiered base needs its numbers 256 and 512 higher to be free as well.
constexpr MarkerKind kMarkers[] = {
    {1, false, ActivateItem},
    {2, false, ActivateItem},
    {3, false, ActivateItem},
    {4, false, ActivateItem},
    {5, false, ActivateItem},
    {6, false, ActivateItem},
    {7, false, ActivateItem},
    {8, false, ActivateItem},
    {11, false, ActivateMace},
    {12, false, ActivateMace},
    {13, false, ActivateMace},
    {14, false, HalfFlame},
    {15, false, Flame},
    {16, false, Torch},
    {256, true, Bat},
    {257, true, Rat},
    {258, true, ActivateSnake},
    {259, true, ActivateCrow},
    {260, true, ActivateMosquito},
    {261, true, ActivateSpider},
    {262, true, ActivateGrub},
    {265, true, Rat},
    {266, true, ActivateSnake},
    {267, true, ActivateMutant},
    {269, true, ActivateBroom},
    {270, true, Bucket},
    {271, true, Book},
    {272, true, PlantPod},
    {1025, true, Stalactite},
    {1026, true, Stalactite},
    {1027, true, ActivateEye},
    {1028, true, ActivateEye},
    {1029, true, ActivateEye},
    {1034, false, MutantParachute},
    {1038, false, Moths},
    {1294, false, ActivateEye},
    {1296, false, ActivateBottle},
    {1547, false, ActivateCrow},
    {3586, false, ActivateRowBoat},
    {8608, false, Sword},
    {8609, false, Crossbow},
    {9795, false, ActivateFireJet},
    {9796, false, ActivateFireJet},
    {268, true, Guard},
    {1030, true, CrossbowGuard},
    {1031, false, WhipHench},
    {1033, false, ActivateWarthog},
    {1287, false, ActivateShovHench},
    {1545, false, RatHole},
    {1546, false, SnakeHole},
    {3595, false, CameraPin},
    {3596, false, CameraPin},
    {3597, false, CameraPin},
    {8610, false, Armor},
    {8611, false, Armor},
    {8612, false, Armor},
    {8613, false, Armor},
    {13360, false, ElixirGenerator},
};

// The base's tier that the marker is, when that tier acts on the skill.
bool IsActingTier(const MarkerKind& kind, uint16_t marker, int8_t skill) {
    // The base acts on every skill. For the rat's base 257, marker 513 needs skill 2 and marker
    // 769 skill 3.
    if (marker == kind.base) return true;
    if (!kind.tiered) return false;
    if (marker == kind.base + kTierStep) return skill >= 2;
    if (marker == kind.base + 2 * kTierStep) return skill >= 3;
    return false;
}
}  // namespace

bool InLevel(int32_t cell) { return cell >= 0 && cell < mainLEVEL.NumPieces(); }

// Writes 0, which ActivateMarker takes as no marker; a cell outside the level is ignored.
void EraseMarker(int32_t cell) {
    if (InLevel(cell)) mainLEVEL.SetPiece(8, cell, 0);
}

// Call this once the object has its slot: it removes the marker, and the sprite then holds the
// only record of it. The piece is stored with its tier, so a marker written back acts on the same
// skills as before.
void RecordOrigin(SpriteVT& object, int32_t cell, uint16_t piece) {
    marked::OriginCell(object) = cell;
    marked::OriginPiece(object) = piece;
    EraseMarker(cell);
}

// Returns a shifted copy and leaves the cell's rectangle as it was.
Rect ShiftedByStamps(const Rect& cell, int32_t index) {
    Rect r = cell;
    CheckOffsetStamp(index, -1, &r);
    return r;
}

void ActivateMarker(const Rect& rect, int32_t cell, uint16_t marker) {
    if (marker == 0) return;
    const int8_t skill = heroFILE.SkillLevel();
    for (const MarkerKind& kind : kMarkers) {
        // A marker whose tier does not act on this skill falls through the table and stays in the
        // level without an object.
        if (!IsActingTier(kind, marker, skill)) continue;
        kind.activate(rect, cell, marker);
        return;
    }
}

// Lists the tier numbers whatever the current skill is: base 257 adds 257, 513 and 769, while an
// untiered row adds only its base.
std::vector<uint16_t> ActingMarkers() {
    std::vector<uint16_t> markers;
    for (const MarkerKind& kind : kMarkers) {
        markers.push_back(kind.base);
        if (kind.tiered) {
            markers.push_back(uint16_t(kind.base + kTierStep));
            markers.push_back(uint16_t(kind.base + 2 * kTierStep));
        }
    }
    return markers;
}
