/*
 * Breaking a tombstone swaps a piece of the level for a sprite from the LIFT pool that can carry
 * the hero. The slot is taken before anything else, so without one the level and the hero stay as
 * they were. With one, the pieces, the crack, the shatter and the wobble time are all set up in
 * the same call.
 */
#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lifts.h"
#include "game/objects/breakables.h"
#include "game/objects/shatter.h"

namespace {

constexpr int8_t kGraveLayer = 3;
constexpr uint16_t kCrackedTombstone = 5344;

// The steps a cracked tombstone wobbles before it sinks, by skill.
int16_t WobbleSteps() {
    switch (heroFILE.SkillLevel()) {
        case 0: return GameSecs(2.5f);
        case 1: return GameSecs(2.0f);
        case 2: return GameSecs(1.5f);
        default: return GameSecs(1.0f);
    }
}

}  // namespace

void BreakTombstone(int32_t cell, uint8_t heroOnIt) {
    SpriteVT* lift = TakeEffectSlot(LIFT, liftNum, action::tombstone);
    if (!lift) return;
    const Rect r = mainLEVEL.GetPieceRect(cell);
    CentreWithParts(*lift, int16_t(r.left + 13), int16_t(r.top + 9));
    lift->Activate();
    lift::Solid(*lift) = 1;  // it carries what stands on it
    SetSpriteReal(lift, 0);
    // Cells are numbered row by row, so taking off sizeX gives the cell straight above: with 20
    // columns, cell 65 clears cell 45.
    SetUpdatePiece(kGraveLayer, cell - mainLEVEL.sizeX, 0);
    SetUpdatePiece(kGraveLayer, cell, kCrackedTombstone);
    PlayLevelSound_RU3(&crackingSND, NextChanRU3(), &lift->base.rect, 255, 60);
    DoShatter(&lift->realRect, action::stone, 4, 1, 0, 1);
    lift::Timer1(*lift) = WobbleSteps();
    // It sinks out of sight into the ground.
    Rect& clip = lift->clipRect;
    // The clip is taken from the rectangle before any movement, with 8 pixels spare on each side;
    // a bottom of 200 clips at 196.
    clip = lift->base.rect;
    clip.left = int16_t(clip.left - 8);
    clip.right = int16_t(clip.right + 8);
    clip.bottom = int16_t(clip.bottom - 4);
    if (heroOnIt) HERO.lift = lift;
}
