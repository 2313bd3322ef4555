#include "game/objects/marker_table.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/bosses/warthog.h"
#include "game/core/camera.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/guards.h"
#include "game/enemies/henchman_activation.h"
#include "game/enemies/pests/new_pests.h"
#include "game/herofile/hero_file.h"
#include "game/objects/props.h"

namespace {
constexpr int16_t kCell = 32;
constexpr int8_t kNoGenerator = -1;
constexpr int16_t kTierStep = 256;
constexpr int16_t kElixirKind = 18;
constexpr uint16_t kFirstArmor = 8610, kFirstCameraPin = 3595;

using Activator = void (*)(const Rect& rect, int32_t cell, uint16_t piece);

struct MarkerKind {
    uint16_t base;
    bool tiered;  // base + 256 and base + 512 act on the higher skills
    Activator activate;
};

// A hole releases at most one pest a hole delay, one chance in 100 a step.
bool HoleReleases() { return levelEXTRA.pestHoleDelay == 0 && RandomOf(100) == 0; }

// The row of cells just above the view, and just below it.
bool JustAboveView(const Rect& r) {
    const int16_t viewTop = mainLEVEL.viewRect.top;
    return r.bottom >= viewTop - kCell && r.bottom < viewTop;
}
bool JustBelowView(const Rect& r) {
    const int16_t viewBottom = mainLEVEL.viewRect.bottom;
    return r.top > viewBottom && r.top <= viewBottom + kCell;
}

void RatHole(const Rect& r, int32_t, uint16_t) {
    if (!HoleReleases() || !JustAboveView(r)) return;
    NewRat(CentreH(r), CentreV(r), kNoGenerator, 0, 2);
    levelEXTRA.pestHoleDelay = GameSecs(2.0f);
}

// Snakes come from the side the view moves toward, and from above while it
// stands.
void SnakeHole(const Rect& r, int32_t, uint16_t) {
    if (!HoleReleases()) return;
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
    if (!generator) return;
    generator->active = 1;
    generator->bounds = r;
    generator->spawnH = int16_t(CentreH(r) + 8);
    generator->spawnV = CentreV(r);
    generator->kind = kElixirKind;
    generator->timer = 0;      // countdown
    generator->genLong3 = cell;   // originCell
    generator->genLong4 = piece;  // originPiece
    EraseMarker(cell);
}

void Armor(const Rect&, int32_t cell, uint16_t piece) {
    if (!PlaceArmor(cell, int8_t(piece - kFirstArmor))) return;
    ItemVT& armor = ITEM[uint32_t(itemNum)];
    armor.long2 = cell;   // originCell
    armor.long3 = piece;  // originPiece
    EraseMarker(cell);
}

void Guard(const Rect& r, int32_t cell, uint16_t piece) { ActivateGuard(r, cell, piece, 0); }
void CrossbowGuard(const Rect& r, int32_t cell, uint16_t piece) { ActivateGuard(r, cell, piece, 1); }
void WhipHench(const Rect& r, int32_t cell, uint16_t) { ActivateWhipHench(r, cell); }
void CameraPin(const Rect& r, int32_t cell, uint16_t piece) {
    ActivateCameraPin(r, cell, piece, int8_t(piece - kFirstCameraPin));
}

constexpr MarkerKind kMarkers[] = {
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
    if (marker == kind.base) return true;
    if (!kind.tiered) return false;
    if (marker == kind.base + kTierStep) return skill >= 2;
    if (marker == kind.base + 2 * kTierStep) return skill >= 3;
    return false;
}
}  // namespace

void EraseMarker(int32_t cell) {
    if (cell >= 0 && cell < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(8, cell, 0);
}

void ActivateMarker(const Rect& rect, int32_t cell, uint16_t marker) {
    if (marker == 0) return;
    const int8_t skill = heroFILE.SkillLevel();
    for (const MarkerKind& kind : kMarkers) {
        if (!IsActingTier(kind, marker, skill)) continue;
        kind.activate(rect, cell, marker);
        return;
    }
}
