// The named jump tables of the plain sprite families, built from the core
// templates of sprite_cores.h: slot i of a family holds the specialised core
// for the options of i, or, for lookup table and colour together (slots
// 12-15, never formed by the dispatchers), a stub that names itself in an
// alert. Each family's names are written out and checked against the naming
// rule at compile time.
#include <utility>

#include "engine/basic/alert_dialogs.h"
#include "engine/graphics/core_names.h"
#include "engine/graphics/sprite_cores.h"

namespace {

using SpriteCoreNames = std::array<const char*, kPlainSpriteSlots>;

// The order ties each word to a slot bit, highest first: in the names below lookup adds 8 to the
// slot, color 4, trans 2 and mask 1. Changing the order here means reordering the name tables too.
constexpr std::array<std::string_view, 4> kPlainOptionWords = {"lookup", "color", "trans", "mask"};

// Both bits must be set: slot 12 (8 + 4) is unused, while slots 8 and 4 are real cores. The name
// check and PlainFamily share this test, so the names ending in _UNUSED and the stubs fall on the
// same slots.
constexpr bool IsUnusedPlainSlot(unsigned slot) { return (slot & kSlotLookup) && (slot & kSlotColor); }

// Being constexpr, it can run inside the assertions below; the prefix is the part of the name that
// tells one family from another.
constexpr bool FollowsPlainRule(const SpriteCoreNames& names, std::string_view prefix) {
    return FamilyFollowsCoreNamingRule(names, prefix, kPlainOptionWords, IsUnusedPlainSlot);
}

// The position in the list is the slot. "_X_" before a word means the option is on, "___" that it
// is off: slot 6 (4 + 2) is COPY8___lookup_X_color_X_trans___mask. Each line holds an even slot
// without mask and the odd slot after it with mask.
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
// PlainFamily takes these arrays as reference template arguments, which need static storage, so
// they have to stay at namespace scope and can't become locals of a function.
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
// Slot for slot the same options as the COPY8 names, so one slot number means the same drawing
// options whether the sprite is scaled or not.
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
// For example, slot 9 (8 + 1) is SCALE16_X_lookup___color___trans_X_mask.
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
// One name serves the whole test family; it is spelled like slot 0, with no option on, so in that
// table it says nothing about the slot it was read from.
constexpr const char* kTest16Name = "TEST16___lookup___color___trans___mask";

// A misspelt or misplaced name stops the build here, before it could label the wrong core in a
// table or in a stub's alert.
static_assert(FollowsPlainRule(kCopy8Names, "COPY8"));
static_assert(FollowsPlainRule(kCopy16Names, "COPY16"));
static_assert(FollowsPlainRule(kCopy32Names, "COPY32"));
static_assert(FollowsPlainRule(kScale8Names, "SCALE8"));
static_assert(FollowsPlainRule(kScale16Names, "SCALE16"));
static_assert(FollowsPlainRule(kScale32Names, "SCALE32"));
static_assert(FollowsCoreNamingRule(kTest16Name, "TEST16", kPlainOptionWords, 0, false));

// A stub draws nothing and names itself.
template <class Pixel, const SpriteCoreNames& kNames, unsigned kSlot>
void UnusedSpriteCore(const SpriteCoreArgs<Pixel>&) {
    // Table and slot are template arguments, so the stub knows its name without being passed it:
    // slot 13 of the COPY8 family shows COPY8_X_lookup_X_color___trans_X_mask_UNUSED.
    AlertDialog(kNames[kSlot], "", "OK");
}

// The index sequence is there for its type: it lets the compiler deduce kSlots as 0, 1, 2 and so
// on, and a slot must be a compile-time constant to select a specialised core.
template <class Pixel, class Walk, const SpriteCoreNames& kNames, size_t... kSlots>
constexpr SpriteJumpTable<Pixel> PlainFamily(std::index_sequence<kSlots...>) {
    // The fold over the comma operator below makes one assignment per slot, pairing a function
    // with its name. Both arms of the conditional are compiled for each slot, so SlotSpriteCore
    // must also be valid code for slots 12 to 15, although its address isn't stored there.
    SpriteJumpTable<Pixel> table{};
    ((table[kSlots] = {IsUnusedPlainSlot(kSlots) ? &UnusedSpriteCore<Pixel, kNames, kSlots>
                                                 : &SlotSpriteCore<Pixel, kSlots, Walk>,
                       kNames[kSlots]}),
     ...);
    return table;
}

// The overload callers use: it takes no argument and supplies the sequence from 0 to
// kPlainSpriteSlots - 1, so the tables grow with that constant.
template <class Pixel, class Walk, const SpriteCoreNames& kNames>
constexpr SpriteJumpTable<Pixel> PlainFamily() {
    return PlainFamily<Pixel, Walk, kNames>(std::make_index_sequence<kPlainSpriteSlots>());
}

// Puts the same function and name in all slots, so the slot a caller picks makes no difference to
// which core runs. Slots 12 to 15 get the generic core too, not a stub.
constexpr SpriteJumpTable<uint16_t> GenericFamily() {
    SpriteJumpTable<uint16_t> table{};
    for (int slot = 0; slot < kPlainSpriteSlots; ++slot)
        table[slot] = {&GenericSpriteCore<uint16_t, UnscaledWalk>, kTest16Name};
    return table;
}

}  // namespace

// A constexpr variable is private to its source file by default; extern makes the table visible to
// the linker. Pixel type, walk and name list are matched by hand in these definitions, since the
// assertions look at the names alone.
extern constexpr SpriteJumpTable<uint8_t> CopySprite8Jump = PlainFamily<uint8_t, UnscaledWalk, kCopy8Names>();
extern constexpr SpriteJumpTable<uint16_t> CopySprite16Jump =
    PlainFamily<uint16_t, UnscaledWalk, kCopy16Names>();
extern constexpr SpriteJumpTable<uint32_t> CopySprite32Jump =
    PlainFamily<uint32_t, UnscaledWalk, kCopy32Names>();
// The scaled tables differ from the copy tables in the walk and the names; the pixel type and the
// meaning of a slot stay the same.
extern constexpr SpriteJumpTable<uint8_t> ScaleSprite8Jump = PlainFamily<uint8_t, ScaledWalk, kScale8Names>();
extern constexpr SpriteJumpTable<uint16_t> ScaleSprite16Jump =
    PlainFamily<uint16_t, ScaledWalk, kScale16Names>();
extern constexpr SpriteJumpTable<uint32_t> ScaleSprite32Jump =
    PlainFamily<uint32_t, ScaledWalk, kScale32Names>();
// Has the type of CopySprite16Jump, so it can be indexed with the same slots.
extern constexpr SpriteJumpTable<uint16_t> TestSprite16Jump = GenericFamily();
