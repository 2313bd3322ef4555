/*
 * Builds two jump tables of unscaled colour-effect cores at compile time, indexed by the sum of
 * the option flags. One holds a core specialised for each slot, or an alert stub where the flags
 * cannot combine; the other holds one generic core throughout. Both take the same argument record.
 */
#include "engine/graphics/colour_effect_tables.h"

#include <utility>

#include "engine/basic/alert_dialogs.h"
#include "engine/graphics/colour_effect_names.h"
#include "engine/graphics/colour_effect_walks.h"

const uint8_t* alphStart = nullptr;

namespace colour_effect {
namespace {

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
    // The branch not taken is never instantiated, so no walk is compiled for a stub's slot.
    if constexpr (!IsRealColourEffectSlot(Slot)) return &AlertStub<F, Slot>;
    else return &UnscaledCore<Slot>;
}

template <Family F, std::size_t... Slots>
constexpr ColourEffectJumpTable MakeTable(std::index_sequence<Slots...>) {
    // Expanded in ascending order, so index equals flag sum: slot 17 is alpha (16) plus mask (1).
    return {Member<F, Slots>()...};
}

constexpr int CountRealSlots() {
    int count = 0;
    for (unsigned slot = 0; slot < kColourEffectSlots; slot++) count += IsRealColourEffectSlot(slot);
    return count;
}
// Without a colour, 16 sets of the other four flags times three level choices give 48; with one,
// alpha, transparency and mask give 8 more.
static_assert(CountRealSlots() == 56);
// The real cores lie in slots 0-11, 16-27, 32-35, 40-43, 48-51, 56-59,
// 64-67, 72-75, 80-83 and 88-91.
static_assert(IsRealColourEffectSlot(11) && !IsRealColourEffectSlot(12) && IsRealColourEffectSlot(27) &&
              !IsRealColourEffectSlot(28) && IsRealColourEffectSlot(35) && !IsRealColourEffectSlot(36) &&
              IsRealColourEffectSlot(91) && !IsRealColourEffectSlot(92) && !IsRealColourEffectSlot(96));

}  // namespace
}  // namespace colour_effect

using namespace colour_effect;

constinit const ColourEffectJumpTable CopySpriteRGB16Jump =
    MakeTable<Family::Copy>(std::make_index_sequence<kColourEffectSlots>());

// The slot picked makes no difference here, and stub slots draw too instead of alerting.
constinit const ColourEffectJumpTable TestSpriteRGB16Jump = [] {
    ColourEffectJumpTable table{};
    for (auto& slot : table) slot = &GenericCore;
    return table;
}();
