// The scaled table: its cores walk the destination with the scale table the
// dispatcher has just filled.
#include "engine/blit/colour_effect_table_members.h"

constinit const ColourEffectJumpTable ScaleSpriteRGB16Jump =
    colour_effect::MakeTable<colour_effect::Family::Scale>();
