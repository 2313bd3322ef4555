/*
 * Draws sprites through a per-pixel table, always along the scaled walk. The public functions
 * differ only in the jump table they hand to one shared dispatcher, which plans the blit, fills
 * the core arguments, rebuilds the shared scale table and then calls the core in slot 0 or 1. Most
 * tables hold the ordinary lookup cores; the shadow table holds a loop of its own, which either
 * darkens the destination or copies the source. A request that fails a check on the way returns
 * without drawing.
 */
#include "engine/blit/effect_sprites.h"

#include <array>
#include <string_view>

#include "engine/blit/core_names.h"
#include "engine/blit/darken_blend.h"
#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_blit_setup.h"
#include "engine/blit/sprite_cores.h"

namespace {

constexpr std::array<std::string_view, 1> kEffectOptionWords = {"mask"};
// Highest slot bit first, as the naming rule expects: lookup is bit 2, color bit 1 and mask bit 0.
constexpr std::array<std::string_view, 3> kTestOptionWords = {"lookup", "color", "mask"};

using EffectCoreNames = std::array<const char*, 2>;
constexpr EffectCoreNames kCopy8Names = {"COPY8___mask", "COPY8_X_mask"};
constexpr EffectCoreNames kCopy16Names = {"COPY16___mask", "COPY16_X_mask"};
constexpr EffectCoreNames kCopy32Names = {"COPY32___mask", "COPY32_X_mask"};
constexpr EffectCoreNames kScale8Names = {"SCALE8___mask", "SCALE8_X_mask"};
constexpr EffectCoreNames kScale16Names = {"SCALE16___mask", "SCALE16_X_mask"};
constexpr EffectCoreNames kScale32Names = {"SCALE32___mask", "SCALE32_X_mask"};
// One loop in both slots; its name does not spell the effect table it applies.
constexpr const char* kTest16Name = "TEST16___lookup___color___mask";

// No name is expected to end in _UNUSED, because both slots of each family hold a working core.
constexpr bool NoUnusedSlots(unsigned) { return false; }
static_assert(FamilyFollowsCoreNamingRule(kCopy8Names, "COPY8", kEffectOptionWords, NoUnusedSlots));
static_assert(FamilyFollowsCoreNamingRule(kCopy16Names, "COPY16", kEffectOptionWords, NoUnusedSlots));
static_assert(FamilyFollowsCoreNamingRule(kCopy32Names, "COPY32", kEffectOptionWords, NoUnusedSlots));
static_assert(FamilyFollowsCoreNamingRule(kScale8Names, "SCALE8", kEffectOptionWords, NoUnusedSlots));
static_assert(FamilyFollowsCoreNamingRule(kScale16Names, "SCALE16", kEffectOptionWords, NoUnusedSlots));
static_assert(FamilyFollowsCoreNamingRule(kScale32Names, "SCALE32", kEffectOptionWords, NoUnusedSlots));
static_assert(FollowsCoreNamingRule(kTest16Name, "TEST16", kTestOptionWords, 0, false));

// The effect-table family of a depth: its two slots hold the plain scaled
// lookup cores (lookup table on, colour and blend table off), without and
// with a mask.
template <class Pixel>
constexpr SpriteJumpTable<Pixel> EffectFamily(const EffectCoreNames& names) {
    // The empty braces leave the remaining slots without a core, so only indexes 0 and 1 may be
    // called.
    SpriteJumpTable<Pixel> table{};
    table[0] = {&SlotSpriteCore<Pixel, kSlotLookup, ScaledWalk>, names[0]};
    table[1] = {&SlotSpriteCore<Pixel, kSlotLookup | kSlotMask, ScaledWalk>, names[1]};
    return table;
}

// The generic shadow loop: per pixel, the mask test (when a mask is given;
// with 16 in the mode the test is inverted), the mode's see-through tests,
// then the entry's order: darken the destination, or draw the source.
void ShadowSpriteCore(const SpriteCoreArgs<uint16_t>& a) {
    constexpr uint16_t T = kTransparentPixel<uint16_t>;
    // Lets through 0-2 and 16-18. The second test is needed for the values between: 3 and 4 fail
    // on their low four bits, while 17 passes as 1 plus the mask inversion.
    if (a.mode < 0 || a.mode > 18 || (a.mode & 15) > 2) return;
    const bool invertMask = a.mode & 16;
    const int mode = a.mode & 3;
    const uint16_t* effect = a.lookupTable;
    auto op = [=](const SourceCursor<uint16_t>& source, uint16_t* d, const uint16_t* m) {
        // Without 16 in the mode, drawing happens where the mask pixel equals T; with 16, where it
        // differs. A null m skips the test, so 16 has no effect without a mask.
        if (m && (*m == T) == invertMask) return;
        const uint16_t s = source.Read();
        if (mode != 0 && s == T) return;
        // Mode 2 also leaves destination pixels equal to T untouched; this must be tested before
        // the write below replaces *d.
        if (mode == 2 && *d == T) return;
        // Bit 15 of the entry picks the action and the rest is the factor in 32nds: 0x8010 gives
        // 16, so a channel of 31 becomes 31 * 16 >> 5 = 15, and 0x8020 leaves the channels as they
        // are.
        const uint16_t entry = effect[LookupIndex(s)];
        *d = (entry & 0x8000) ? Darken555(*d, entry & 0x7FFFu) : s;
    };
    // The mask choice is made once per call, so the walk is compiled separately for each case.
    if (a.maskStart)
        ScaledWalk::Run<true>(a, op);
    else
        ScaledWalk::Run<false>(a, op);
}

constexpr SpriteJumpTable<uint16_t> ShadowFamily() {
    SpriteJumpTable<uint16_t> table{};
    // Both slots can share the core because it looks at maskStart itself.
    table[0] = table[1] = {&ShadowSpriteCore, kTest16Name};
    return table;
}

// ScaleSprite's preparation, with the slot chosen by the mask alone.
template <class Pixel>
void DispatchEffectSprite(const SpriteJumpTable<Pixel>& jump, const SpriteBlitRequest& request, int32_t mode,
                          int32_t colorIndex, const void* effectTable) {
    if (!effectTable || colorIndex != -1) return;
    SpriteBlitPlan plan;
    // The plan comes first, as the argument setup and the scale table both use its results. A null
    // scaleTABLE also ends the call, since the table is written through it below.
    if (!PlanSpriteBlit(request, SpriteScaling::kScaled, sizeof(Pixel), &plan) || !scaleTABLE) return;
    SpriteCoreArgs<Pixel> a = SpriteCoreWalk<Pixel>(request, plan);
    FoldSpriteOptions(mode, colorIndex, effectTable, &a);  // with a table and no colour: as given
    // Needs colStep from SpriteCoreWalk and the planned rectangles, and must run before the core,
    // which also takes the vError set here. Each call that gets this far refills the same table,
    // so two blits must not overlap in time.
    BuildScaleTable(request.srcRect, &plan.dst, &plan.visible, request.quarterTurns, a.colStep, scaleTABLE,
                    &a.vError);
    jump[a.maskStart ? 1 : 0].core(a);
}

}  // namespace

// The tables are built at compile time and so are ready before any dynamic initialisation; extern
// gives them the external linkage that the header declares.
extern constexpr SpriteJumpTable<uint8_t> CopySpriteFX8Jump = EffectFamily<uint8_t>(kCopy8Names);
extern constexpr SpriteJumpTable<uint16_t> CopySpriteFX16Jump = EffectFamily<uint16_t>(kCopy16Names);
extern constexpr SpriteJumpTable<uint32_t> CopySpriteFX32Jump = EffectFamily<uint32_t>(kCopy32Names);
extern constexpr SpriteJumpTable<uint8_t> ScaleSpriteFX8Jump = EffectFamily<uint8_t>(kScale8Names);
extern constexpr SpriteJumpTable<uint16_t> ScaleSpriteFX16Jump = EffectFamily<uint16_t>(kScale16Names);
extern constexpr SpriteJumpTable<uint32_t> ScaleSpriteFX32Jump = EffectFamily<uint32_t>(kScale32Names);
extern constexpr SpriteJumpTable<uint16_t> TestSpriteFX16Jump = ShadowFamily();

// The parameter list of SpriteBlitFunction, for the definitions below.
#define EFFECT_SPRITE_PARAMETERS                                                                  \
    PixMapHandle srcPmap, PixMapHandle dstPmap, PixMapHandle maskPmap, const Rect *srcRect,       \
        const Rect *dstRect, const Rect *clipRect, int32_t mode, int32_t colorIndex,              \
        const void *effectTable, const void *, uint8_t flipH, uint8_t flipV, int8_t quarterTurns, \
        const Rect *maskRect
// Picks up the parameters by the names spelled in the macro above, so the two must change
// together, and the order must match the members of SpriteBlitRequest.
#define EFFECT_SPRITE_REQUEST                                                                        \
    SpriteBlitRequest {                                                                              \
        srcPmap, dstPmap, maskPmap, srcRect, dstRect, clipRect, flipH, flipV, quarterTurns, maskRect \
    }

// Pixel is deduced from the jump table, so the table named here also sets the pixel size used in
// planning.
void CopySpriteFX8(EFFECT_SPRITE_PARAMETERS) {
    DispatchEffectSprite(CopySpriteFX8Jump, EFFECT_SPRITE_REQUEST, mode, colorIndex, effectTable);
}
void CopySpriteFX16(EFFECT_SPRITE_PARAMETERS) {
    DispatchEffectSprite(CopySpriteFX16Jump, EFFECT_SPRITE_REQUEST, mode, colorIndex, effectTable);
}
void CopySpriteFX32(EFFECT_SPRITE_PARAMETERS) {
    DispatchEffectSprite(CopySpriteFX32Jump, EFFECT_SPRITE_REQUEST, mode, colorIndex, effectTable);
}
void ScaleSpriteFX8(EFFECT_SPRITE_PARAMETERS) {
    DispatchEffectSprite(ScaleSpriteFX8Jump, EFFECT_SPRITE_REQUEST, mode, colorIndex, effectTable);
}
void ScaleSpriteFX16(EFFECT_SPRITE_PARAMETERS) {
    DispatchEffectSprite(ScaleSpriteFX16Jump, EFFECT_SPRITE_REQUEST, mode, colorIndex, effectTable);
}
void ScaleSpriteFX32(EFFECT_SPRITE_PARAMETERS) {
    DispatchEffectSprite(ScaleSpriteFX32Jump, EFFECT_SPRITE_REQUEST, mode, colorIndex, effectTable);
}
void TestSpriteFX16(EFFECT_SPRITE_PARAMETERS) {
    DispatchEffectSprite(TestSpriteFX16Jump, EFFECT_SPRITE_REQUEST, mode, colorIndex, effectTable);
}

#undef EFFECT_SPRITE_PARAMETERS
#undef EFFECT_SPRITE_REQUEST
