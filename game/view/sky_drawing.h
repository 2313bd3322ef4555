// The sky objects drawn over the room's sky after its back layers: the
// distant scenery (the mountain strip, or the hazy giant tree over its
// parallax strip), the stars, the sun and the moon. The sky picture's own
// opaque parts (clouds) are laid back over each object through the sky's
// alpha, and the mountains are restored in front of whatever rose behind
// them. Off the game screen (the main and end screens) only the stars, sun
// and moon are drawn.
#pragma once

#include "platform/types.h"

// The whole pass; nothing with the "Sky Objects" preference off.
void DrawSunMoon();
// The sky picture laid back over rect (screen coordinates) through its alpha
// plane, the picture wrapping at its edges.
void DrawSkyAlpha(const Rect* rect);
// The giant-tree scenery's strip, squashed to the camera's height and drawn
// three-quarters opaque at 1/8 of the view's movement.
void DrawBackStripFade();

// The rectangle the squashed giant-tree strip was last made for; emptied by
// a level restart so that the next frame makes it anew.
extern Rect oldMazePict;
