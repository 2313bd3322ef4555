// The room's name in the bar's name box, drawn at twice the size into a
// work pixel map of its own and halved with smoothing into the build pixel
// map. (The back pixel map's corner would do as the work area, but the view
// is restored from it between frames, where the name would then show.)
#include <string>

#include "engine/app/startup.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "game/core/game_fonts.h"
#include "game/core/globals.h"
#include "game/screens/status_bar.h"
#include "game/screens/status_drawing.h"
#include "game/screens/text_box.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/text.h"

namespace {
PixMapHandle nameWorkPMAP;

// The name is drawn at 36 points (twice 18). A name too long for the box at
// that size, even on two lines, is drawn smaller, down to 20 points, rather
// than cut at the box's sides.
constexpr int16_t kNameSize = 36, kSmallestNameSize = 20, kSizeStep = 2;

void UseSizeThatFits(const std::string& name, int16_t limit) {
    int16_t size = kNameSize;
    TextSize(size);
    while (size > kSmallestNameSize && !FitsOnTwoLines(name, limit)) {
        size = int16_t(size - kSizeStep);
        TextSize(size);
    }
}
}  // namespace

void DrawLevelName() {
    if (!StatusBarDrawable()) return;
    const Rect& field = statusBAR.nameRect;
    const Rect work{0, 0, int16_t(2 * (field.bottom - field.top)), int16_t(2 * (field.right - field.left))};
    if (!nameWorkPMAP) CreatePixMap_Graphics(16, &nameWorkPMAP, &work, 1, 0, 1);
    CopyBits(statusPMAP, nameWorkPMAP, &field, &work, srcCopy, nullptr);

    PushPort();
    SetPort_PixMap(nameWorkPMAP, nullptr);
    PushTextParams();
    TextFont(chanceryFONT);
    ForeColorOfIndex(104);
    constexpr int16_t kOffset = 8;
    const int16_t limit = int16_t(2 * (field.right - field.left - 8));
    const int16_t third = int16_t((work.bottom - work.top) / 3);
    const ConstStringPtr name = mainLEVEL.levelName;
    const std::string all(reinterpret_cast<const char*>(name + 1), name[0]);
    UseSizeThatFits(all, limit);
    std::string first, second;
    if (SplitIntoTwoLines(all, limit, &first, &second)) {
        DrawCentredLine(first, work, int16_t(work.top + third + kOffset));
        DrawCentredLine(second, work, int16_t(work.top + 2 * (kOffset + third)));
    } else {
        DrawCentredLine(all, work, int16_t(work.top + (work.bottom - work.top) / 2 + kOffset));
    }
    RGBForeColor(&blackRGB);
    PopTextParams();
    PopPort();

    CopyBits(nameWorkPMAP, buildPMAP, &work, &field, ditherCopy, nullptr);
}
