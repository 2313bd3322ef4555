// The jump tables of the 16-bit sprite cores.
#include "engine/blit/sprite_core_families.h"

using namespace sprite_core_families;

namespace {

// The position is the slot number, so the order matters. An X before a word marks that option as
// on, with mask as the lowest bit: slot 5 = 4 + 1 has the X before color and before mask.
constexpr SpriteCoreNames kCopy16Names = {
    "COPY16___lookup___color___trans___mask",        "COPY16___lookup___color___trans_X_mask",
    "COPY16___lookup___color_X_trans___mask",        "COPY16___lookup___color_X_trans_X_mask",
    "COPY16___lookup_X_color___trans___mask",        "COPY16___lookup_X_color___trans_X_mask",
    "COPY16___lookup_X_color_X_trans___mask",        "COPY16___lookup_X_color_X_trans_X_mask",
    "COPY16_X_lookup___color___trans___mask",        "COPY16_X_lookup___color___trans_X_mask",
    "COPY16_X_lookup___color_X_trans___mask",        "COPY16_X_lookup___color_X_trans_X_mask",
    "COPY16_X_lookup_X_color___trans___mask_UNUSED", "COPY16_X_lookup_X_color___trans_X_mask_UNUSED",
    "COPY16_X_lookup_X_color_X_trans___mask_UNUSED", "COPY16_X_lookup_X_color_X_trans_X_mask_UNUSED",
};
// PlainFamily takes this array as a template argument by reference, so it must keep static storage
// and cannot become a local.
constexpr SpriteCoreNames kScale16Names = {
    "SCALE16___lookup___color___trans___mask",        "SCALE16___lookup___color___trans_X_mask",
    "SCALE16___lookup___color_X_trans___mask",        "SCALE16___lookup___color_X_trans_X_mask",
    "SCALE16___lookup_X_color___trans___mask",        "SCALE16___lookup_X_color___trans_X_mask",
    "SCALE16___lookup_X_color_X_trans___mask",        "SCALE16___lookup_X_color_X_trans_X_mask",
    "SCALE16_X_lookup___color___trans___mask",        "SCALE16_X_lookup___color___trans_X_mask",
    "SCALE16_X_lookup___color_X_trans___mask",        "SCALE16_X_lookup___color_X_trans_X_mask",
    "SCALE16_X_lookup_X_color___trans___mask_UNUSED", "SCALE16_X_lookup_X_color___trans_X_mask_UNUSED",
    "SCALE16_X_lookup_X_color_X_trans___mask_UNUSED", "SCALE16_X_lookup_X_color_X_trans_X_mask_UNUSED",
};

// A name in the wrong place stops the build instead of labelling another slot's core.
static_assert(FollowsPlainRule(kCopy16Names, "COPY16"));
static_assert(FollowsPlainRule(kScale16Names, "SCALE16"));
constexpr const char* kTest16Name = "TEST16___lookup___color___trans___mask";
// The generic core's one name is checked as that of slot 0: no option on, no unused mark.
static_assert(FollowsCoreNamingRule(kTest16Name, "TEST16", kPlainOptionWords, 0, false));

constexpr SpriteJumpTable<uint16_t> GenericFamily() {
    SpriteJumpTable<uint16_t> table{};
    // Slots 12-15 get the real core too, not a stub as in PlainFamily; slots from 16 up stay
    // zeroed.
    for (int slot = 0; slot < kPlainSpriteSlots; ++slot)
        table[slot] = {&GenericSpriteCore<uint16_t, UnscaledWalk>, kTest16Name};
    return table;
}

}  // namespace

// A namespace-scope constant is local to its file by default; extern gives it the linkage the
// dispatchers need.
extern constexpr SpriteJumpTable<uint16_t> CopySprite16Jump =
    PlainFamily<uint16_t, UnscaledWalk, kCopy16Names>();
// Differs from the copy table in its walk type and names only.
extern constexpr SpriteJumpTable<uint16_t> ScaleSprite16Jump =
    PlainFamily<uint16_t, ScaledWalk, kScale16Names>();
extern constexpr SpriteJumpTable<uint16_t> TestSprite16Jump = GenericFamily();
