#include "game/screens/status_bar.h"

#include "platform/toolkit/rects.h"

StatusBar statusBAR;

void SetupStatusBar() {
    constexpr int16_t kBarTop = 440;
    SetRect(&statusBAR.barRect, 0, kBarTop, 640, 480);
    Rect* regions[] = {&statusBAR.levelNameRect, &statusBAR.skillRect,   &statusBAR.spareRect,
                       &statusBAR.rocksRect,     &statusBAR.healthRect,  &statusBAR.scoreRect,
                       &statusBAR.livesRect,     &statusBAR.elixirsRect, &statusBAR.warpsRect,
                       &statusBAR.keysRect,      &statusBAR.bombsRect,   &statusBAR.gasRect,
                       &statusBAR.timeRect,      &statusBAR.ampmRect};
    for (Rect* region : regions) OffsetRect(region, 0, kBarTop);
    for (Rect& region : statusBAR.spareRects) OffsetRect(&region, 0, kBarTop);
    for (Rect& region : statusBAR.slotRect) OffsetRect(&region, 0, kBarTop);
    for (Rect& region : statusBAR.armorRect) OffsetRect(&region, 0, kBarTop);
}
