#include "game/view/free_rect.h"

Rect FreeRect::GetBounds() const {
    return Rect{int16_t(cornerV[0] >> 8), int16_t(cornerH[0] >> 8), int16_t(cornerV[2] >> 8),
                int16_t(cornerH[2] >> 8)};
}

void OffsetFreeRect(FreeRect* quad, int16_t dh, int16_t dv) {
    for (int n = 0; n < 4; n++) {
        quad->cornerH[n] += int32_t(dh) * 256;
        quad->cornerV[n] += int32_t(dv) * 256;
    }
}
