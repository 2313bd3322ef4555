// The GL mouse cursor: its picture is mainGUI's, placed with its hot spot on
// the mouse and drawn at its scale. Only its placement is kept until the
// GL overlays are built.
#pragma once

struct CursorGL {
    float hotSpotV = 0.0f;  // picture pixels, multiplied by the scale when placed
    float hotSpotH = 0.0f;
    float scale = 1.0f;
};

extern CursorGL mainCURS;
