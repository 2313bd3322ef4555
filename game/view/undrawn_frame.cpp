/*
 * Carries out the steps of a frame that change state, in a fixed order and with no blits of its
 * own.
 */
#include "game/view/undrawn_frame.h"

#include "engine/core/call_trace.h"
#include "engine/sprites/sprite_class.h"
#include "game/view/boss_drawers.h"
#include "game/view/enemy_drawers.h"
#include "game/view/free_sprite_drawing.h"
#include "game/view/spark_drawing.h"
#include "game/view/trap_drawers.h"

void UpdateUndrawnFrame() {
    TraceCall("UpdateUndrawnFrame");
    // Goes first, since StepPouringStreams measures each stream from its drawRect.
    for (SpriteClass* sprite = firstSPRITE; sprite; sprite = sprite->nextSprite)
        if (sprite->base.on) sprite->SetDrawRect();
    StepPouringStreams();
    PlacePupils();
    PlaceBossAndDoorRects();
    CullSparks();
    AdvanceUndrawnFreeSprites();
}
