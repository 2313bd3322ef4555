/*
 * Turns a laser stamp into up to two beams. It searches layer 7 from the stamp for an emitter and
 * sets up a free LASER slot for each beam, which then waits for the firing sequence.
 */
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/laser_timer.h"
#include "game/objects/machinery.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr uint16_t kForwardLaser = 3591;
constexpr int8_t kLasersPerStamp = 2;

bool IsEmitter(uint16_t piece) {
    return piece == 140 || piece == 141 || piece == 908 || piece == 909 || piece == 911 || piece == 912;
}

// The lowest free laser: the laser pool fills from its first slot.
SpriteVT* TakeLaserSlot() {
    for (laserNum = 0; laserNum < int8_t(LASER.Size()); laserNum++) {
        if (!LASER[uint32_t(laserNum)].base.on) return &LASER[uint32_t(laserNum)];
    }
    laserNum = -1;
    return nullptr;
}
}  // namespace

void PlaceLaser(int32_t index, uint16_t piece, int8_t& count) {
    const int32_t step = piece == kForwardLaser ? 1 : -1;
    int32_t emitter = index;
    // The search follows cell numbers, so it runs on into the neighbouring row at a row's end.
    while (emitter >= 0 && emitter < mainLEVEL.NumPieces() && !IsEmitter(mainLEVEL.GetPiece(7, emitter)))
        emitter += step;
    if (emitter < 0 || emitter >= mainLEVEL.NumPieces()) return;
    int8_t placed = 0;
    for (int8_t pass = 0; pass < kLasersPerStamp; pass++) {
        SpriteVT* laser = TakeLaserSlot();
        if (!laser) continue;
        laser->Reset();
        trap::Cell(*laser) = emitter;
        trap::Count(*laser) = placed;
        // Action -1 with the slot switched on reserves the beam without showing it growing or
        // shrinking; Fire later sets the real action.
        laser->base.action = -1;
        // The beam points back toward the stamp: a forward search, step 1, gives facing -1.
        laser->facing = int8_t(-step);
        laser->base.on = 1;
        trap::Piece(*laser) = int16_t(mainLEVEL.GetPiece(7, emitter));
        placed++;
        count++;
        laserTIMER.laserCount++;
    }
}
