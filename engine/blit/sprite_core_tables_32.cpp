// The jump tables of the 32-bit sprite cores.
#include "engine/blit/sprite_core_families.h"

using namespace sprite_core_families;

namespace {

// Two names stand on each line, so the fourth line starts at slot 6. Blend slots such as 2 and 3
// are named and filled although DispatchSprite sets the blend bit only for one-byte pixels.
constexpr SpriteCoreNames kCopy32Names = {
    "COPY32___lookup___color___trans___mask",        "COPY32___lookup___color___trans_X_mask",
    "COPY32___lookup___color_X_trans___mask",        "COPY32___lookup___color_X_trans_X_mask",
    "COPY32___lookup_X_color___trans___mask",        "COPY32___lookup_X_color___trans_X_mask",
    "COPY32___lookup_X_color_X_trans___mask",        "COPY32___lookup_X_color_X_trans_X_mask",
    "COPY32_X_lookup___color___trans___mask",        "COPY32_X_lookup___color___trans_X_mask",
    "COPY32_X_lookup___color_X_trans___mask",        "COPY32_X_lookup___color_X_trans_X_mask",
    "COPY32_X_lookup_X_color___trans___mask_UNUSED", "COPY32_X_lookup_X_color___trans_X_mask_UNUSED",
    "COPY32_X_lookup_X_color_X_trans___mask_UNUSED", "COPY32_X_lookup_X_color_X_trans_X_mask_UNUSED",
};
// Slot 9 = 8 + 1 is lookup with mask, so its name has the X before those two words.
constexpr SpriteCoreNames kScale32Names = {
    "SCALE32___lookup___color___trans___mask",        "SCALE32___lookup___color___trans_X_mask",
    "SCALE32___lookup___color_X_trans___mask",        "SCALE32___lookup___color_X_trans_X_mask",
    "SCALE32___lookup_X_color___trans___mask",        "SCALE32___lookup_X_color___trans_X_mask",
    "SCALE32___lookup_X_color_X_trans___mask",        "SCALE32___lookup_X_color_X_trans_X_mask",
    "SCALE32_X_lookup___color___trans___mask",        "SCALE32_X_lookup___color___trans_X_mask",
    "SCALE32_X_lookup___color_X_trans___mask",        "SCALE32_X_lookup___color_X_trans_X_mask",
    "SCALE32_X_lookup_X_color___trans___mask_UNUSED", "SCALE32_X_lookup_X_color___trans_X_mask_UNUSED",
    "SCALE32_X_lookup_X_color_X_trans___mask_UNUSED", "SCALE32_X_lookup_X_color_X_trans_X_mask_UNUSED",
};

// The prefix is part of the check, so a list copied from another depth without renaming does not
// compile.
static_assert(FollowsPlainRule(kCopy32Names, "COPY32"));
static_assert(FollowsPlainRule(kScale32Names, "SCALE32"));

}  // namespace

// Built at compile time, so the table is ready before any run-time initialisation. The element
// type must match the extern declaration, and DispatchSprite deduces its pixel type from it.
extern constexpr SpriteJumpTable<uint32_t> CopySprite32Jump =
    PlainFamily<uint32_t, UnscaledWalk, kCopy32Names>();
// ScaledWalk must stay paired with the kScaled that ScaleSprite32 passes.
extern constexpr SpriteJumpTable<uint32_t> ScaleSprite32Jump =
    PlainFamily<uint32_t, ScaledWalk, kScale32Names>();
