/*
 * Moves and draws the ending's ship as a group of sprites hung on the ship's align points.
 * PlaceEndShip comes first, as it starts the sprites' actions and sets the easing centre.
 * AnimateEndShip then moves that centre on every second step, lines up rigging and crew with the
 * ship again, and spawns and moves the splashes. DrawEndShip layers it all into buildPMAP, keeping
 * a copy of the sea in savePMAP for the hull and the splashes. It needs endVARS.seaRect, which
 * SetupEndWater sets.
 */
#include "game/screens/end_ship.h"

#include "engine/app/random.h"
#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/picture_rects.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_drawing.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/screens/end_vars.h"
#include "game/screens/end_water.h"
#include "game/screens/ship_roles.h"
#include "game/screens/status_drawing.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"

MomentumPoint shipSrcePoint;
Point shipDestPoint;

namespace {

enum : int16_t { kHalvekStance = 73, kEndShip = 74, kSails = 75, kHullSplash = 76, kShipRopes = 77, kStance = 234 };
// The ship's align points: the ropes' anchor, the splashes' source, the
// sails' anchor, the hero's and Halvek's places on deck.
enum : int16_t { kRopesPoint = 0, kSplashPoint = 1, kSailsPoint = 2, kHeroPoint = 6, kHalvekPoint = 7 };
// The crew's own align point, which is set on their places on deck.
constexpr int16_t kFeet = 6;
constexpr int16_t kBob = 8;
constexpr int16_t kWaterline = 426, kHullOffset = 12;
constexpr uint16_t kHullWaterAlpha = 20;
constexpr int kSplashesPerStep = 2;

SpriteVT& Ship() { return DOOR; }
SpriteVT& Sails() { return BOLT; }
SpriteVT& Ropes() { return WINCH; }

// Being on is not enough: these sprites are shared with other uses, so the action tells whether
// one is playing its part in the ending.
bool Showing(const SpriteVT& sprite, int16_t action) { return sprite.base.on && sprite.base.action == action; }

template <class Sprite>
void StartOn(Sprite& sprite, int16_t action, int8_t step) {
    sprite.Reset();
    StartAction(sprite, action, step);
}

// The crew and rigging lined up on the ship where it is now.
void AlignAboard() {
    SpriteVT& ship = Ship();
    AlignSprite(&Sails().base, 0, &ship.base, kSailsPoint);
    AlignSprite(&Ropes().base, 0, &ship.base, kRopesPoint);
    AlignSprite(&HERO.base, kFeet, &ship.base, kHeroPoint);
    AlignSprite(&HALVEK.base, kFeet, &ship.base, kHalvekPoint);
}

// The ship's rectangle centred on its easing centre, its parts moved with
// it, its hull mask toggled, and everything aboard lined up again; the
// sails then shrink at random, which makes them flutter when scaled in.
void MoveShip() {
    SpriteVT& ship = Ship();
    const Frame* frame = ship.base.CurrentFrame();
    if (!frame) return;
    const Point before = RectCentre(ship.base.rect);
    ship::CentreBefore(ship) = before;
    CentreOnFrame(ship, shipSrcePoint.pos.h, shipSrcePoint.pos.v);
    const Point after = RectCentre(ship.base.rect);
    // The parts take the same shift as the ship's rectangle: when its centre goes from row 100 to
    // 99, each part that is on moves up by 1.
    for (uint32_t i = 0; i < SpriteClass::kPartCount; i++)
        if (ship.parts[i].on)
            OffsetRect(&ship.parts[i].rect, int16_t(after.h - before.h), int16_t(after.v - before.v));
    ship::MaskToggle(ship) = int8_t(!ship::MaskToggle(ship));
    AlignAboard();
    constexpr uint32_t sailRand = 2;
    Rect& sails = Sails().base.rect;
    // Every edge draws its own random number, so width and height change independently. Top and
    // left add while right and bottom subtract, which moves all four inward.
    sails.top = int16_t(sails.top + RandomOf(sailRand));
    sails.left = int16_t(sails.left + RandomOf(sailRand));
    sails.right = int16_t(sails.right - RandomOf(sailRand));
    sails.bottom = int16_t(sails.bottom - RandomOf(sailRand));
}

// Every second step: at the target the bob turns and the target moves 8
// pixels the new way; else the centre eases one step toward it.
void BobShip() {
    SpriteVT& ship = Ship();
    int16_t& stepCounter = ship::StepCounter(ship);
    // Flips between 0 and 1; the ship moves only on the steps that bring it back to 0.
    stepCounter = int16_t(!stepCounter);
    if (stepCounter) return;
    if (shipSrcePoint.Aligned(shipDestPoint)) {
        // PlaceEndShip starts with animDir 1 and the target on the centre, so the first turn gives
        // -1 and a target 8 pixels higher. Once the centre is there, the next turn gives 1 and the
        // target returns to the starting row.
        ship.animDir = int8_t(-ship.animDir);
        shipDestPoint.v = int16_t(shipDestPoint.v + kBob * ship.animDir);
    } else {
        shipSrcePoint.Update(shipDestPoint);
    }
    // Called on a turning step too, when the centre has not changed: the hull mask still toggles
    // and the sails still flutter.
    MoveShip();
}

void SpawnSplash() {
    SpriteVT* splash = TakeEffectSlot(BOSSPOW, bossPowNum, kHullSplash);
    // With no slot to be had, this splash is simply left out.
    if (!splash) return;
    splash->scale = int32_t(0x8000 + RandomOf(32768));
    splash->base.turns = int16_t(RandomOf(4));
    splash->speedV = -int32_t(RandomOf(4));
    splash->speedH = -3;
    splash->color.SetBright(int8_t(40 + RandomOf(8)));
    splash->color.alpha = int8_t(16 + RandomOf(16));
    AlignSprite(&splash->base, 0, &Ship().base, kSplashPoint);
    // The scatter follows the alignment because it is relative to the splash point. Taking 8 off
    // dv lets a splash start above or below that point, while dh has no such shift.
    const auto dv = int16_t(int16_t(RandomOf(16)) - 8);
    const auto dh = int16_t(RandomOf(16));
    OffsetSprite(*splash, dh, dv);
    splash->Activate();
}

// A splash moves, falls back toward the water, fades every third step and
// ends when faded out, shrunk to nothing or wholly out of the view.
void AnimateSplash(SpriteVT& splash) {
    OffsetSprite(splash, int16_t(splash.speedH), int16_t(splash.speedV));
    // Negative is upward. A splash starting at -3 moves by -3, -2, -1, 0 and 1 on successive
    // steps, and then keeps falling by 1.
    if (splash.speedV < 1) splash.speedV++;
    // The order of the tests matters: alpha is lowered only when the counter is a multiple of 3. A
    // splash with alpha 16 is thus gone after 16 such steps, within 48 in all.
    if (++ship::StepCounter(splash) % 3 == 0 && --splash.color.alpha == 0) {
        splash.base.on = 0;
        return;
    }
    // Refitted before the tests below, which judge the rectangle it leaves.
    FitScaledCentred(splash);
    const Rect& r = splash.base.rect;
    Rect seen;
    if (r.right - r.left < 1 || r.bottom - r.top < 1 || !SectRect(&r, &mainRECT, &seen)) splash.base.on = 0;
}

// The destination is drawRect, not the rect that the animation moves, so it has to be up to date
// before drawing. A sprite without a current frame is skipped.
void DrawSpriteFrame(const SpriteVT& sprite, int32_t mode, const RGBAColor16* levels) {
    const Frame* frame = sprite.base.CurrentFrame();
    if (!frame) return;
    CopyScaleSpriteRGB(otherPMAP, buildPMAP, nullptr, &frame->rect, &sprite.base.drawRect, &mainRECT, mode, -1,
                       nullptr, levels, uint8_t(sprite.base.flipH != 0), 0, int8_t(sprite.base.turns), nullptr,
                       GetPixMapAlpha(otherPMAP), nullptr);
}

// The saved water over the hull's bottom, through the hull mask of the
// ship's bob, so that the hull sits in the water.
void DrawHullWater() {
    const SpriteVT& ship = Ship();
    const Rect& mask = hullMaskPICT[ship::MaskToggle(ship) ? 1 : 0];
    const Point centre = RectCentre(ship.base.drawRect);
    const auto h = int16_t(centre.h + kHullOffset);
    // The slot is an empty rectangle at a single point, so the mask is centred on row 426 however
    // the ship bobs; only its column follows the ship. The same rectangle is source and
    // destination, which puts the water back exactly where it was saved.
    const Rect hull = CentredInSlot(mask, Rect{kWaterline, h, kWaterline, h});
    CopySpriteRGB({.sprite = {.srcPmap = savePMAP, .dstPmap = buildPMAP, .maskPmap = otherPMAP, .srcRect = &hull,
                              .dstRect = &hull, .clipRect = &mainRECT, .maskRect = &mask},
                   .mode = 16,
                   .levels = QuickRGBA16(32, 32, 32, kHullWaterAlpha)});
}

}  // namespace

void PlaceEndShip() {
    SpriteVT& ship = Ship();
    if (!ship.base.on) {
        StartOn(ship, kEndShip, 0);
        if (const Frame* frame = ship.base.CurrentFrame()) ship.base.rect = frame->rect;
        // Brings the left edge to 16 and the top to -16 wherever the frame lies in its sheet: a
        // left of 100 is shifted by -84.
        OffsetRect(&ship.base.rect, int16_t(-ship.base.rect.left + 16), int16_t(-ship.base.rect.top - 16));
        ship.animDir = 1;
        ship.Activate();
        shipSrcePoint.Reset();
        // Taken only now that the rectangle is in place. The target starts out equal to it, so
        // BobShip begins with a turn.
        shipSrcePoint.pos = RectCentre(ship.base.rect);
        shipSrcePoint.stepV = 1;
        shipDestPoint = shipSrcePoint.pos;
    }
    if (!Sails().base.on) {
        StartOn(Sails(), kSails, 0);
        AlignSprite(&Sails().base, 0, &ship.base, kSailsPoint);
        Sails().Activate();
        ship.attached = &Sails();
    }
    // Ropes, hero and Halvek are started afresh on every call, even when the ship and its sails
    // were on already.
    StartOn(Ropes(), kShipRopes, 0);
    AlignSprite(&Ropes().base, 0, &ship.base, kRopesPoint);
    Ropes().Activate();

    StartOn(HERO, kStance, 2);
    AlignSprite(&HERO.base, kFeet, &ship.base, kHeroPoint);
    HERO.lookup = heroFILE.colorTable;
    HERO.Activate();

    StartOn(HALVEK, kHalvekStance, 0);
    AlignSprite(&HALVEK.base, kFeet, &ship.base, kHalvekPoint);
    hero::Visible(HALVEK) = 1;
    HALVEK.Activate();
}

void AnimateEndShip() {
    SpriteVT& ship = Ship();
    if (Showing(ship, kEndShip)) {
        BobShip();
        // After BobShip, so that this step's movement is included.
        for (SpriteBaseVT* aboard : {static_cast<SpriteBaseVT*>(&ship), static_cast<SpriteBaseVT*>(&Sails()),
                                     static_cast<SpriteBaseVT*>(&Ropes()), static_cast<SpriteBaseVT*>(&HERO),
                                     static_cast<SpriteBaseVT*>(&HALVEK)})
            CalculateMoveDelta(*aboard);
        for (int i = 0; i < kSplashesPerStep; i++) SpawnSplash();
    }
    // Outside the test for the ship, so splashes already spawned run to their end without it.
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++)
        if (Showing(BOSSPOW[i], kHullSplash)) AnimateSplash(BOSSPOW[i]);
}

void DrawEndShip() {
    const EndVars& e = endVARS;
    // Has to come before the first sprite: the hull water and the splashes take the sea from this
    // copy, without ship or crew in it.
    CopyBits(buildPMAP, savePMAP, &e.seaRect, &e.seaRect, srcCopy, nullptr);
    // The order makes the layers: sails and hero lie behind the ship, Halvek in front of it, and
    // the hull water over them.
    if (Showing(Sails(), kSails)) DrawSpriteFrame(Sails(), 0, nullptr);
    DrawHero();
    if (Showing(Ship(), kEndShip)) {
        DrawSpriteFrame(Ship(), 1, nullptr);
        DrawHalvek();
        DrawHullWater();
    }
    if (Showing(Ropes(), kShipRopes)) DrawSpriteFrame(Ropes(), 1, nullptr);
    // The splashes are drawn in the water as it is now.
    const Rect& splash = hullsplashFRAME[0].rect;
    // The first frame's width serves for both directions, so a square is taken from the sea's top
    // left corner. It replaces the colours in the sheet, while the alpha map still gives the
    // splash its shape.
    const auto side = int16_t(splash.right - splash.left);
    const Rect water{e.seaRect.top, e.seaRect.left, int16_t(e.seaRect.top + side), int16_t(e.seaRect.left + side)};
    CopyBits(savePMAP, otherPMAP, &water, &splash, srcCopy, nullptr);
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++)
        if (Showing(BOSSPOW[i], kHullSplash)) DrawSpriteFrame(BOSSPOW[i], 1, &BOSSPOW[i].color);
}
