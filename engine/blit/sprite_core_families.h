// How the plain sprite families' jump tables are built from the core
// templates of sprite_cores.h: slot i of a family holds the specialised core
// for the options of i, or, for lookup table and colour together (slots
// 12-15, never formed by the dispatchers), a stub that names itself in an
// alert. Each family's names are written out in its depth's table file and
// checked against the naming rule at compile time. (One file per depth keeps
// the instantiations of the cores building in parallel.)
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/errors.h"
#include "engine/blit/core_names.h"
#include "engine/blit/sprite_cores.h"

namespace sprite_core_families {

using SpriteCoreNames = std::array<const char*, kPlainSpriteSlots>;

constexpr std::array<std::string_view, 4> kPlainOptionWords = {"lookup", "color", "trans", "mask"};

constexpr bool IsUnusedPlainSlot(unsigned slot) { return (slot & kSlotLookup) && (slot & kSlotColor); }

constexpr bool FollowsPlainRule(const SpriteCoreNames& names, std::string_view prefix) {
    return FamilyFollowsCoreNamingRule(names, prefix, kPlainOptionWords, IsUnusedPlainSlot);
}

// A stub draws nothing and names itself.
template <class Pixel, const SpriteCoreNames& kNames, unsigned kSlot>
void UnusedSpriteCore(const SpriteCoreArgs<Pixel>&) {
    AlertDialog(kNames[kSlot], "", "OK");
}

template <class Pixel, class Walk, const SpriteCoreNames& kNames, size_t... kSlots>
constexpr SpriteJumpTable<Pixel> PlainFamily(std::index_sequence<kSlots...>) {
    SpriteJumpTable<Pixel> table{};
    ((table[kSlots] = {IsUnusedPlainSlot(kSlots) ? &UnusedSpriteCore<Pixel, kNames, kSlots>
                                                 : &SlotSpriteCore<Pixel, kSlots, Walk>,
                       kNames[kSlots]}),
     ...);
    return table;
}

template <class Pixel, class Walk, const SpriteCoreNames& kNames>
constexpr SpriteJumpTable<Pixel> PlainFamily() {
    return PlainFamily<Pixel, Walk, kNames>(std::make_index_sequence<kPlainSpriteSlots>());
}

}  // namespace sprite_core_families
