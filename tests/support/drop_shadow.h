// A dialog's drop shadow on the frame the window last showed, the window
// showing the game's picture pixel for pixel.
#pragma once

#include <gtest/gtest.h>

#include "platform/gl_context.h"
#include "platform/types.h"

// The shadow darkens the view just below the dialog (looking down column
// `h`) and fades out before its reach of 40 pixels ends, below and to the
// right (looking across row `v`); above and left of the dialog it barely
// shows. `what` names the dialog in failures.
inline void ExpectADropShadowBelowAndRightOf(const Rect& dialog, int h, int v, const char* what) {
    const ShownFrame& frame = PlatformLastShownFrame();
    if (frame.width != 640 || frame.height != 480) {
        ADD_FAILURE() << what << ": no 640 x 480 frame shown (hold a WindowPicture)";
        return;
    }
    const auto light = [&](int x, int y) {
        const uint8_t* p = &frame.rgb[(size_t(y) * size_t(frame.width) + size_t(x)) * 3];
        return p[0] + p[1] + p[2];
    };
    EXPECT_LT(light(h, dialog.bottom + 4) * 5, light(h, dialog.bottom + 44) * 4) << what << ": below";
    EXPECT_GE(light(dialog.right + 38, v) * 10, light(dialog.right + 44, v) * 9) << what << ": far right";
    EXPECT_GE(light(h, dialog.bottom + 38) * 10, light(h, dialog.bottom + 44) * 9) << what << ": far below";
    EXPECT_GE(light(h, dialog.top - 6) * 10, light(h, dialog.top - 12) * 9) << what << ": above";
    EXPECT_GE(light(dialog.left - 6, v) * 10, light(dialog.left - 12, v) * 9) << what << ": left";
}
