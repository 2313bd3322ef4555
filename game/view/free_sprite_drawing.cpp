#include "game/view/free_sprite_drawing.h"

#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/sprites/level_view.h"
#include "game/core/free_sprite.h"
#include "game/core/game_screen.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/objects/swing_alignment.h"
#include "game/screens/preferences.h"
#include "game/view/free_rect.h"
#include "game/view/quad_rasterisers.h"
#include "game/view/shadow_mode.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"

PixMapHandle scalePMAP;
char* scaleBASE;
uint32_t scaleROWB;

namespace {

constexpr int16_t kSwingAction = 175;      // swingFRAME: the hero on a rope or the chandelier
constexpr int16_t kBladeHangAction = 222;  // bladehangFRAME: the hero on the swinging blade

// On a frame between game steps: turns the current quad half of its last
// turn further, when that turn was more than a degree, and hangs the hero
// on it at that angle. True when the quad was turned.
bool AdvanceAngle(FreeSprite* sprite) {
    float turn = sprite->Angle() - sprite->PrevAngle();
    if (turn < -128) turn += 360;
    if (turn > 128) turn -= 360;
    if (turn <= 1 && turn >= -1) return false;
    float angle = turn / 2 + sprite->rect.angle;
    if (angle >= 360) angle -= 360;
    if (angle < 0) angle += 360;
    RotateFreeRect(&sprite->rect, angle);
    if (sprite == &swingBLADE && HERO.base.action == kBladeHangAction) {
        AlignHeroToBlade(sprite);
        HERO.SetDrawRect();
    }
    if (HERO.base.action == kSwingAction && HeroSwing() == sprite) {
        AlignHeroToSwing(sprite);
        HERO.SetDrawRect();
    }
    return true;
}

// Draws the quad at twice its size over a doubled copy of the background
// under it, then reduces the result back into the build pixel map within
// the clip: the platform copy's reduction smooths the quad's edges.
void DrawSmoothed(FreeSprite* sprite, const Rect& bounds, const Rect& clip) {
    FreeRect doubled = sprite->drawRect;
    doubled.scale *= 2;
    RotateFreeRect(&doubled, sprite->rect.angle);
    const Rect origin = doubled.GetDrawVertexBounds();
    OffsetFreeRect(&doubled, int16_t(-origin.left), int16_t(-origin.top));
    const Rect scratch{0, 0, int16_t(2 * (bounds.bottom - bounds.top)), int16_t(2 * (bounds.right - bounds.left))};
    CopyBits(buildPMAP, backPMAP, &bounds, &scratch, srcCopy, nullptr);
    TextureFreeRect(scaleBASE, scaleROWB, &doubled, &viewRECT, 1, nullptr);
    // Only the part within the clip goes back: the scratch's matching part
    // reduced into it picks the same pixels as the whole reduced through a
    // clip region would.
    Rect shown;
    if (!SectRect(&bounds, &clip, &shown)) return;
    const Rect part{int16_t(2 * (shown.top - bounds.top)), int16_t(2 * (shown.left - bounds.left)),
                    int16_t(2 * (shown.bottom - bounds.top)), int16_t(2 * (shown.right - bounds.left))};
    CopyBits(backPMAP, buildPMAP, &part, &shown, srcCopy, nullptr);
}

// The quad turned ahead for a frame between game steps; Done puts back its
// angle and the hero's rectangle once the frame has used them.
class TurnedAhead {
public:
    explicit TurnedAhead(FreeSprite* sprite)
        : sprite(sprite), quadAngle(sprite->rect.angle), heroRect(HERO.base.rect),
          advanced(!fpsInterpolate && AdvanceAngle(sprite)) {}
    void Done() const {
        if (!advanced) return;
        // The vertices keep the advanced turn until the next step turns the
        // quad; the hero keeps the place he was drawn at for this frame.
        sprite->rect.angle = quadAngle;
        HERO.base.rect = heroRect;
    }

private:
    FreeSprite* sprite;
    float quadAngle;
    Rect heroRect;
    bool advanced;
};

}  // namespace

void AdvanceUndrawnFreeSprites() {
    for (FreeSprite* sprite : {&CATAPULT, &CHAND, &swingBLADE, &cataBOWL, &freeCHOP})
        if (sprite->active) TurnedAhead(sprite).Done();
    for (uint32_t i = ROPE.Size(); i-- > 0;)
        if (ROPE[i].active) TurnedAhead(&ROPE[i]).Done();
}

void DrawFreeSprite(FreeSprite* sprite, uint8_t clearPending) {
    if (shadowMode && !PREFS.spriteShadows) return;
    const TurnedAhead turned(sprite);

    sprite->SetDrawRect();
    if (fpsInterpolate) {
        OffsetFreeRect(&sprite->drawRect, int16_t(-sprite->moveDelta.h / 2), int16_t(-sprite->moveDelta.v / 2));
    }
    const Rect clip = sprite->clipPtr ? *sprite->clipPtr : viewRECT;
    const Rect bounds = sprite->drawRect.GetDrawVertexBounds();
    if (RectsOverlap(bounds, viewRECT)) {
        scalePMAP = backPMAP;
        scaleBASE = static_cast<char*>(GetPixBaseAddr(backPMAP));
        scaleROWB = backPMAP && *backPMAP ? PixMapStride(*backPMAP) : 0;
        auto* build = static_cast<char*>(buildBASE);
        if (shadowMode) {
            // The shadow keeps the interpolated place, so the catapult's
            // shadow and picture use the same offset.
            Rect saved;
            OffsetFreeRect(&sprite->drawRect, shadOffsH, shadOffsV);
            ShadowFreeRect(build, uint32_t(buildROWB), &sprite->drawRect, &clip, 1, &saved);
            OffsetFreeRect(&sprite->drawRect, int16_t(-shadOffsH), int16_t(-shadOffsV));
        } else if (!PREFS.smoothScaling) {
            TextureFreeRect(build, uint32_t(buildROWB), &sprite->drawRect, &clip, 1, nullptr);
        } else {
            DrawSmoothed(sprite, bounds, clip);
        }
    }
    turned.Done();
    if (clearPending && fpsInterpolate && !shadowMode) sprite->moveDelta = Point{};
}
