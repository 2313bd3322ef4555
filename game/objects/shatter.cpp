/*
 * Fills slots of the SPEC pool with pieces of an object's rectangle, one loop turn a piece. Each
 * turn picks a frame, measures it, places it at random within the object and hands it to
 * LaunchPiece, whose sideways speeds are zero or positive; DoShatter then turns them round for
 * pieces left of the middle. Frame, place, speed and flips come from RandomOf, so the order of
 * those calls shapes the result.
 */
#include "game/objects/shatter.h"

#include "engine/app/random.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/objects/effect_roles.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int8_t kStoneBrightness = 36;
constexpr int8_t kDarkBrightness = 16;

// The offset of a piece within the object along one axis: none when they
// are as long, else one draw (0 when the piece is the longer).
int16_t PieceOffset(int16_t objectLength, int16_t pieceLength) {
    if (objectLength == pieceLength) return 0;
    // Drawn before the sign is tested, so a piece longer than the object still uses up one random
    // number.
    const auto offset = int32_t(RandomOf(objectLength - pieceLength));
    return objectLength - pieceLength < 0 ? 0 : int16_t(offset);
}

void LaunchPiece(SpriteVT& s, int16_t action, bool small, uint8_t burst) {
    if (small) {
        s.speedH = 1 + int32_t(RandomOf(2));
        s.speedV = -int32_t(RandomOf(4));
    } else if (action == action::brick) {
        s.speedH = int32_t(RandomOf(8));
        s.speedV = -int32_t(RandomOf(12));
    } else if (burst) {
        s.speedH = int32_t(RandomOf(4));
        s.speedV = -int32_t(RandomOf(8));
    } else {
        // Two draws of nothing, so that a burst and a still fall draw alike.
        (void)RandomOf(1);
        (void)RandomOf(1);
        s.speedH = s.speedV = 0;
    }
}

}  // namespace

void DoShatter(Rect* objRect, int16_t action, int8_t n, uint8_t allSmall, uint8_t dark, uint8_t burst) {
    const int16_t objW = int16_t(objRect->right - objRect->left), objH = int16_t(objRect->bottom - objRect->top);
    const auto objCentreH = int16_t(objRect->left + objW / 2);
    for (int8_t i = 0; i < n; i++) {
        SpriteVT* s = TakeEffectSlot(SPEC, specNum, action);
        if (!s) break;  // nothing here frees a slot: the rest would find none either
        bool small = false;
        if (action == action::stone) small = allSmall || RandomOf(2) == 1;
        s->base.step = int8_t(RandomOf(4));
        // Centred on 0, 0 just to learn the size of the frame picked above; the offsets below need
        // that size before the real place is known.
        CentreOnFrame(*s, 0, 0);
        int16_t pieceW = int16_t(s->base.rect.right - s->base.rect.left);
        int16_t pieceH = int16_t(s->base.rect.bottom - s->base.rect.top);
        if (small) pieceW = int16_t(pieceW / 2), pieceH = int16_t(pieceH / 2);
        const int16_t hOff = PieceOffset(objW, pieceW);
        const int16_t vOff = PieceOffset(objH, pieceH);
        // An object from 100 to 164 with a 16-pixel piece and a draw of 20 gives 100 + 20 + 8 =
        // 128, left of the middle at 132, so the piece flies left.
        const auto centreH = int16_t(objRect->left + hOff + pieceW / 2);
        CentreOnFrame(*s, centreH, int16_t(objRect->top + vOff + pieceH / 2));
        s->SpriteBaseVT::Activate();
        LaunchPiece(*s, action, small, burst);
        if (centreH < objCentreH) s->speedH = -s->speedH;
        s->base.flipH = int16_t(RandomOf(2));
        s->base.flipV = int16_t(RandomOf(2));
        if (action == action::stone) {
            s->color.SetBright(kStoneBrightness);
            s->lookup = stoneTABLE;
        }
        // Comes after the stone brightness, so that dark stone ends at 16 and not 36.
        if (dark) s->color.SetBright(kDarkBrightness);
        if (small) {
            effect::Option(*s) = 1;  // a half-size piece
            Rect& r = s->base.rect;
            // A quarter off each side halves the rectangle about its centre: 32 wide loses 8 and 8
            // and keeps 16.
            InsetRect(&r, int16_t((r.right - r.left) / 4), int16_t((r.bottom - r.top) / 4));
        }
    }
}
