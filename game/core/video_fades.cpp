/*
 * Chooses the route for each fade by the main device's pixel depth: colour tables at exactly 8
 * bits, gamma otherwise, including when there is no device. Both fades rebuild the shared grayClut
 * before either route starts, so the old handle must not be kept across a fade.
 */
#include "game/core/video_fades.h"

#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/display/gamma_fade.h"
#include "engine/pixels/colour_tables.h"
#include "platform/toolkit/color_conversions.h"

CTabHandle grayClut;

namespace {
constexpr int16_t kFadeSteps = 50;
const RGBColor kBlack{0, 0, 0};

bool EightBitDisplay() { return mainDEVICE && *mainDEVICE && (*mainDEVICE)->pixelSize == 8; }

// grayClut anew from the saved colour table: hue and saturation dropped,
// value halved. Left nil when no table was saved.
void MakeGrayClut() {
    DisposeCTable(grayClut);
    grayClut = nullptr;
    CTabHandle saved = GetOrigCTable();
    if (!saved || !*saved) return;
    NewCTable(&grayClut);
    CopyCTable(saved, grayClut);
    for (ColorSpec& entry : (*grayClut)->ctTable) {
        HSVColor hsv;
        RGBToHSV(&entry.rgb, &hsv);
        hsv.hue = 0;
        hsv.saturation = 0;
        // With saturation zero the three channels come out equal, at half the largest one: a value
        // of 40000 gives a gray of 20000.
        hsv.value = uint16_t(hsv.value / 2);
        HSVToRGB(&hsv, &entry.rgb);
    }
}
}  // namespace

void VideoFadeOut() {
    if (cursorVIS) SetCursorVisible(0);
    MakeGrayClut();
    if (EightBitDisplay()) {
        if (grayClut) FadeScreenTable(grayClut, kFadeSteps, mainDEVICE);
        FadeScreenColor(&kBlack, kFadeSteps, mainDEVICE);
    } else {
        FadeGammaColor(&kBlack, kFadeSteps, mainDEVICE);
    }
}

void VideoFadeIn() {
    if (!GetOrigCTable()) return;
    MakeGrayClut();
    if (EightBitDisplay()) {
        // Black is set at once so that the climb starts there whatever the screen showed before.
        SetScreenColor(&kBlack, mainDEVICE);
        FadeScreenTable(grayClut, kFadeSteps, mainDEVICE);
        FadeScreenTable(GetOrigCTable(), kFadeSteps, mainDEVICE);
    } else {
        SetGammaColor(&kBlack, mainDEVICE);
        FadeGammaTable(GetOrigGTable(), kFadeSteps, mainDEVICE);
    }
}

void RestoreGamma() { SetGammaTable(GetOrigGTable(), mainDEVICE); }
