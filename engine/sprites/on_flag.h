// A sprite's on flag: nonzero while the sprite is active and drawn.
//
// A group of sprites walked every step (a pool of the game, a sprite's
// parts) can keep one bit a member telling which of them are on, so that a
// walk goes straight from one that is on to the next and a search for a free
// member reads a word instead of every member. The flag keeps its bit right
// itself, on every change whoever makes it: the bit cannot fall behind the
// flag.
#pragma once

#include <bit>
#include <cstdint>

class OnFlag {
public:
    OnFlag() = default;
    // A copy takes the value alone: the bit stays the original's.
    OnFlag(const OnFlag& other) : value(other.value) {}
    OnFlag& operator=(const OnFlag& other) { return *this = other.value; }

    OnFlag& operator=(uint8_t isOn) {
        value = isOn;
        if (word) *word = (*word & ~(uint64_t(1) << bit)) | (uint64_t(isOn != 0) << bit);
        return *this;
    }
    operator uint8_t() const { return value; }

    // From now on bit `index` of *to (0 to 63) is set while the flag is on;
    // it is set or cleared at once to match.
    void Mirror(uint64_t* to, uint8_t index) {
        word = to;
        bit = index;
        *this = value;
        mirrorsMade++;
    }
    // The word the flag keeps its bit in, none when it keeps none, and the bit.
    const uint64_t* MirrorWord() const { return word; }
    uint8_t MirrorBit() const { return bit; }

    // Counts every Mirror call: what was learnt of which flags keep which
    // bits holds while it is unchanged.
    static inline uint64_t mirrorsMade = 0;

private:
    uint8_t value{};
    uint8_t bit{};
    uint64_t* word{};
};

// Searches over the bits of a group's flags, member n at bit n % 64 of word
// n / 64.
namespace on_bits {

// Of the members of one word below `end` (1 to 64), the highest whose bit
// is set, or clear; -1 for none.
inline int32_t HighestInWord(uint64_t word, int32_t end, bool set) {
    const uint64_t bits = (set ? word : ~word) & (~uint64_t(0) >> (64 - end));
    return bits ? 63 - std::countl_zero(bits) : -1;
}

// The highest member below `end` whose bit is set, or clear; -1 for none.
inline int32_t HighestBelow(const uint64_t* words, int32_t end, bool set) {
    while (end > 0) {
        const int32_t w = (end - 1) / 64;
        const int32_t found = HighestInWord(words[w], end - w * 64, set);
        if (found >= 0) return w * 64 + found;
        end = w * 64;
    }
    return -1;
}

}  // namespace on_bits
