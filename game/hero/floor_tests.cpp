#include "game/hero/floor_tests.h"

#include "engine/sprites/sprite_class.h"
#include "game/core/globals.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/floor_fitting.h"

namespace {
constexpr uint8_t kFloorAbove = 139;
}  // namespace

bool CheckFloors(SpriteClass* sprite, int8_t dh, int8_t dv, uint8_t setLift) {
    const Point p = GetSpriteFloorPoint(sprite, 6);
    if (setLift) sprite->lift = nullptr;
    return WallPixel(&mainLEVEL, int16_t(p.h + dh), int16_t(p.v + dv)) > kFloorAbove;
}
