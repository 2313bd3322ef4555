/*
 * Turns the marker cells of a level into enemies. An activation takes a free slot or generator,
 * fills in the starting state, fits the rectangle to its frame at the cell and records the cell
 * and piece as the origin; with no slot free it returns and leaves the marker as it was. Mutants
 * can come singly or through a Generator that holds a spawn point, a timer and a maximum. The
 * pool's slot number, such as eyeNum or broomNum, stays on the new enemy, and some steps here rely
 * on it.
 */
#include "game/enemies/enemy_activation.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/mutants.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/marker_table.h"
#include "game/objects/piece_params.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kFloorSearch = 140;
constexpr int16_t kNearFloor = 32;  // a floor this far below the cell or nearer is stood on
constexpr uint16_t kHoverPiece = 17866, kParachuteStop = 2310;
constexpr int8_t kNoGenerator = -1;
constexpr int16_t kCell = 32;
constexpr int8_t kParachuteWave = 8;
enum EyeKind : int8_t { kBurningEye = 0, kSlimeEye = 1, kBossEye = 2, kMedusa = 3 };
constexpr int8_t kBossEyeHealth[4] = {2, 4, 8, 12};

// The hovering mutant: faint, in its falling frame at the cell's top.
void HoverMutant(const Rect& r, int32_t index, uint16_t piece) {
    SpriteVT* mutant = TakeEffectSlot(MUTANT, mutantNum, action::mutfall, 1);
    if (!mutant) return;
    mutant->posH = int32_t(CentreH(r)) * 256;
    // Positions are in 1/256 pixel, and 128 adds half a pixel: a top of 64 gives 16512, which
    // shifts back to 64 for the frame.
    mutant->posV = int32_t(r.top) * 256 + 128;
    CentreOnFrame(*mutant, int16_t(mutant->posH >> 8), int16_t(mutant->posV >> 8));
    enemy::WaitMode(*mutant) = 10;  // hovering
    mutant->color.alpha = 12;
    mutant->dirV = 1;
    mutant->Activate();
    enemy::Alive(*mutant) = 0;
    RecordOrigin(*mutant, index, piece);
}

void MutantGenerator(const Rect& r, int32_t index, uint16_t piece, int16_t type, bool onFloor, int8_t count) {
    Generator* gen = TakeGenerator();
    if (!gen) return;
    gen->active = 1;
    gen->spawnH = CentreH(r);
    gen->spawnV = CentreV(r);
    gen->genByte3 = onFloor;  // onFloor
    // Generators at the level's sides send their mutants in from outside.
    if (r.left == mainLEVEL.levelRect.left) gen->spawnH = int16_t(gen->spawnH - kCell);
    if (r.right == mainLEVEL.levelRect.right) gen->spawnH = int16_t(gen->spawnH + kCell);
    gen->kind = type;
    gen->timer = int16_t(RandomRange(GameSecs(2), GameSecs(4)));
    gen->maximum = count;
    // Takes over mutants still in play from an earlier generator at the same point, so that they
    // count toward the new maximum. The spawn point must already be shifted, as it is compared
    // with the one stored in each mutant.
    for (int32_t slot = int32_t(MUTANT.Size()) - 1; slot >= 0; slot--) {
        SpriteVT& mutant = MUTANT[uint32_t(slot)];
        if (!mutant.base.on || mutant.generator == kNoGenerator) continue;
        if (enemy::SpawnH(mutant) != gen->spawnH || enemy::SpawnV(mutant) != gen->spawnV) continue;
        mutant.generator = generNum;
        gen->live++;
    }
    gen->genLong3 = index;  // originCell
    gen->genLong4 = piece;  // originPiece
    EraseMarker(index);
}
}  // namespace

void ActivateMutant(const Rect& cell, int32_t index, uint16_t piece) {
    int8_t count = 1;
    uint8_t option = 0;
    const bool tagged = CheckGeneratorTags(index, &count, &option);
    // A count of 0 switches the cell off: nothing is made and the marker stays.
    if (tagged && count == 0) return;
    Rect r = ShiftedByStamps(cell, index);
    // The search works on a copy, since a sliding or hovering mutant keeps the height of its cell.
    // With the cell's bottom at 96, a floor at 128 counts as near and one at 129 does not.
    Rect floor = r;
    const bool onFloor = AdjustRectToFloor(&floor, 0, kFloorSearch) && floor.bottom - r.bottom <= kNearFloor;
    const int16_t type = option ? action::mutslide : action::mutwalk;
    // Comes before the generator branch, so even a tagged cell with this piece makes just one
    // hovering mutant.
    if (InLevel(index) && mainLEVEL.GetPiece(3, index) == kHoverPiece) {
        HoverMutant(r, index, piece);
        return;
    }
    if (type == action::mutwalk && onFloor) AdjustRectToFloor(&r, 0, kFloorSearch);
    if (!tagged) {
        // NewMutant leaves mutantNum on the mutant it made, so the origin may be recorded only
        // when it succeeds.
        if (NewMutant(CentreH(r), int16_t(CentreV(r) + 5), kNoGenerator, type, onFloor))
            RecordOrigin(MUTANT[uint32_t(mutantNum)], index, piece);
        return;
    }
    MutantGenerator(r, index, piece, type, onFloor, count);
}

void ActivateMutantParachute(const Rect& cell, int32_t index) {
    Generator* gen = TakeGenerator();
    if (!gen) return;
    // Read before EraseMarker below, which would otherwise leave nothing to keep as the origin.
    const uint16_t marker = InLevel(index) ? mainLEVEL.GetPiece(8, index) : 0;
    gen->active = 1;
    gen->spawnH = CentreH(cell);
    gen->spawnV = CentreV(cell);
    gen->bounds = cell;
    const auto stopsAt = [](int32_t c) { return InLevel(c) && mainLEVEL.GetPiece(8, c) == kParachuteStop; };
    // Widens the bounds one cell at a time before testing it, so the stop cell itself is included.
    // From a centre of 80 with the level's left at 0, x takes 48 and 16, two cells, and the limit
    // on x also keeps c in its own row.
    for (int32_t x = gen->spawnH - kCell, c = index; x > mainLEVEL.levelRect.left; x -= kCell) {
        gen->bounds.left = int16_t(gen->bounds.left - kCell);
        if (stopsAt(--c)) break;
    }
    for (int32_t x = gen->spawnH + kCell, c = index; x < mainLEVEL.levelRect.right; x += kCell) {
        gen->bounds.right = int16_t(gen->bounds.right + kCell);
        if (stopsAt(++c)) break;
    }
    gen->kind = action::mutchute;
    gen->timer = int16_t(RandomOf(10));
    gen->live = 0;
    gen->maximum = kParachuteWave;
    // The wave keeps its marker as its origin, so that the cell makes no
    // second wave while this one is in play.
    gen->genLong3 = index;   // originCell
    gen->genLong4 = marker;  // originPiece
    EraseMarker(index);
}

namespace {
EyeKind EyeKindOf(uint16_t piece) {
    switch (piece) {
        case 1029:
        case 1285:
        case 1541:
            return kSlimeEye;
        case 1294:
            return kBossEye;
        case 1028:
        case 1284:
        case 1540:
            return kMedusa;
        default:
            return kBurningEye;
    }
}

void SetUpBossEye(SpriteVT& eye, const Rect& cell) {
    enemy::GazeColumn(eye) = 2;
    const bool heroLeft = CentreH(HERO.base.rect) < CentreH(cell);
    eye.facing = heroLeft ? -1 : 1;
    enemy::TargetH(eye) = heroLeft ? -2 : 2;
    // Even slots start downward and odd ones upward, so eyes in neighbouring slots move against
    // each other; eyeNum must therefore already be this eye's slot.
    if (eyeNum % 2 == 0) {
        eye.dirV = 1;
        enemy::Delay(eye) = GameSecs(1);
    } else {
        eye.dirV = -1;
    }
    eye.speedV = enemy::SpeedTargetV(eye) = eye.dirV * 3;
    eye.CalcFlipH();
    const int8_t skill = heroFILE.SkillLevel();
    // Skills 0 to 3 give 2, 4, 8 and 12 hits; the clamp keeps any other skill inside the table.
    eye.health = kBossEyeHealth[skill < 0 ? 0 : skill > 3 ? 3 : skill];
}
}  // namespace

void ActivateEye(const Rect& cell, int32_t index, uint16_t piece) {
    if (!FindFreeSlot(EYE, eyeNum)) return;
    const Rect r = ShiftedByStamps(cell, index);
    SpriteVT& eye = EYE[uint32_t(eyeNum)];
    eye.Reset();
    enemy::LookState(eye) = 1;  // closed
    enemy::Alive(eye) = 1;
    const EyeKind kind = EyeKindOf(piece);
    enemy::Kind(eye) = kind;
    if (kind == kSlimeEye) eye.lookup = slimeTABLE[0], eye.lookup2 = slimeTABLE[1];
    if (kind == kBossEye) {
        eye.lookup = bossEyeTABLE[0], eye.lookup2 = bossEyeTABLE[1];
        SetUpBossEye(eye, cell);
    }
    if (kind == kMedusa) eye.lookup2 = stoneTABLE;
    StartAction(eye, kind == kMedusa ? action::medusa : action::burneye);
    // SetUpBossEye has already turned a boss eye toward the hero, so its facing must not be
    // overwritten.
    if (kind != kBossEye) eye.facing = 1;
    enemy::TargetV(eye) = 1;
    enemy::GazeRow(eye) = 1;
    StandOnFrame(eye, CentreH(r), r.bottom);
    // Copied only after the eye has been placed, so that it holds the eye's starting rectangle.
    enemy::Other(eye) = eye.base.rect;
    eye.Activate();
    RecordOrigin(eye, index, piece);
}

void ActivateBroom(const Rect& cell, int32_t index, uint16_t piece) {
    SpriteVT* broom = TakeEffectSlot(BROOM, broomNum, action::broom);
    if (!broom) return;
    const Rect r = ShiftedByStamps(cell, index);
    // The broom walks first away from the level's nearer side, judged by
    // the cell it stands in.
    broom->facing = CentreH(r) < CentreH(mainLEVEL.levelRect) ? -1 : 1;
    broom->speedH = broom->facing * 2;
    enemy::BroomSize(*broom) = 0;
    // A random frame, and below a random direction and mirror, keep several brooms from moving in
    // step.
    broom->base.step = int8_t(RandomOf(4));
    enemy::State(*broom) = 0;
    broom->animDir = RandomOf(2) & 1 ? -1 : 1;  // stepDir
    broom->base.flipH = uint8_t(RandomOf(2) % 2);
    enemy::Alive(*broom) = 1;
    CentreOnFrame(*broom, CentreH(r), CentreV(r));
    OffsetRect(&broom->base.rect, 0, -7);
    // Down to 23 pixels above the floor, or to the level's bottom over a
    // bottomless column.
    Rect& m = broom->base.rect;
    // The level test comes first, so no pixel at or under the bottom is read: with a bottom of 480
    // the centre stops at 457.
    while (CentreV(m) + 23 < mainLEVEL.levelRect.bottom &&
           WallPixel(&mainLEVEL, CentreH(m), int16_t(CentreV(m) + 23)) == 0)
        OffsetRect(&m, 0, 1);
    broom->Activate();
    RecordOrigin(*broom, index, piece);
}

void ActivateBucket(int32_t index) {
    SpriteVT* bucket = TakeEffectSlot(ENEMY, enemyNum, action::buckethop, 1);
    if (!bucket) return;
    const Rect r = ShiftedByStamps(mainLEVEL.GetPieceRect(index), index);
    // No floor is searched for; if nothing is under the bucket, the gravity in MoveBucket lets it
    // drop.
    StandOnFrame(*bucket, CentreH(r), r.bottom);
    enemy::Alive(*bucket) = 1;
    bucket->Activate();
    // The bucket keeps its marker as its origin, so that the cell makes no
    // second bucket while this one is in play.
    RecordOrigin(*bucket, index, InLevel(index) ? mainLEVEL.GetPiece(8, index) : 0);
}
