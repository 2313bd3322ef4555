#include "game/levels/exit_areas.h"

#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kSearchSlack = 8;    // the look left may pass the search rectangle by this much
constexpr int16_t kProbeOffset = 16;   // from the area's corner to the first probe's centre
constexpr int16_t kProbeSpacingH = 24;
constexpr int16_t kProbeSpacingV = 32;
// A closed barrier's lower pieces.
constexpr uint16_t kBarrierPieces[] = {rule_piece::kBarrierMiddle, rule_piece::kBarrierBottom};

using AreaTest = bool (*)(const Level*, int16_t, int16_t);

bool IsExit(const Level* level, int16_t h, int16_t v) { return ExitPixel_(level, h, v) != 0; }
bool IsDoor(const Level* level, int16_t h, int16_t v) { return DoorPixel_(level, h, v) != 0; }

// Every walk stops at the level's edges: past them the masks repeat the
// edge pixel, so an area touching an edge would otherwise never end.
bool FindArea(const Level* level, AreaTest inArea, int16_t& h, int16_t& v, const Rect* search, Rect* area) {
    const Rect& bounds = level->levelRect;
    const int32_t giveUp = search ? search->left - kSearchSlack : bounds.left;
    int32_t x = h;
    while (!inArea(level, int16_t(x), v)) {
        x--;
        if (x < giveUp || x < bounds.left) {
            h = int16_t(x);
            return false;
        }
    }
    while (x > bounds.left && inArea(level, int16_t(x - 1), v)) x--;
    int32_t y = v;
    while (y > bounds.top && inArea(level, int16_t(x), int16_t(y - 1))) y--;
    int32_t right = x;
    while (right < bounds.right && inArea(level, int16_t(right), int16_t(y))) right++;
    int32_t bottom = y;
    while (bottom < bounds.bottom && inArea(level, int16_t(x), int16_t(bottom))) bottom++;
    h = int16_t(x);
    v = int16_t(y);
    if (area) *area = Rect{v, h, int16_t(bottom), int16_t(right)};
    return true;
}

// The cell under the point clamped into the level, as a 32-bit index.
int32_t CellAt(int16_t h, int16_t v) {
    const Rect& bounds = mainLEVEL.levelRect;
    const int32_t x = h < bounds.left ? bounds.left : h >= bounds.right ? bounds.right - 1 : h;
    const int32_t y = v < bounds.top ? bounds.top : v >= bounds.bottom ? bounds.bottom - 1 : v;
    return y / mainLEVEL.pieceHeight * mainLEVEL.sizeX + x / mainLEVEL.pieceWidth;
}

uint16_t StampAt(int16_t h, int16_t v) { return mainLEVEL.GetPiece(8, CellAt(h, v)); }

// The first of the nine probes around (h, v), row by row, whose stamp
// `accept` takes; 0 for none.
template <class Accept>
uint16_t ProbeStamps(int16_t h, int16_t v, Accept accept) {
    for (int16_t row = 0; row < 3; row++) {
        for (int16_t column = -1; column <= 1; column++) {
            const uint16_t stamp = StampAt(int16_t(h + column * kProbeSpacingH), int16_t(v + row * kProbeSpacingV));
            if (accept(stamp)) return stamp;
        }
    }
    return 0;
}

// A door link leads somewhere when its door exit exists and is named; a
// link past the level's list of door exits leads nowhere.
bool IsNamedDoorLink(uint16_t stamp) {
    if (stamp < kFirstDoorLink || stamp > kLastDoorLink) return false;
    return DoorExitName(stamp - kFirstDoorLink)[0] != 0;
}

void StepToProbes(int16_t& h, int16_t& v) {
    h = int16_t(h + kProbeOffset);
    v = int16_t(v + kProbeOffset);
}
}  // namespace

namespace {
ConstStringPtr ExitName(const Array<Name31>& names, int32_t n) {
    static const Str31 kNone{};
    return n >= 0 && uint32_t(n) < names.Size() ? static_cast<ConstStringPtr>(names[uint32_t(n)]) : kNone;
}
}  // namespace

ConstStringPtr SideExitName(int32_t n) { return ExitName(mainLEVEL.sideExit, n); }
ConstStringPtr DoorExitName(int32_t n) { return ExitName(mainLEVEL.doorExit, n); }

bool FindExitPixels_(const Level* level, int16_t& h, int16_t& v, const Rect* search, Rect* area) {
    return FindArea(level, IsExit, h, v, search, area);
}

bool FindDoorPixels_(const Level* level, int16_t& h, int16_t& v, const Rect* search, Rect* area) {
    return FindArea(level, IsDoor, h, v, search, area);
}

bool FindExitPixels(int16_t& h, int16_t& v, const Rect* search, Rect* area) {
    return FindExitPixels_(&mainLEVEL, h, v, search, area);
}

bool FindDoorPixels(int16_t& h, int16_t& v, const Rect* search, Rect* area) {
    return FindDoorPixels_(&mainLEVEL, h, v, search, area);
}

int32_t GetDoorStartPiece(int16_t& h, int16_t& v, const Rect* search) {
    return FindExitPixels(h, v, search, nullptr) ? CellAt(h, v) : -1;
}

uint16_t GetDoorExitPiece(int16_t& h, int16_t& v, const Rect* search, Rect* area) {
    const int16_t startH = h, startV = v;
    if (FindExitPixels(h, v, search, area)) {
        StepToProbes(h, v);
        if (const uint16_t link = ProbeStamps(h, v, IsNamedDoorLink)) return link;
    }
    h = startH;
    v = startV;
    if (FindDoorPixels(h, v, search, area)) {
        StepToProbes(h, v);
        return ProbeStamps(h, v, IsNamedDoorLink);
    }
    return 0;
}

uint16_t GetDoorLockPiece(int16_t& h, int16_t& v, const Rect* search) {
    if (!FindExitPixels(h, v, search, nullptr)) return 0;
    StepToProbes(h, v);
    return ProbeStamps(h, v, [](uint16_t stamp) { return stamp == kDoorLockStamp; });
}

void SetExitRect(Rect* exit, Rect* cell, uint8_t fitToFloor) {
    const auto h = int16_t(cell->left + (cell->right - cell->left) / 2);
    const auto v = int16_t(cell->top + (cell->bottom - cell->top) / 2);
    const int32_t index = CellAt(h, v);
    CheckOffsetStamp(index, -1, cell);

    const uint16_t layer4 = mainLEVEL.GetPiece(4, index);
    for (uint16_t barrier : kBarrierPieces)
        if (layer4 == barrier) fitToFloor = 0;

    if (EmptyRect(exit))
        *exit = *cell;
    else if (cell->top < exit->top)
        exit->top = cell->top;
    if (fitToFloor) AdjustRectToFloor_Water(exit, 0, kFloorMask);
}
