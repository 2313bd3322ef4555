// What the composed sky's pixels hold, phase by phase of the cross-fade's
// 4x4 pattern: the two sky pictures (their indexes in the level's sky map)
// and the weight each phase was last blended at.
//
// Between two full blends the sky's refresh is the only writer of those
// pixels (a change of the sky pictures always ends in a full blend), so a
// pass whose phase already holds what it would write changes nothing and
// can be left out. A picture blended with itself, or at weight 0 or 32, is
// one picture whatever the weight: the common case of a span between two
// hours that shows one picture throughout refreshes nothing at all.
#pragma once

#include <cstdint>

class SkyBlendRecord {
public:
    // Every phase unknown.
    void Forget();
    // The blend of the two pictures at `level` done: with full 1 its eight
    // passes, else the one pass of its level.
    void Note(int8_t prev, int8_t next, int32_t level, uint8_t full);
    // The incremental pass at `level` would write only what its phase holds
    // (also when it writes nothing, at level 0).
    bool Holds(int8_t prev, int8_t next, int32_t level) const;

private:
    struct Content {
        int8_t first = -1, second = -1;
        int8_t weight = -1;
        bool operator==(const Content&) const = default;
    };
    static Content Blended(int8_t prev, int8_t next, int32_t weight);
    void NotePass(int8_t prev, int8_t next, int32_t pass);

    Content phases[8];
};
