/*
 * Turns markers in the level's cells into live pests, crows, stalactites or generators. A routine
 * works out the place from the cell, usually shifted by its stamps, fits it to a floor or ceiling
 * where needed, takes a slot and fills in the state. RecordOrigin comes last: it stores the cell
 * and piece in what was made and erases the marker. A routine that finds no free slot leaves
 * before that, so its marker stays. The makers leave pestNum or crowNum on the new sprite, which
 * is how the origin reaches it.
 */
#include "game/enemies/pests/pest_activation.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/crows.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/enemies/pests/pest_spawners.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/effect_roles.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/marker_table.h"
#include "game/objects/piece_params.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kRatKind = 2, kSnakeKind = 4, kGrubKind = 11;
constexpr int8_t kBatKind = 1, kMosquitoKind = 3, kBookKind = 7, kPodKind = 8;
constexpr int8_t kNoGenerator = -1;
constexpr int16_t kSolid = 139;  // wall values above this are floor or wall
constexpr int16_t kFloorSearch = 140;
constexpr int16_t kNearFloor = 32;  // a floor closer than this below is stood on
constexpr int16_t kBottleType = 139;
constexpr uint16_t kFaceCrow = 1547;

// The delays of nests and bottle generators by skill, in seconds, and the
// bottles' odds of a throw per step.
constexpr float kNestMinDelay[4] = {5, 3, 2.5f, 2}, kNestMaxDelay[4] = {7, 4, 3.5f, 3};
// A smaller number means a likelier throw, so bottles come more often as the skill rises.
constexpr int16_t kBottleOdds[4] = {350, 300, 250, 200};

bool IsNest(uint16_t piece) {
    return piece == 265 || piece == 266 || piece == 521 || piece == 522 || piece == 777 || piece == 778;
}

// The result indexes tables of four, so a skill below 0 counts as 0 and one above 3 as 3.
int8_t Skill() {
    return heroFILE.SkillLevel() < 0 ? 0 : heroFILE.SkillLevel() > 3 ? 3 : heroFILE.SkillLevel();
}

void RecordOrigin(Generator& generator, int32_t index, uint16_t piece) {
    generator.genLong3 = index;  // originCell
    generator.genLong4 = piece;  // originPiece
    EraseMarker(index);
}

// A floor less than 32 pixels below the rectangle's bottom.
bool FloorNear(const Rect& r) {
    // The search moves a copy, so the caller's rectangle stays where it was. A floor 31 pixels
    // down counts as near, one 32 down doesn't.
    Rect copy = r;
    return AdjustRectToFloor(&copy, 0, kFloorSearch) && copy.bottom - r.bottom < kNearFloor;
}

// The pest set up at the highest free slot on `action` at `step`, centred
// on (h, v); not yet switched on.
SpriteVT* SetUpPest(int16_t actionNumber, int8_t step, int16_t h, int16_t v) {
    // Returns null when the pool is full. Callers that have already tested FindFreeSlot use the
    // result without a check.
    SpriteVT* pest = TakeEffectSlot(PEST, pestNum, actionNumber, step);
    if (pest) CentreOnFrame(*pest, h, v);
    return pest;
}

void FillRatGenerator(Generator& gen, int32_t index, const Rect& r, bool onFloor, int8_t kind, int8_t count,
                      bool nest) {
    gen.bounds = r;
    // A 16 by 16 square, 8 pixels in from the left and 8 up from the bottom; in a 32 by 32 cell it
    // lies in the middle. It fixes the spawn point, while bounds keeps the whole rectangle.
    Rect square{int16_t(r.bottom - 24), int16_t(r.left + 8), int16_t(r.bottom - 8), int16_t(r.left + 24)};
    if (onFloor) AdjustRectToFloor(&square, 0, kFloorSearch);
    gen.maximum = nest ? 0 : count;
    gen.active = 1;
    gen.spawnH = CentreH(square);
    // With a floor near, the spawn height is the floor line itself; otherwise it is 4 pixels below
    // the square's centre.
    gen.spawnV = onFloor ? square.bottom : int16_t(CentreV(square) + 4);
    gen.kind = kind == kRatKind ? action::ratwalk : kind == kSnakeKind ? action::snake : action::grub;
    if (nest) {
        gen.genByte1 = 1;  // quickRespawn
        gen.delay2 = GameSecs(kNestMinDelay[Skill()]);
        gen.delay3 = GameSecs(kNestMaxDelay[Skill()]);
        // The skill's delays go in first as defaults, and the tags are given pointers to them. The
        // timer is drawn afterwards so that it uses whatever delay2 then holds.
        CheckMultiGeneratorTags(index, &gen.maximum, &gen.delay2, &gen.delay3, &gen.param, &gen.genByte2,
                                nullptr);
        // A nest's first wait may be as short as 0, whereas a counted generator below waits at
        // least its 2 seconds.
        gen.timer = int16_t(RandomRange(0, gen.delay2));
    } else {
        gen.delay2 = GameSecs(2);
        gen.delay3 = GameSecs(3);
        gen.timer = int16_t(RandomRange(gen.delay2, gen.delay3));
    }
}
}  // namespace

void ActivateRat(const Rect& cell, int32_t index, uint16_t piece, int8_t kind) {
    int8_t count = 1;
    const bool tagged = CheckGeneratorTags(index, &count, nullptr);
    const bool nest = IsNest(piece);
    // A count tag of 0 on a piece that isn't a nest means no pest at all. The marker stays, since
    // nothing was recorded.
    if (!nest && tagged && count == 0) return;
    Rect r = ShiftedByStamps(cell, index);
    // Lifts the rectangle a pixel at a time until the point just above its bottom edge is out of
    // solid wall. The bounds test ends the loop when the wall goes on to the level's edge.
    while (WallPixel(&mainLEVEL, CentreH(r), int16_t(r.bottom - 1)) > kSolid && InLevelBounds(r))
        OffsetRect(&r, 0, -1);
    const bool onFloor = FloorNear(r);
    // Nests and tagged pieces become generators that make their pests later; a plain piece makes
    // one pest at once, tied to no generator.
    if (nest || tagged) {
        Generator* gen = TakeGenerator();
        if (!gen) return;
        FillRatGenerator(*gen, index, r, onFloor, kind, count, nest);
        RecordOrigin(*gen, index, piece);
        return;
    }
    const int16_t h = CentreH(r), v = int16_t(CentreV(r) + 5);
    const bool made = kind == kRatKind     ? NewRat(h, v, kNoGenerator, onFloor, kRatKind)
                      : kind == kSnakeKind ? NewSnake(h, v, kNoGenerator, onFloor)
                                           : NewGrub(h, v, kNoGenerator, onFloor);
    // pestNum points at the new pest only when one was made. With a full pool it mustn't be used,
    // and the marker is kept.
    if (made) RecordOrigin(PEST[uint32_t(pestNum)], index, piece);
}

void ActivateSnake(const Rect& cell, int32_t index, uint16_t piece) {
    ActivateRat(cell, index, piece, kSnakeKind);
}
void ActivateGrub(const Rect& cell, int32_t index, uint16_t piece) {
    ActivateRat(cell, index, piece, kGrubKind);
}

void ActivateSpider(const Rect& cell, int32_t index, uint16_t piece) {
    if (NewSpider(CentreH(cell), int16_t(CentreV(cell) + 5)))
        RecordOrigin(PEST[uint32_t(pestNum)], index, piece);
}

void ActivateCrow(const Rect& cell, int32_t index, uint16_t piece) {
    const Rect r = ShiftedByStamps(cell, index);
    const bool faces = piece == kFaceCrow;
    // A crow facing the viewer is never set on the floor. The others sit when a floor is near and
    // fly when there is none.
    const bool drop = !faces && FloorNear(r);
    if (!NewCrow(CentreH(r), int16_t(CentreV(r) + 5), faces ? action::crowface : 0, drop)) return;
    SpriteVT& crow = CROW[uint32_t(crowNum)];
    if (faces) pest::StateE(crow) = 1;
    RecordOrigin(crow, index, piece);
}

void ActivateMosquito(const Rect& cell, int32_t index, uint16_t piece) {
    // Testing for a slot first means that the random step isn't drawn for a full pool and that
    // SetUpPest can't return null here.
    if (!FindFreeSlot(PEST, pestNum)) return;
    const auto step = int8_t(RandomOf(2) & 1);
    SpriteVT* mosquito = SetUpPest(action::mosquito, step, CentreH(cell), CentreV(cell));
    mosquito->Activate();
    mosquito->facing = CentreH(mosquito->base.rect) > CentreH(HERO.base.rect) ? -1 : 1;
    mosquito->CalcFlipH();
    pest::Alive(*mosquito) = 1;
    // Facing -1 becomes 255 and facing 1 stays 1. A wandering mosquito is placed from its
    // momentum, so MoveMosquito doesn't use this value for its path.
    mosquito->speedH = uint8_t(mosquito->facing);  // the facing byte's unsigned value
    mosquito->speedV = 0;
    pest::SetH(*mosquito) = pest::StateF(*mosquito) = 0;
    pest::StateD(*mosquito) = pest::Engaged(*mosquito) = 0;
    // StateE of 1 is what makes MoveFlyer treat this mosquito as a wanderer instead of flying it
    // straight on.
    pest::StateE(*mosquito) = 1;
    pest::Kind(*mosquito) = kMosquitoKind;
    const Point centre = RectCentre(mosquito->base.rect);
    // Position and target start at the same point, so the mosquito begins its wandering from where
    // it was placed and not from an old slot's values.
    mosquito->momentum.pos = centre;
    pest::Target(*mosquito) = centre;
    RecordOrigin(*mosquito, index, piece);
}

bool ActivateBat(int32_t index, uint16_t piece) {
    if (!FindFreeSlot(PEST, pestNum)) return false;
    const Rect r = ShiftedByStamps(mainLEVEL.GetPieceRect(index), index);
    SpriteVT* bat = SetUpPest(action::bathang, 0, CentreH(r), int16_t(CentreV(r) - 8));
    Rect& m = bat->base.rect;
    // A bat that starts inside the ceiling is moved down until its top is in the open. The ceiling
    // search after it then starts from free space.
    while (WallPixel(&mainLEVEL, CentreH(m), m.top) > kSolid && m.top < mainLEVEL.levelRect.bottom)
        OffsetRect(&m, 0, 1);
    AdjustSpriteToCeiling(bat, 0, kFloorSearch);
    bat->Activate();
    CheckTimingTags(index, &pest::TimerB(*bat));
    pest::Alive(*bat) = 1;
    bat->speedH = bat->speedV = 0;
    pest::Kind(*bat) = kBatKind;
    pest::Engaged(*bat) = pest::StateD(*bat) = 0;
    bat->base.flipH = 0;
    RecordOrigin(*bat, index, piece);
    return true;
}

void ActivateBook(int32_t index) {
    if (!FindFreeSlot(PEST, pestNum)) return;
    const uint16_t marker = mainLEVEL.GetPiece(8, index);
    const Rect r = ShiftedByStamps(mainLEVEL.GetPieceRect(index), index);
    const auto step = int8_t(RandomOf(2) & 1);
    SpriteVT* book = SetUpPest(action::book, step, CentreH(r), int16_t(CentreV(r) - 8));
    pest::Alive(*book) = 1;
    pest::Kind(*book) = kBookKind;
    // The second shelf frame sits 2 pixels lower and is mirrored half the time. This comes before
    // the zone is built, because the zone is copied from the book's rectangle.
    if (step == 1) {
        if ((RandomOf(2) & 1) == 0) book->base.flipH = 1;
        OffsetSprite_VT(*book, 0, 2);
    }
    Rect& range = pest::Extra(*book);  // the trigger zone, down to the floor
    range = book->base.rect;
    // A negative inset widens the zone by 64 pixels on both sides, so the hero can set the book
    // off before he is right under it.
    InsetRect(&range, -64, 0);
    // The zone grows by 8 at a time, so it may end up to 7 pixels inside the floor. From a bottom
    // of 100 with solid wall from 130, it tries 108, 116 and 124 and stops at 132.
    while (WallPixel(&mainLEVEL, CentreH(range), range.bottom) <= kSolid &&
           range.bottom < mainLEVEL.levelRect.bottom)
        range.bottom = int16_t(range.bottom + 8);
    book->Activate();
    RecordOrigin(*book, index, marker);
}

void ActivatePlantPod(int32_t index, uint16_t piece) {
    struct PodPlace {
        uint16_t plant, plant2;
        int16_t dh, dv;
        int8_t facing;
    };
    // The plant piece in layer 4 decides where its pod hangs and which way it faces. Pieces 9519
    // and 10031, for example, put it 10 pixels right of and 3 above the cell's centre, facing
    // right. A plant that isn't listed gets no pod and keeps its marker.
    static constexpr PodPlace kPlaces[] = {{9519, 10031, 10, -3, 1},
                                           {9520, 10032, -10, -3, -1},
                                           {9775, 10287, -10, -11, -1},
                                           {9776, 10288, 10, -11, 1}};
    const uint16_t plant = mainLEVEL.GetPiece(4, index);
    for (const PodPlace& place : kPlaces) {
        if (plant != place.plant && plant != place.plant2) continue;
        const Rect r = ShiftedByStamps(mainLEVEL.GetPieceRect(index), index);
        SpriteVT* pod =
            SetUpPest(action::plantpod, 0, int16_t(CentreH(r) + place.dh), int16_t(CentreV(r) + place.dv));
        if (!pod) return;
        pod->facing = place.facing;
        pod->CalcFlipH();
        pod->Activate();
        pest::Alive(*pod) = 1;
        pest::Kind(*pod) = kPodKind;
        RecordOrigin(*pod, index, piece);
        return;
    }
}

namespace {
// Of two stalactites that overlap, one whose tier is not the skill goes.
void RemoveOverlappingStalactites() {
    const int8_t skill = heroFILE.SkillLevel();
    // With skill 1, take a tier 0 stalactite in slot 5 over a tier 1 in slot 3. The pass for slot
    // 5 spares slot 3, and the pass for slot 3 switches slot 5 off. If neither tier matches, the
    // higher slot goes first and is the one that stays.
    for (int32_t s = int32_t(STALAC.Size()) - 1; s >= 0; s--) {
        if (!STALAC[uint32_t(s)].base.on) continue;
        for (uint32_t i = 0; i < STALAC.Size(); i++) {
            SpriteVT& other = STALAC[i];
            if (int32_t(i) == s || !other.base.on) continue;
            if (RectsOverlap(STALAC[uint32_t(s)].base.rect, other.base.rect) && effect::Kind(other) != skill)
                other.base.on = 0;
        }
    }
}

// Pieces 1026, 1282 and 1538 give tiers 0, 1 and 2, which are compared with the skill when
// stalactites overlap.
int8_t StalactiteTier(uint16_t piece) { return piece >= 1537 ? 2 : piece >= 1281 ? 1 : 0; }
}  // namespace

void ActivateStalactite(int32_t index, const Rect& cell, uint16_t piece) {
    if (FindFreeSlot(STALAC, stalacNum)) {
        const int8_t step = piece == 1026 || piece == 1282 || piece == 1538 ? 1 : 0;
        const Rect r = ShiftedByStamps(cell, index);
        SpriteVT* stalactite = TakeEffectSlot(STALAC, stalacNum, action::stalac, step);
        CentreOnFrame(*stalactite, CentreH(r), CentreV(r));
        AdjustSpriteToCeiling(stalactite, 0, kFloorSearch);
        stalactite->Activate();
        int16_t& hanging = hero::ActionTimer(*stalactite);
        // A random wait of 5 to 30 seconds is set first, so that a timing tag can replace it and
        // an untagged stalactite still has one.
        hanging = int16_t(RandomRange(GameSecs(5), GameSecs(30)));
        CheckTimingTags(index, &hanging);
        stalactite->speedH = stalactite->speedV = 0;
        stalactite->attached = nullptr;  // master
        stalactite->color.SetBright(24);
        hero::CheckLifts(*stalactite) = 1;
        if (IsLevel("Witch's Cave")) stalactite->lookup = purpleTABLE;
        // The tier must be set before the overlap test at the end, which would otherwise judge
        // this stalactite by whatever the slot held.
        effect::Kind(*stalactite) = StalactiteTier(piece);
        RecordOrigin(*stalactite, index, piece);
    }
    // Runs even when the pool was full and nothing was added.
    RemoveOverlappingStalactites();
}

void ActivateBottle(const Rect& cell, int32_t index, uint16_t piece) {
    Generator* gen = TakeGenerator();
    if (!gen) return;
    gen->bounds = cell;
    const Rect r = ShiftedByStamps(cell, index);
    gen->maximum = 0;
    gen->active = 1;
    gen->spawnH = CentreH(r);
    gen->spawnV = CentreV(r);
    gen->kind = kBottleType;
    gen->delay2 = GameSecs(kNestMinDelay[Skill()]);
    gen->delay3 = GameSecs(kNestMaxDelay[Skill()]);
    gen->delay1 = kBottleOdds[Skill()];
    Rect floor = r;
    // The fitted rectangle replaces the cell only when a floor is found. NewBottle copies these
    // bounds as the zone its bottle falls through without landing, so they decide where a bottle
    // can break.
    if (AdjustRectToFloor(&floor, 0, kFloorSearch)) gen->bounds = floor;
    RecordOrigin(*gen, index, piece);
}
