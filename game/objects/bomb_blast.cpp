#include "game/objects/bomb_blast.h"

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_classes.h"
#include "game/objects/explosion.h"

void ExplodeBomb(SpriteVT* bomb, uint8_t count, uint16_t* lookup) {
    PlayLevelSound_RU3(&bombSND, uint32_t(bomb->count0), &bomb->base.rect, 255, 60);  // count0: soundChannel
    const Rect old = bomb->base.rect;
    bomb->base.prevAction = bomb->base.action;
    bomb->base.SetFrame(frameLIST[action::bombexpl]);
    bomb->base.action = action::bombexpl;
    bomb->base.step = 0;
    bomb->timer = 0;
    bomb->DisableParts();
    StandOnFrame(*bomb, int16_t(old.left + (old.right - old.left) / 2), old.bottom);
    bomb->animDir = 1;
    bomb->byteP = 0;  // byteP: ready
    bomb->lookup = lookup;
    bomb->SpriteBaseVT::Activate();
    bomb->shortG = count;  // shortG: count
    DoExplosion(bomb, -1, 0, 1, lookup);
    DoExplosion(bomb, 0, -1, 1, lookup);
    DoExplosion(bomb, 1, 0, 1, lookup);
}
