// How a colour-effect jump table is filled: slot i gets the family's core
// specialised for flag set i, or an alert stub named after the slot for the
// flag sets the dispatchers never form. The tables are built by expanding
// the 128 slot numbers, so every member is a template instantiation.
#pragma once

#include <utility>

#include "engine/core/errors.h"
#include "engine/blit/colour_effect_names.h"
#include "engine/blit/colour_effect_tables.h"
#include "engine/blit/colour_effect_walks.h"

namespace colour_effect {

enum class Family { Copy, Scale };

constexpr std::string_view PrefixOf(Family family) { return family == Family::Copy ? "COPY16" : "SCALE16"; }

template <Family F, unsigned Slot>
constexpr CoreName kStubName = MakeCoreName(PrefixOf(F), Slot, true);

// A flag set the dispatchers never form: say so by name and draw nothing.
template <Family F, unsigned Slot>
void AlertStub(const ColourEffectCoreArgs&) {
    AlertDialog(kStubName<F, Slot>.text, "", "OK");
}

template <Family F, unsigned Slot>
constexpr ColourEffectCore Member() {
    if constexpr (IsRealColourEffectSlot(Slot)) return &SpecialisedCore<F == Family::Scale, Slot>;
    else return &AlertStub<F, Slot>;
}

template <Family F, std::size_t... Slots>
constexpr ColourEffectJumpTable MakeTable(std::index_sequence<Slots...>) {
    return {Member<F, Slots>()...};
}

template <Family F>
constexpr ColourEffectJumpTable MakeTable() {
    return MakeTable<F>(std::make_index_sequence<kColourEffectSlots>());
}

}  // namespace colour_effect
