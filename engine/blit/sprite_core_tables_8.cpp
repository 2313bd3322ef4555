// The jump tables of the 8-bit sprite cores.
#include "engine/blit/sprite_core_families.h"

using namespace sprite_core_families;

namespace {

// At this depth DispatchSprite can set the blend bit, so it can reach each of slots 0-11. Slot 11
// = 8 + 2 + 1 is lookup, blend and mask; the blend option is spelled trans in the names.
constexpr SpriteCoreNames kCopy8Names = {
    "COPY8___lookup___color___trans___mask",        "COPY8___lookup___color___trans_X_mask",
    "COPY8___lookup___color_X_trans___mask",        "COPY8___lookup___color_X_trans_X_mask",
    "COPY8___lookup_X_color___trans___mask",        "COPY8___lookup_X_color___trans_X_mask",
    "COPY8___lookup_X_color_X_trans___mask",        "COPY8___lookup_X_color_X_trans_X_mask",
    "COPY8_X_lookup___color___trans___mask",        "COPY8_X_lookup___color___trans_X_mask",
    "COPY8_X_lookup___color_X_trans___mask",        "COPY8_X_lookup___color_X_trans_X_mask",
    "COPY8_X_lookup_X_color___trans___mask_UNUSED", "COPY8_X_lookup_X_color___trans_X_mask_UNUSED",
    "COPY8_X_lookup_X_color_X_trans___mask_UNUSED", "COPY8_X_lookup_X_color_X_trans_X_mask_UNUSED",
};
// The last four names belong to stubs, which show them in an alert when called: slot 12 = 8 + 4 is
// the first with lookup and colour together.
constexpr SpriteCoreNames kScale8Names = {
    "SCALE8___lookup___color___trans___mask",        "SCALE8___lookup___color___trans_X_mask",
    "SCALE8___lookup___color_X_trans___mask",        "SCALE8___lookup___color_X_trans_X_mask",
    "SCALE8___lookup_X_color___trans___mask",        "SCALE8___lookup_X_color___trans_X_mask",
    "SCALE8___lookup_X_color_X_trans___mask",        "SCALE8___lookup_X_color_X_trans_X_mask",
    "SCALE8_X_lookup___color___trans___mask",        "SCALE8_X_lookup___color___trans_X_mask",
    "SCALE8_X_lookup___color_X_trans___mask",        "SCALE8_X_lookup___color_X_trans_X_mask",
    "SCALE8_X_lookup_X_color___trans___mask_UNUSED", "SCALE8_X_lookup_X_color___trans_X_mask_UNUSED",
    "SCALE8_X_lookup_X_color_X_trans___mask_UNUSED", "SCALE8_X_lookup_X_color_X_trans_X_mask_UNUSED",
};

// The option words run from the highest bit to the lowest: lookup 8, color 4, trans 2, mask 1.
static_assert(FollowsPlainRule(kCopy8Names, "COPY8"));
static_assert(FollowsPlainRule(kScale8Names, "SCALE8"));

}  // namespace

// The name array is passed as well as the walk because each stub is instantiated with it and its
// own slot number.
extern constexpr SpriteJumpTable<uint8_t> CopySprite8Jump = PlainFamily<uint8_t, UnscaledWalk, kCopy8Names>();
// Keeps the slot layout of the copy table, so one slot calculation in DispatchSprite serves both.
extern constexpr SpriteJumpTable<uint8_t> ScaleSprite8Jump = PlainFamily<uint8_t, ScaledWalk, kScale8Names>();
