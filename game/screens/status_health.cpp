// The health bar of the status bar.
#include "engine/app/startup.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "game/screens/status_bar.h"
#include "game/screens/status_drawing.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kLowColour = 67, kHighColour = 162, kWarningColour = 3, kPoisonColour = 222;
constexpr int8_t kPoisoned = 2;

// The low and high colours, taken once, at the first bar drawn.
bool healthColoursTaken = false;
RGBColor healthRgb[2];

// ctSize is the table's last index, not its count, so an index equal to it is still valid.
bool MainColour(int16_t index, RGBColor* out) {
    if (!mainCLUT || !*mainCLUT || index > (*mainCLUT)->ctSize) return false;
    *out = (*mainCLUT)->ctTable[index].rgb;
    return true;
}

// The difference is taken in signed 32 bits so that a falling channel works too: 200 to 100 at
// 30/60 gives 150.
uint16_t BlendChannel(uint16_t from, uint16_t to, int16_t num, int16_t den) {
    return uint16_t(int32_t(from) + (int32_t(to) - int32_t(from)) * num / den);
}

}  // namespace

void BlendRGBColors(const RGBColor* from, const RGBColor* to, RGBColor* out, int16_t num, int16_t den) {
    out->red = BlendChannel(from->red, to->red, num, den);
    out->green = BlendChannel(from->green, to->green, num, den);
    out->blue = BlendChannel(from->blue, to->blue, num, den);
}

void DrawHealthBar() {
    if (!StatusBarDrawable()) return;
    if (!healthColoursTaken) {
        // If either colour is missing the flag stays false, and the next draw tries again.
        healthColoursTaken = MainColour(kLowColour, &healthRgb[0]) && MainColour(kHighColour, &healthRgb[1]);
    }
    const int16_t health = HERO.health;
    Rect bar = statusBAR.healthRect;
    InsetRect(&bar, 5, 5);
    bar.left = int16_t(bar.left + 20);
    // Measured from the left edge already moved, so that must come first: a field 130 wide leaves
    // 100 pixels, and health 50 fills 50 of them.
    bar.right = int16_t(bar.left + (bar.right - bar.left) * health / 100);

    StatusFieldDrawing drawing(statusBAR.healthRect);
    // Poison replaces the high colour but not the warning, which still shows at 20 and below.
    if (HERO.poisonState == kPoisoned && health > 20) {
        ForeColorOfIndex(kPoisonColour);
    } else if (health >= 80) {
        ForeColorOfIndex(kHighColour);
    } else if (health <= 20) {
        ForeColorOfIndex(kWarningColour);
    } else if (healthColoursTaken) {
        RGBColor blend;
        // Health is 21 to 79 here; 50 gives 30/60, halfway between the two colours.
        BlendRGBColors(&healthRgb[0], &healthRgb[1], &blend, int16_t(health - 20), 60);
        RGBForeColor(&blend);
    }
    PaintRect(&bar);
}
