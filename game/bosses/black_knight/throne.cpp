/*
 * Sets up the throne on the shared free sprite CHAND, and leaves that sprite untouched if it is
 * already active.
 */
#include "game/bosses/black_knight/throne.h"

#include "game/bosses/boss_pixmap.h"
#include "game/core/action_numbers.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/objects/stamps.h"
#include "game/objects/swinging_objects.h"

namespace {
constexpr float kUpright = 90;
constexpr int16_t kClipBelow = 32;
}  // namespace

void PlaceThrone(const Rect& cell, int32_t index) {
    if (CHAND.active) return;
    CHAND.Reset();
    Rect r = cell;
    // Works on a copy: the stamp's offset shifts where the throne stands, while the clip below is
    // still measured from the unshifted cell.
    CheckOffsetStamp(index, -1, &r);
    BuildQuad(CHAND, action::bkthrone, 0);
    MoveFreeRectTo(&CHAND.rect, int16_t(r.left + 16), int16_t(r.bottom - 4));
    // Without a sheet the throne is still placed and made active, only with no new texture.
    if (PixMapHandle sheet = BossPixmap("Objects/Black Knight's Throne", nullptr))
        CHAND.rect.texturePixmap(sheet);
    CHAND.StartAngle(kUpright);
    CHAND.value1 = action::bkthrone;  // action
    CHAND.flag5 = 1;                  // swingDirection
    CHAND.visible = CHAND.active = 1;
    CHAND.flag10 = 0;  // hit
    CHAND.flag6 = 0;   // shakeCount
    CHAND.angleSpeed = 0;
    CHAND.state = 0;
    CHAND.flag2 = 0;  // shakeDX
    CHAND.flag3 = 0;  // dropSpeed
    CHAND.rect.scale = 0x10000;
    CHAND.clip = mainLEVEL.levelRect;
    // Must follow the copy of the level's rectangle, which would overwrite it. A cell ending at
    // 400 clips at 432.
    CHAND.clip.bottom = int16_t(cell.bottom + kClipBelow);
    CHAND.SetClip(nullptr);
}
