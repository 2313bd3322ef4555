/*
 * Tries the sheets in bossPMAP in order, skipping null ones, and returns the first that takes the
 * image, else null.
 */
#include "game/bosses/boss_pixmap.h"

#include "game/core/game_images.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"

PixMapHandle BossPixmap(const char* name, Rect* at) {
    Rect place = at ? *at : bossRECT;
    for (PixMapHandle sheet : bossPMAP) {
        if (sheet && LoadImageRU3_Smart(name, sheet, &place, nullptr)) return sheet;
    }
    return nullptr;
}
