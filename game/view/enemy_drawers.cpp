/*
 * Draws the enemy pools into buildPMAP in layers: what is drawn later covers what came before, so
 * DrawEnemies puts the bosses at the back and the mutants in front. Within a pool the downward
 * scan leaves slot 0 on top. A sprite's action is mostly what selects its picture, sheet and
 * blitter; pests are then told apart by kind as well. The same code serves the normal and the
 * shadow pass, and shadowMode switches off the parts that must not cast a shadow. The eye code
 * also writes state: it stores each placed pupil's rectangle in the eye, drawn or not.
 */
#include "game/view/enemy_drawers.h"

#include <iterator>

#include "engine/app/startup.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/pests/pest_base.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/view/boss_drawers.h"
#include "game/view/drawer_frames.h"
#include "game/view/projectile_drawers.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pen.h"

namespace {

constexpr int16_t kNone = -1;  // no action: drawn by nobody

// The pests' kinds, as their spawners and placers set them.
enum PestKind : uint8_t { kRat = 2, kSnake = 4, kVulture = 5, kBook = 7, kPlantPod = 8, kSpider = 10, kGrub = 11 };

constexpr int16_t kHoveringMutant = 10;  // the mutant's wait mode while it hovers, see-through
constexpr uint8_t kSlimeEye = 1;            // drawn upside down

// A pest of any kind not named above, and the snakes' and vultures' rows.
void DrawPestPlain(SpriteVT& pest, const Rect* clip) {
    DrawFrame(enemyPMAP, pest.base, FrameRect(pest.base), clip, pest.lookup, &pest.color,
              Low(pest.base.flipH), 0, int8_t(pest.base.turns));
}

// While `covers` holds, the build map's pixels under `hidden` (level pixels)
// are saved before the pest is drawn and put back over it afterwards, within
// its draw rectangle: the pest vanishes behind what was there. A walker in a
// bomb wall's crack hides so behind the wall's part it walks into.
struct CoveredAgain {
    // With covers false nothing is saved and the destructor does nothing, so the caller can
    // declare the object for a pest in the open too. savePMAP is shared, so two of these must not
    // be alive at once with overlapping areas.
    CoveredAgain(const SpriteVT& pest, bool covers, const Rect& hidden) : pest(pest), covers(covers) {
        if (!covers) return;
        // The saved pixels keep their view coordinates in savePMAP, which is why one rectangle
        // serves as source and destination both here and in the destructor.
        view = LevelToView(hidden);
        CopyBits(buildPMAP, savePMAP, &view, &view, 0, nullptr);
    }
    // Runs at the end of the caller's scope, after the pest is drawn. The clip limits the copy to
    // the overlap: with hidden columns 100 to 140 and a pest from 120 to 150, columns 120 to 139
    // are put back.
    ~CoveredAgain() {
        if (!covers) return;
        CopySprite(savePMAP, buildPMAP, nullptr, &view, &view, &pest.base.drawRect, 0, -1, nullptr, nullptr, 0, 0,
                   0, nullptr);
    }
    // Held by reference and read again in the destructor, so the pest must outlive this object and
    // keep its drawRect meanwhile.
    const SpriteVT& pest;
    bool covers;
    Rect view{};
};

bool WalksIntoBombWalls(uint8_t kind) { return kind == kRat || kind == kSnake || kind == kGrub; }

// The thread of a dropping spider, from where it let go (its anchor posH,
// posV: level pixels, the low 16 bits) to 8 pixels above its middle. Drawn
// alike in both passes, so it casts no offset shadow.
void DrawSpiderThread(const SpriteVT& spider) {
    const ViewPlacement view = CurrentViewPlacement();
    const Rect& r = spider.base.drawRect;
    PushPort();
    SetPort_(buildPMAP, nullptr);
    // Sets the pen for the thread; the port has to be buildPMAP's by now, or the line would go to
    // whatever port the caller had set.
    ForeColorOfIndex(grayINDEX[11]);
    MoveTo(int16_t(int16_t(spider.posH) + view.ToScreenH()),
           int16_t(int16_t(spider.posV) + view.ToScreenV()));
    // The end lies inside the body, which is drawn afterwards and covers it. A draw rectangle from
    // 60 to 90 across and 100 to 140 down ends the thread at 75, 112.
    LineTo(int16_t(r.left + (r.right - r.left) / 2), int16_t(r.top + (r.bottom - r.top) / 2 - 8));
    // The pen goes back to black before the caller's port returns, so that the grey does not stay
    // behind for later drawing.
    RGBForeColor(&blackRGB);
    PopPort();
}

void DrawPest(SpriteVT& pest) {
    const uint8_t kind = uint8_t(pest::Kind(pest));
    // Kinds that return here are finished; those that break go on to the white bird test and then
    // to the plain drawing.
    switch (kind) {
        case kSnake:
            // A snake in a bomb wall's crack is covered by the caller.
            DrawPestPlain(pest, &pest.drawClip);
            // The glow goes over the body already drawn. Testing lookup first keeps a snake
            // without a table from matching a medusaTABLE that is null too.
            if (!shadowMode && pest.lookup && pest.lookup == medusaTABLE) DrawSprite_Glow(&pest, pest::StateT(pest));
            return;
        case kVulture:
            DrawPestPlain(pest, &pest.drawClip);
            return;
        case kBook:
            if (shadowMode && pest::StateT(pest) == 0) return;  // a book at rest on its shelf casts no shadow
            DrawFrame(enemyPMAP, pest.base, FrameRect(pest.base), &viewRECT, nullptr, &pest.color,
                      Low(pest.base.flipH));
            return;
        case kPlantPod:
            // DrawFrame's null test is bypassed below, so a pod without a valid frame has to be
            // stopped here.
            if (!FrameRect(pest.base)) return;
            // The last argument makes the shadow fade with the pod at half its alpha, rounded
            // down: 32 gives 16, 17 gives 8.
            DrawSpriteFadeShadow(enemyPMAP, buildPMAP, nullptr, FrameRect(pest.base), &pest.base.drawRect,
                                 &pest.drawClip, 1, -1, nullptr, &pest.color, Low(pest.base.flipH), 0, 0,
                                 int8_t(pest.color.alpha / 2));
            return;
        case kSpider:
            // The thread comes before the body so that the body hides its lower end. A spider
            // turned to stone drops without one.
            if (pest.base.action == action::spiderdrop && pest.lookup != stoneTABLE) DrawSpiderThread(pest);
            break;
        default:
            break;
    }
    // Reached only by kinds that broke out of the switch, so a snake, vulture, book or pod with
    // this action would be drawn by its kind instead. The alpha is written into the pest itself
    // and stays there after the call.
    if (pest.base.action == action::whitebird) {
        // Drawn only where the level's cached tiles hold no scenery, so the
        // bird passes behind it.
        pest.color.alpha = 16;
        const Rect* source = FrameRect(pest.base);
        if (!source) return;
        mainLEVEL.CopyTempSpriteRGB({.sprite = {.srcPmap = enemyPMAP,
                                                .dstPmap = buildPMAP,
                                                .srcRect = source,
                                                .dstRect = &pest.base.drawRect,
                                                .clipRect = &pest.drawClip,
                                                .flipH = Low(pest.base.flipH)},
                                     .mode = 0,
                                     .levels = &pest.color,
                                     .alphaPmap = pest.base.mask},
                                    0, nullptr, 0);
        return;
    }
    DrawPestPlain(pest, &pest.drawClip);
}

void DrawPests() {
    // An empty pool gives -1 and the loop is skipped. The cursor is a signed byte, so the pool may
    // hold at most 128 slots.
    for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--) {
        SpriteVT& pest = PEST[uint32_t(pestNum)];
        if (!pest.base.on || pest.base.action == kNone) continue;
        // These three actions replace the pest's own picture whatever its kind, and skip the crack
        // handling as well.
        switch (pest.base.action) {
            case action::splash:
                DrawSprite_Splash(&pest);
                break;
            case action::stoneball:
                DrawSprite_Stoneball(&pest, pest::StateT(pest));
                break;
            case action::splat:
                DrawSprite_Splat(&pest);
                break;
            default: {
                // The kind is tested first, so PestInBombWall is asked only about rats, snakes and
                // grubs.
                const bool inCrack = WalksIntoBombWalls(uint8_t(pest::Kind(pest))) && PestInBombWall(pest);
                // PestBombWallPart is evaluated for every pest that gets here, in a crack or not,
                // though its result is used only when inCrack holds. The object needs its name: an
                // unnamed one would put the pixels back before the pest is drawn.
                CoveredAgain crack(pest, inCrack, PestBombWallPart(pest));
                DrawPest(pest);
                break;
            }
        }
    }
}

void DrawCrowLike(SpriteVT& sprite) {
    DrawFrame(enemyPMAP, sprite.base, FrameRect(sprite.base), &viewRECT, sprite.lookup, &sprite.color,
              Low(sprite.base.flipH));
}

void DrawCrowsAndBuckets() {
    for (crowNum = int8_t(CROW.Size() - 1); crowNum >= 0; crowNum--) {
        SpriteVT& crow = CROW[uint32_t(crowNum)];
        if (!crow.base.on) continue;
        if (crow.base.action == action::splash)
            DrawSprite_Splash(&crow);
        else
            DrawCrowLike(crow);
    }
    for (enemyNum = int8_t(ENEMY.Size() - 1); enemyNum >= 0; enemyNum--) {
        SpriteVT& bucket = ENEMY[uint32_t(enemyNum)];
        // ENEMY slots with another action are passed over here; only hopping buckets share the
        // crows' drawing.
        if (bucket.base.on && bucket.base.action == action::buckethop) DrawCrowLike(bucket);
    }
}

void DrawGuardDoors() {
    for (guardNum = int8_t(GDOOR.Size() - 1); guardNum >= 0; guardNum--) {
        const SpriteVT& door = GDOOR[uint32_t(guardNum)];
        // A door at step 0 is left undrawn, so the first entry of doorFRAME is not used by this
        // scan.
        if (!door.base.on || door.base.step == 0) continue;
        DrawFrame(otherPMAP, door.base, FrameRect(doorFRAME, int32_t(std::size(doorFRAME)), door.base.step),
                  &viewRECT, nullptr, nullptr, Low(door.base.flipH));
    }
}

// The guard's arm (part 0), its frame the arm level; outside
// the shadow pass a stone guard's arm gets its stone overlay.
void DrawGuardArm(const SpriteVT& guard, int32_t frame, bool overlay) {
    // The part supplies only the draw rectangle; flip, table and tint are the guard's, so arm and
    // body always match.
    const SpritePart& arm = guard.parts[0];
    const uint8_t flip = Low(guard.base.flipH);
    DrawFrame(enemyPMAP, arm, FrameRect(guardarmFRAME, int32_t(std::size(guardarmFRAME)), frame), &viewRECT,
              guard.lookup, &guard.color, flip);
    // The overlay takes the same frame number from a second table and goes on untinted over the
    // arm just drawn. The null test keeps a guard without a table from counting as stone when
    // stoneTABLE is null.
    if (overlay && !shadowMode && guard.lookup && guard.lookup == stoneTABLE)
        DrawFrame(enemyPMAP, arm, FrameRect(guardarm_sFRAME, int32_t(std::size(guardarm_sFRAME)), frame),
                  &viewRECT, nullptr, nullptr, flip);
}

// The frame comes from the array the caller names, indexed by the guard's step, and not from the
// sprite's own frame array. A step past the end draws nothing.
void DrawGuardBody(const SpriteVT& guard, const Frame* array, int32_t count) {
    DrawFrame(enemyPMAP, guard.base, FrameRect(array, count, guard.base.step), &viewRECT, guard.lookup,
              &guard.color, Low(guard.base.flipH));
}

void DrawGuard(const SpriteVT& guard) {
    const int32_t armFrame = henchman::StateD(guard);  // his arm level
    // A falling guard is drawn without arms, and any action other than falling or walking draws
    // nothing.
    if (guard.base.action == action::guardfall) {
        DrawGuardBody(guard, guardfallFRAME, int32_t(std::size(guardfallFRAME)));
        return;
    }
    if (guard.base.action != action::guardwalk) return;
    // The order makes the depth: facing 1 puts the arm over the body, facing -1 puts it behind. A
    // facing of 0 would leave the guard undrawn.
    if (guard.facing == 1) {
        DrawGuardBody(guard, guardwalkFRAME, int32_t(std::size(guardwalkFRAME)));
        DrawGuardArm(guard, armFrame, true);
    } else if (guard.facing == -1) {
        DrawGuardArm(guard, armFrame, true);
        DrawGuardBody(guard, guardwalkFRAME, int32_t(std::size(guardwalkFRAME)));
        if (!shadowMode) DrawGuardArm(guard, 0, false);  // the near arm over the body
    }
}

// The pupil's frame by the eye's look state and gaze column and row (0-2),
// placed on the eye and stored in its extra rectangle for the eye code; none
// when the gaze names no frame.
const Rect* PlacePupil(SpriteVT& eye) {
    // Column 2 in row 1 of a looking eye gives frame 2 + 3 * 1 = 5 of the nine. A blinking eye
    // uses the column alone as its frame, and any other look state takes the single open frame.
    const int8_t look = enemy::LookState(eye), column = enemy::GazeColumn(eye), row = enemy::GazeRow(eye);
    const Rect* pupil = nullptr;
    if (look == 0)
        pupil = FrameRect(&eyelookFRAME[0][0], 9, column + 3 * row);
    else if (look == 1)
        pupil = FrameRect(eyeblinkFRAME, int32_t(std::size(eyeblinkFRAME)), column);
    else
        pupil = &eyeopenFRAME[0].rect;
    // The extra rectangle keeps its previous value in this case.
    if (!pupil) return nullptr;
    const auto w = int16_t(pupil->right - pupil->left), h = int16_t(pupil->bottom - pupil->top);
    const Rect& d = eye.base.drawRect;
    // Centres the pupil: an eye from 100 to 140 and a pupil 10 wide give 100 + 20 - 5 = 115.
    auto left = int16_t(d.left + (d.right - d.left) / 2 - w / 2);
    // The offset of 10 pixels is turned upwards for the slime eye, because its picture is flipped
    // vertically.
    auto top = int16_t(d.top + (d.bottom - d.top) / 2 - h / 2 + (uint8_t(enemy::Kind(eye)) == kSlimeEye ? -10 : 10));
    if (look == 0)
        top = int16_t(top + (row == 0 ? -2 : row == 2 ? 2 : 0));
    else if (look == 2)
        left = int16_t(left - eye.facing);
    else
        top = int16_t(top + 1);
    // These shifts apply in every look state and add to the one above: facing 1 with look 2 and
    // column 2 moves the pupil by -1 + 3 = 2 pixels.
    if (column == 1) left = int16_t(left + eye.facing);
    if (column == 2) left = int16_t(left + 3 * eye.facing);
    // Rect lists top, left, bottom, right. The size is the frame's own, so the blit in DrawEye
    // does not scale.
    enemy::Extra(eye) = Rect{top, left, int16_t(top + h), int16_t(left + w)};
    return pupil;
}

void DrawEye(SpriteVT& eye) {
    const bool slime = uint8_t(enemy::Kind(eye)) == kSlimeEye;  // drawn upside down
    // The blitter is called directly, without a null test on the frame; IsShownEye has made sure
    // that there is one.
    CopySpriteRGB16(enemyPMAP, buildPMAP, nullptr, FrameRect(eye.base), &eye.base.drawRect, &viewRECT, 1, -1,
                    eye.lookup, nullptr, 0, slime, 0, nullptr, nullptr, nullptr);
    // The pupil goes over the eye and uses lookup2, so it can be coloured apart from the eyeball.
    // It follows the eye's horizontal flip, which the eyeball ignores, and is not turned upside
    // down.
    if (const Rect* pupil = PlacePupil(eye))
        CopySpriteRGB16(enemyPMAP, buildPMAP, nullptr, pupil, &enemy::Extra(eye), &viewRECT, 1, -1, eye.lookup2,
                        nullptr, Low(eye.base.flipH), 0, 0, nullptr, nullptr, nullptr);
}

// Shared by DrawEyes and PlacePupils, so that the same eyes get their pupil rectangle whether the
// frame is drawn or not.
bool IsShownEye(const SpriteVT& eye) {
    return eye.base.on && (eye.base.action == action::burneye || eye.base.action == action::medusa) &&
           FrameRect(eye.base);
}

}  // namespace

void DrawEnemies() {
    TraceCall("DrawEnemies");
    DrawBosses();
    DrawCrowsAndBuckets();
    DrawGuardDoors();
    DrawGuards();
    DrawPests();
    DrawBrooms();
    DrawMutants();
}

void DrawGuards() {
    TraceCall("DrawGuards");
    for (guardNum = int8_t(GUARD.Size() - 1); guardNum >= 0; guardNum--) {
        // One index serves both pools, so ARROW needs at least as many slots as GUARD. An arrow is
        // drawn even when the guard in its slot is off, and lies over that guard.
        const SpriteVT& guard = GUARD[uint32_t(guardNum)];
        if (guard.base.on) DrawGuard(guard);
        const SpriteVT& arrow = ARROW[uint32_t(guardNum)];
        if (arrow.base.on)
            DrawFrame(enemyPMAP, arrow.base, FrameRect(arrow.base), &viewRECT, nullptr, nullptr,
                      Low(arrow.base.flipH));
    }
}

void DrawMutants() {
    TraceCall("DrawMutants");
    for (mutantNum = int8_t(MUTANT.Size() - 1); mutantNum >= 0; mutantNum--) {
        SpriteVT& mutant = MUTANT[uint32_t(mutantNum)];
        if (!mutant.base.on) continue;
        // Fire is tested first: a burning mutant skips the splash, explosion and hovering cases
        // and is drawn as an ordinary frame, in the shadow pass too.
        const bool burning = mutant.lookup && mutant.lookup == fireTABLE;
        if (!burning) {
            if (mutant.base.action == action::splash) {
                DrawSprite_Splash(&mutant);
                continue;
            }
            if (mutant.base.action == action::bombexpl) {
                // The explosion comes from another sheet, with the sprite's mask as its alpha map
                // and no tint.
                CopyFrameRGB(otherPMAP, mutant.base, FrameRect(mutant.base), &viewRECT, 1, mutant.lookup,
                             nullptr, Low(mutant.base.flipH), mutant.base.mask);
                continue;
            }
            if (shadowMode && enemy::WaitMode(mutant) == kHoveringMutant) continue;
        }
        DrawFrame(enemyPMAP, mutant.base, FrameRect(mutant.base), &viewRECT, mutant.lookup, &mutant.color,
                  Low(mutant.base.flipH));
    }
}

// A broom of size 2 at step 3 takes frame 3 + 4 * 2 = 11, the last of the twelve. A step of 4
// would pass the range test and show the next size, so steps have to stay within 0 to 3.
void DrawBrooms() {
    for (broomNum = int8_t(BROOM.Size() - 1); broomNum >= 0; broomNum--) {
        SpriteVT& broom = BROOM[uint32_t(broomNum)];
        if (!broom.base.on) continue;
        if (broom.base.action == action::splash) {
            DrawSprite_Splash(&broom);
            continue;
        }
        if (broom.base.action != action::broom) continue;
        // Three sizes of four frames; a hit broom flashes on the odd steps of
        // its flicker timer.
        const Rect* source = FrameRect(&broomFRAME[0][0], 12, broom.base.step + 4 * enemy::BroomSize(broom));
        const bool flash = enemy::HitFlag(broom) == 1 && (enemy::FlickerTimer(broom) & 1);
        // The flash lives in a local copy, so the broom's own colour is intact when the flicker
        // ends.
        const RGBAColor16 levels = flash ? RGBAColor16(QuickRGBA16(36, 48, 32, 32)) : broom.color;
        DrawFrame(enemyPMAP, broom.base, source, &viewRECT, broom.lookup, &levels, Low(broom.base.flipH));
    }
}

void DrawEyes() {
    TraceCall("DrawEyes");
    for (eyeNum = int8_t(EYE.Size() - 1); eyeNum >= 0; eyeNum--) {
        SpriteVT& eye = EYE[uint32_t(eyeNum)];
        if (IsShownEye(eye)) DrawEye(eye);
    }
}

void PlacePupils() {
    for (eyeNum = int8_t(EYE.Size() - 1); eyeNum >= 0; eyeNum--) {
        SpriteVT& eye = EYE[uint32_t(eyeNum)];
        // Called for its side effect; the returned frame is not needed.
        if (IsShownEye(eye)) PlacePupil(eye);
    }
}

void DrawHenchmen() {
    TraceCall("DrawHenchmen");
    for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
        const Henchman& hench = HENCH[uint32_t(henchNum)];
        // The sheet is the henchman's own, unlike the other enemies here, and no tint is applied.
        if (hench.base.on)
            DrawFrame(hench.base.sheet, hench.base, FrameRect(hench.base), &viewRECT, hench.lookup, nullptr,
                      Low(hench.base.flipH));
    }
}

void DrawDeathRats(int8_t alpha) {
    for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--) {
        const SpriteVT& rat = PEST[uint32_t(pestNum)];
        // Other pests and rats in another action stay out of the picture. The frame is tested
        // because DrawSpriteAlpha is called directly.
        if (!rat.base.on || rat.base.action != action::ratwalk || !FrameRect(rat.base)) continue;
        // The alpha passes through an unsigned byte so that a negative value is not sign-extended:
        // -1 becomes 255, not 65535. The rat's own colour is not used.
        DrawSpriteAlpha(enemyPMAP, buildPMAP, nullptr, FrameRect(rat.base), &rat.base.drawRect, &rat.drawClip,
                        1, -1, rat.lookup, QuickRGBA16(32, 32, 32, uint16_t(uint8_t(alpha))),
                        Low(rat.base.flipH), 0, 0, nullptr, nullptr);
    }
}
