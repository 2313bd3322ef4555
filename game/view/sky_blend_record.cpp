/*
 * Remembers, for each phase of the cross-fade, the blend last written there, so that a pass that
 * would change nothing can be recognised. Notes and queries both go through Blended, which makes
 * them comparable.
 */
#include "game/view/sky_blend_record.h"

#include "game/view/cross_fade.h"

namespace {
constexpr int32_t kWholeSecond = 32;  // the weight that gives the second picture alone
}

void SkyBlendRecord::Forget() {
    for (Content& phase : phases) phase = Content{};
}

// Blends that give the same pixels get one form: pictures 3 and 5 at weight 32 become {5, 5, 0},
// the same as 5 blended with itself.
SkyBlendRecord::Content SkyBlendRecord::Blended(int8_t prev, int8_t next, int32_t weight) {
    if (prev == next || weight == 0) return Content{prev, prev, 0};
    if (weight == kWholeSecond) return Content{next, next, 0};
    return Content{prev, next, int8_t(weight)};
}

void SkyBlendRecord::NotePass(int8_t prev, int8_t next, int32_t pass) {
    const BlendPass written = BlendPassOf(pass);
    phases[written.phase] = Blended(prev, next, written.weight);
}

void SkyBlendRecord::Note(int8_t prev, int8_t next, int32_t level, uint8_t full) {
    level = BlendLevel(level);
    if (!full && level == 0) return;
    const int32_t last = level - 1;
    // From level 20, a full blend notes passes 12 to 19, a single one only pass 19.
    for (int32_t pass = full ? last - 7 : last; pass <= last; pass++) NotePass(prev, next, pass);
}

bool SkyBlendRecord::Holds(int8_t prev, int8_t next, int32_t level) const {
    level = BlendLevel(level);
    if (level == 0) return true;
    const BlendPass pass = BlendPassOf(level - 1);
    return phases[pass.phase] == Blended(prev, next, pass.weight);
}
