// The scaled table: its cores walk the destination with the scale table the
// dispatcher has just filled.
#include "engine/graphics/colour_effect_table_members.h"
#include "engine/graphics/colour_effect_walks.h"

namespace colour_effect {

template <Family F, unsigned Slot>
void SpecialisedCore(const ColourEffectCoreArgs& a) {
    static_assert(F == Family::Scale);
    ScaledCore<Slot>(a);
}

}  // namespace colour_effect

constinit const ColourEffectJumpTable ScaleSpriteRGB16Jump =
    colour_effect::MakeTable<colour_effect::Family::Scale>();
