/*
 * Fills the shared mask table from a global object's constructor.
 */
#include "engine/blit/blit_pixel_formats.h"

uint32_t rlMask[32][32];

MaskTableConstructor::MaskTableConstructor() {
    for (int begin = 0; begin < 32; ++begin) {
        for (int end = 0; end < 32; ++end) {
            const uint32_t high = 0xFFFFFFFFu >> begin;
            const uint32_t low = 0xFFFFFFFFu << (31 - end);
            // For (6, 10), 0x03FFFFFF and 0xFFE00000 overlap in 0x03E00000; a wrapping pair needs
            // the union instead.
            rlMask[begin][end] = begin <= end ? (high & low) : (high | low);
        }
    }
}

MaskTableConstructor maskTableConstructor;
