// The two boss sheets (bossPMAP), lent to the bosses and henchmen of a
// room; clearing the room's sprites gives both back.
#pragma once

#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

// The first boss sheet not yet lent, holding the picture "name" at the
// top-left of `at` (bossRECT when none) and now lent; none when both are.
PixMapHandle BossPixmap(const char* name, Rect* at);
