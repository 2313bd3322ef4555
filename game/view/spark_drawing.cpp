#include "game/view/spark_drawing.h"

#include "engine/blit/pixel_colors.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/main_window.h"
#include "engine/sprites/level_view.h"
#include "game/core/game_screen.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"

void Spark::SetDrawLoc() {
    if (!active) return;
    const ViewPlacement view = CurrentViewPlacement();
    drawH = int16_t((hPos >> 8) + view.ToScreenH());
    drawV = int16_t((vPos >> 8) + view.ToScreenV());
}

namespace {

// Every live spark placed in the view; those outside it die, the others are
// plotted when `plot` is set. With "Enhanced FPS" the frame drawn right
// after a step shows the view only part-way to where the step leaves it, so
// sparks die only on the frame that ends the step: which sparks live must
// not depend on how many frames a step is drawn in, or a game would play
// back differently with other frame settings.
void PlaceSparks(bool plot) {
    const bool viewAtStepEnd = !fpsInterpolate;
    for (sparkNum = int16_t(SPARK.Size() - 1); sparkNum >= 0; sparkNum--) {
        Spark& spark = SPARK[uint32_t(sparkNum)];
        if (!spark.active) continue;
        spark.SetDrawLoc();
        const bool inView = spark.drawH >= viewRECT.left && spark.drawH < viewRECT.right &&
                            spark.drawV >= viewRECT.top && spark.drawV < viewRECT.bottom;
        if (!inView) {
            if (viewAtStepEnd) spark.active = 0;
        } else if (plot) {
            DrawPixelRGB_16(buildPMAP, spark.drawH, spark.drawV, &spark.color);
        }
    }
}

}  // namespace

void DrawSparks() {
    TraceCall("DrawSparks");
    PlaceSparks(true);
}

void CullSparks() { PlaceSparks(false); }
