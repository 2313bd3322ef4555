/*
 * Fits the sprites of a room's structures to the cells their stamps stand in. Each function
 * obtains a pool slot, sizes the sprite's rectangle from its current frame and sets the state it
 * starts in. PlaceLift and PlaceSlidingPlatform leave the slot to another call and read the shared
 * liftNum afterwards, so they check its range before using it. Where a switch channel is found
 * beside the stamp, the sliding platform and the rock lift start held on that channel.
 */
#include "game/objects/level_structures.h"

#include "engine/math/geometry.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/lifts.h"
#include "game/objects/effect_roles.h"
#include "game/objects/sliding_platform.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kFigureRise = 8;
// Speeds here are in 1/256 pixel: 128 is half a pixel a step, and the starting speed of 16 is a
// sixteenth.
constexpr int32_t kFigureSwingLimit = 128;  // its bobbing speed bound, 24.8
constexpr int32_t kFigureSpeedV = 16;

int16_t LargePlatformWidth() {
    // Without frames for the platform the width is 0, and the span in PlaceLift shrinks to the
    // cell's edge.
    const Frame* large = frameLIST[action::platform] ? &frameLIST[action::platform][1] : nullptr;
    return large ? large->Width() : 0;
}

// The switch channel above the cell, else below it.
int8_t ChannelNear(int32_t cell) {
    // Channel 0 means no switch, so the stamp below counts only when the one above gives none.
    const int8_t channel = CheckSwitchActionStamp(cell, -1);
    return channel ? channel : CheckSwitchActionStamp(cell, 1);
}
}  // namespace

void PlaceLift(const Rect& cell, int32_t index, uint16_t piece) {
    NewLift(index, CentreH(cell), cell.top, int16_t(piece));
    if (liftNum < 0 || liftNum >= int8_t(LIFT.Size())) return;
    SpriteVT& lift = LIFT[uint32_t(liftNum)];
    Rect r = cell;
    CheckOffsetStamp(index, -1, &r);
    Rect& main = lift.base.rect;
    const int16_t span = LargePlatformWidth();
    // Facing -1 lays the span leftward from the right edge and facing 1 rightward from the left
    // edge; facing 0 keeps the rectangle NewLift gave.
    if (lift.facing == -1) {
        main.right = r.right;
        main.left = int16_t(r.right - span);
    } else if (lift.facing == 1) {
        main.left = r.left;
        main.right = int16_t(r.left + span);
    }
    if (lift.facing != 0) {
        const Frame* frame = lift.base.CurrentFrame();
        const int16_t width = frame ? frame->Width() : 0, height = frame ? frame->Height() : 0;
        // The new left must be set before right, which is measured from it. With a span of 320 to
        // 416 and a frame 64 wide, left becomes 320 + 48 - 32 = 336 and right 400.
        main.left = int16_t(main.left + (main.right - main.left) / 2 - width / 2);
        main.right = int16_t(main.left + width);
        main.top = int16_t(main.top + (main.bottom - main.top) / 2 - height / 2);
        main.bottom = int16_t(main.top + height);
    }
    SetSpriteReal(&lift, 0);
}

void PlaceSlidingPlatform(const Rect& cell, int32_t index, uint16_t piece) {
    const int8_t channel = ChannelNear(index);
    const int16_t side = piece == 2827 || piece == 2830 ? -2 : piece == 2828 || piece == 2831 ? 2 : 0;
    SlidePlatform(index, cell, 1, piece <= 2828 ? 1 : 0, side);
    // Without a channel the platform stays as SlidePlatform started it.
    if (liftNum < 0 || liftNum >= int8_t(LIFT.Size()) || channel == 0) return;
    SpriteVT& lift = LIFT[uint32_t(liftNum)];
    lift::Channel(lift) = channel;
    lift.animDir = 0;
    lift::Held(lift) = 1;
}

void PlaceRockLift(const Rect& cell, int32_t index) {
    SpriteVT* lift = TakeEffectSlot(LIFT, liftNum, action::rocklift);
    if (!lift) return;
    const Frame* frame = lift->base.CurrentFrame();
    const int16_t width = frame ? frame->Width() : 0, height = frame ? frame->Height() : 0;
    Rect& main = lift->base.rect;
    main.left = int16_t(CentreH(cell) - width / 2);
    main.right = int16_t(main.left + width);
    main.bottom = cell.bottom;
    main.top = int16_t(main.bottom - height);
    CheckOffsetStamp(index, -1, &main);
    // The clip rectangle is taken after the offset stamps but before the drop below. A lift 64
    // high on a cell bottom of 640 is clipped to 576 to 640 and, when held, waits at 640 to 704.
    lift->clipRect = main;
    lift->Activate();
    const int8_t channel = ChannelNear(index);
    if (channel) {
        OffsetRect(&main, 0, height);
        lift::Channel(*lift) = channel;
        lift->animDir = 0;
        lift::Held(*lift) = 1;
    }
}

void PlaceHalvekFigure(const Rect& cell) {
    SpriteVT* figure = TakeEffectSlot(BOSSPOW, bossPowNum, action::shipside);
    if (!figure) return;
    const Frame* frame = figure->base.CurrentFrame();
    const int16_t width = frame ? frame->Width() : 0, height = frame ? frame->Height() : 0;
    figure->base.rect =
        Rect{int16_t(cell.bottom - height), int16_t(cell.right - width), cell.bottom, cell.right};
    // The rise comes before posH and posV are taken, so that the fixed-point centre includes it.
    OffsetSprite_VT(*figure, 0, -kFigureRise);
    figure->Activate();
    figure->base.sheet = halvekPMAP;
    figure->base.mask = halvekPMAP ? GetPixMapAlpha(halvekPMAP) : nullptr;
    effect::Delay(*figure) = 1;
    effect::SwingLimit(*figure) = kFigureSwingLimit;
    figure->speedV = kFigureSpeedV;
    // The position is the centre in 24.8 fixed point: pixel 200 is stored as 51200.
    figure->posH = int32_t(CentreH(figure->base.rect)) * 256;
    figure->posV = int32_t(CentreV(figure->base.rect)) * 256;
    effect::Bounce(*figure) = 0;
}
