// The natural-size and generic tables. The scaled table is built in its own
// file so that the two families of 56 cores compile side by side.
#include "engine/blit/colour_effect_tables.h"

#include "engine/blit/colour_effect_table_members.h"

const uint8_t* alphStart = nullptr;

namespace colour_effect {

namespace {

constexpr int CountRealSlots() {
    int count = 0;
    for (unsigned slot = 0; slot < kColourEffectSlots; slot++) count += IsRealColourEffectSlot(slot);
    return count;
}
static_assert(CountRealSlots() == 56);
// The real cores lie in slots 0-11, 16-27, 32-35, 40-43, 48-51, 56-59,
// 64-67, 72-75, 80-83 and 88-91.
static_assert(IsRealColourEffectSlot(11) && !IsRealColourEffectSlot(12) && IsRealColourEffectSlot(27) &&
              !IsRealColourEffectSlot(28) && IsRealColourEffectSlot(35) && !IsRealColourEffectSlot(36) &&
              IsRealColourEffectSlot(91) && !IsRealColourEffectSlot(92) && !IsRealColourEffectSlot(96));

}  // namespace
}  // namespace colour_effect

using namespace colour_effect;

constinit const ColourEffectJumpTable CopySpriteRGB16Jump = MakeTable<Family::Copy>();

constinit const ColourEffectJumpTable TestSpriteRGB16Jump = [] {
    ColourEffectJumpTable table{};
    for (auto& slot : table) slot = &GenericCore;
    return table;
}();
