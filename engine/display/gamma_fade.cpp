/*
 * Moves the display's gamma from one table to another in even steps, with curGamma as the record
 * of what the display was last given. A fade saves its target in tempGAMMA, loads the record into
 * fadeGAMMA as the moving start and hands each step to SetDeviceGammaTable, which updates the
 * record and, in full screen, the display. InitFading has to come first, since the fades return at
 * once while gammaFadingINITED is 0. The colour-table half has its own flag and only copies the
 * wanted table to currentCLUT.
 */
#include "engine/display/gamma_fade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/core/memory.h"
#include "engine/app/startup.h"
#include "engine/math/ticks.h"
#include "engine/display/displays.h"
#include "engine/pixels/colour_tables.h"
#include "platform/toolkit/color_conversions.h"
#include "platform/display_gamma.h"
#include "platform/result_codes.h"

uint8_t gammaFadingINITED;
uint8_t clutFadingINITED;
GammaTable* currentGAMMA;
GammaTable* fadeGAMMA;
GammaTable* tempGAMMA;
GammaTable* origGAMMA;
float curGamma[3][256];
int32_t curGammaCount;
CTabHandle currentCLUT;
CTabHandle fadeCLUT;
CTabHandle tempCLUT;
CTabHandle origCLUT;

namespace {
constexpr int32_t kEntries = 256;
constexpr int32_t kTableFloats = 3 * kEntries;

// The three channels of a table one after the other.
float* Floats(GammaTable* table) { return table->red; }
const float* Floats(const GammaTable* table) { return table->red; }
// Relies on red, green and blue lying in GammaTable without a gap: channel 1 starts at float 256,
// channel 2 at 512. The fades also run over all 768 floats as one array, so a field put between
// the channels would break them.
float* Channel(GammaTable* table, int c) { return Floats(table) + c * kEntries; }

void FreeGammaTables() {
    for (GammaTable** table : {&currentGAMMA, &fadeGAMMA, &tempGAMMA, &origGAMMA}) {
        JX_DisposePtr(*table);
        *table = nullptr;
    }
}

// Frees the old set first, so a second InitFading does not leak it. On false some of the tables
// may already exist, and the caller has to free them.
bool MakeGammaTables() {
    FreeGammaTables();
    for (GammaTable** table : {&currentGAMMA, &fadeGAMMA, &tempGAMMA, &origGAMMA}) {
        *table = static_cast<GammaTable*>(JX_NewPtr(sizeof(GammaTable)));
        if (!*table) return false;
    }
    return true;
}

// A flat table gives every input level the same output, so the whole screen takes the colour: a
// channel of 0xFFFF becomes 1.0, one of 0 becomes 0.0.
void FillFlat(GammaTable* table, const RGBColor& color) {
    const uint16_t channels[3] = {color.red, color.green, color.blue};
    for (int c = 0; c < 3; c++) std::fill_n(Channel(table, c), kEntries, float(channels[c]) / 65535.0f);
}

// A nil or empty device handle counts as direct colour, so FadeScreenTable still records its table
// then.
bool DirectColourDevice(GDHandle device) { return !device || !*device || (*device)->pixelSize > 8; }
}  // namespace

void InitFading() {
    // The colour tables are made once, and they stay in use when the displays or the gamma tables
    // below cannot be set up.
    if (!clutFadingINITED) {
        for (CTabHandle* table : {&currentCLUT, &fadeCLUT, &tempCLUT, &origCLUT}) NewCTable(table);
        CopyCTable(GetOrigCTable(), origCLUT);
        CopyCTable(origCLUT, currentCLUT);
        clutFadingINITED = 1;
    }
    if (InitDisplays(mainDISPLAY) != 0) {
        AlertDialog("Unable to initialize the monitor.  Gamma fading will not be available.", "", "OK");
        return;
    }
    // The main device is always a screen with a driver here.
    if (!MakeGammaTables()) {
        FreeGammaTables();
        return;
    }
    // Set before the first read, because GetDeviceGammaTable answers -1 while the flag is 0.
    gammaFadingINITED = 1;
    if (APPL.gameWindow)
        curGammaCount = PlatformGetDisplayTransfer(kEntries, curGamma[0], curGamma[1], curGamma[2]);
    if (GetDeviceGammaTable(currentGAMMA, mainDEVICE) != 0) {
        DisposeFading();
        return;
    }
    for (GammaTable* table : {fadeGAMMA, tempGAMMA, origGAMMA}) *table = *currentGAMMA;
}

void DisposeFading() {
    if (clutFadingINITED) {
        for (CTabHandle* table : {&currentCLUT, &fadeCLUT, &tempCLUT, &origCLUT}) {
            DisposeCTable(*table);
            *table = nullptr;
        }
        clutFadingINITED = 0;
    }
    if (!gammaFadingINITED) return;
    // Has to run while the flag is set and the tables exist: SetGammaTable is a one-step fade that
    // works in fadeGAMMA and tempGAMMA.
    if (APPL.gameWindow) SetGammaTable(origGAMMA, mainDEVICE);
    FreeGammaTables();
    gammaFadingINITED = 0;
}

// Nothing here keeps the new pointer, so the table belongs to the caller. Without gamma fading
// *table is left as it was.
void NewGTable(GammaTable** table) {
    if (!gammaFadingINITED || !table) return;
    *table = static_cast<GammaTable*>(JX_NewPtr(sizeof(GammaTable)));
    if (*table) **table = *origGAMMA;
}

void CopyGTable(const GammaTable* source, GammaTable* destination) {
    if (!gammaFadingINITED || !destination) return;
    if (!source) source = origGAMMA;
    if (source != destination) *destination = *source;
}

GammaTable* GetOrigGTable() { return origGAMMA; }

void GetGammaTable(GammaTable* table, GDHandle) {
    if (table && currentGAMMA) *table = *currentGAMMA;
}

void BuildGTable(GammaTable* table, const RGBColor* color, float brightness, float contrast) {
    if (!table) return;
    const RGBColor c = color ? *color : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    brightness = std::clamp(brightness, 0.0f, 1.0f);
    contrast = std::clamp(contrast, 0.0f, 1.0f);
    // Half of the contrast taken away goes in below the ramp, which keeps a white ramp centred on
    // brightness / 2. Brightness 1 with contrast 0.5 gives offset 0.25 and gain 0.5, a ramp from
    // 0.25 to 0.75; contrast 0 gives a flat 0.5.
    const float offset = brightness * (1 - contrast) / 2;
    const float gain = brightness * contrast;
    const uint16_t channels[3] = {c.red, c.green, c.blue};
    for (int ch = 0; ch < 3; ch++) {
        const float m = float(channels[ch]) / 65535.0f * gain;
        for (int32_t i = 0; i < kEntries; i++) Channel(table, ch)[i] = float(i) * m / 255.0f + offset;
    }
}

// Answers from the record in curGamma and does not ask the display again.
int16_t GetDeviceGammaTable(GammaTable* table, GDHandle) {
    if (!gammaFadingINITED) return -1;
    if (!table) return 0;
    for (int c = 0; c < 3; c++) {
        if (curGammaCount == kEntries)
            std::copy_n(curGamma[c], kEntries, Channel(table, c));
        else
            InterpolateFloats(curGamma[c], Channel(table, c), curGammaCount, kEntries);
    }
    return 0;
}

int16_t SetDeviceGammaTable(const GammaTable* table, GDHandle) {
    if (!gammaFadingINITED) return -1;
    if (!table) return paramErr;
    // Recorded in a window too, so that DisplayTakesScreenModeGamma has the table at hand when the
    // window comes to cover the screen.
    std::copy_n(table->red, kEntries, curGamma[0]);
    std::copy_n(table->green, kEntries, curGamma[1]);
    std::copy_n(table->blue, kEntries, curGamma[2]);
    curGammaCount = kEntries;
    // In full screen currentGAMMA is not touched here; the two fade methods set it once their
    // steps are done.
    if (IsFullScreen())
        return int16_t(PlatformSetDisplayTransfer(kEntries, table->red, table->green, table->blue));
    *currentGAMMA = *table;
    return 0;
}

void DisplayTakesScreenModeGamma(bool fullScreen) {
    if (!gammaFadingINITED) return;
    GammaTable taken = *origGAMMA;
    if (fullScreen) GetDeviceGammaTable(&taken, nullptr);
    // Goes straight to the platform and leaves curGamma and currentGAMMA alone, so a table
    // recorded earlier is still there for the next change to full screen.
    PlatformSetDisplayTransfer(kEntries, taken.red, taken.green, taken.blue);
}

void FadeGammaTable(const GammaTable* target, int16_t steps, GDHandle device) {
    if (!gammaFadingINITED || !target) return;
    *tempGAMMA = *target;
    // The target had to be saved before this read, which overwrites fadeGAMMA: FadeGammaColor
    // passes fadeGAMMA itself as the target.
    GetDeviceGammaTable(fadeGAMMA, device);
    if (steps != 0) {
        float delta[kTableFloats];
        // With 4 steps from 1.0 to 0.0 delta is -0.25: the loop shows 0.75, 0.5 and 0.25, and the
        // call after it shows tempGAMMA itself, so rounding errors from the additions do not last.
        // One step skips the loop and its waiting.
        for (int32_t i = 0; i < kTableFloats; i++)
            delta[i] = (Floats(tempGAMMA)[i] - Floats(fadeGAMMA)[i]) / float(steps);
        for (int32_t j = 1; j < steps; j++) {
            StartTicks();
            for (int32_t i = 0; i < kTableFloats; i++) Floats(fadeGAMMA)[i] += delta[i];
            SetDeviceGammaTable(fadeGAMMA, device);
            WaitTicks(1);
        }
        SetDeviceGammaTable(tempGAMMA, device);
    }
    // The target as copied before the fade: a target that is itself one of
    // the working tables has been overwritten by the steps meanwhile.
    *currentGAMMA = *tempGAMMA;
}

void FadeGammaColor(const RGBColor* color, int16_t steps, GDHandle device) {
    if (!gammaFadingINITED || !color) return;
    FillFlat(fadeGAMMA, *color);
    FadeGammaTable(fadeGAMMA, steps, device);
}

void SetGammaTable(const GammaTable* table, GDHandle device) { FadeGammaTable(table, 1, device); }

void SetGammaColor(const RGBColor* color, GDHandle device) { FadeGammaColor(color, 1, device); }

// Shows one table without waiting, so the caller sets the pace. Each step is worked out from both
// ends and not from the step before, so steps may be left out: step 3 of 4 from 1.0 to 0.0 gives
// 0.25 directly.
void FadeGammaTable_Step(const GammaTable* from, const GammaTable* to, int16_t step, int16_t steps,
                         GDHandle device) {
    if (!gammaFadingINITED || !from || !to) return;
    if (steps != 0) {
        for (int32_t i = 0; i < kTableFloats; i++) {
            const float delta = Floats(to)[i] - Floats(from)[i];
            Floats(fadeGAMMA)[i] = Floats(from)[i] + delta * float(step) / float(steps);
        }
        SetDeviceGammaTable(fadeGAMMA, device);
    }
    *currentGAMMA = *fadeGAMMA;
}

void InterpolateFloats(const float* source, float* destination, int32_t count, int32_t n) {
    if (source == destination || !source || !destination || n <= 0) return;
    if (count <= 0) {
        std::fill_n(destination, n, 0.0f);
        return;
    }
    if (count == n) {
        std::copy_n(source, n, destination);
        return;
    }
    // A single output would make n - 1 a zero divisor in the loop below.
    if (n == 1) {
        destination[0] = source[0];
        return;
    }
    // The first and last outputs fall on the first and last inputs. Stretching 3 values to 5 puts
    // output 1 at 1 * 2 / 4 = 0.5, halfway between source[0] and source[1]. The cap on high keeps
    // it inside the source.
    for (int32_t i = 0; i < n; i++) {
        const float at = float(i) * float(count - 1) / float(n - 1);
        const int32_t low = int32_t(std::floor(at)), high = std::min(int32_t(std::ceil(at)), count - 1);
        destination[i] = source[low] + (source[high] - source[low]) * (at - float(low));
    }
}

CTabHandle GetOrigCTable() {
    if (!mainDEVICE) {
        ErrorDialog("mainDEVICE is nil.", "GetOrigCTable()", 0, 1);
        return nullptr;
    }
    // The screens here are all direct-colour devices, which keep no table
    // of their own.
    return origCLUT;
}

void GetScreenTable(CTabHandle table, GDHandle) {
    if (clutFadingINITED) CopyCTable(currentCLUT, table);
}

// The step count is ignored, and for an indexed device currentCLUT stays unchanged.
void FadeScreenTable(CTabHandle target, int16_t, GDHandle device) {
    if (!clutFadingINITED) return;
    if (!device) device = mainDEVICE;
    // Only direct-colour screens exist here: the table is only recorded.
    if (DirectColourDevice(device)) CopyCTable(target, currentCLUT);
}

void FadeScreenColor(const RGBColor* color, int16_t steps, GDHandle device) {
    if (!clutFadingINITED) return;
    if (!fadeCLUT || !*fadeCLUT) {
        ErrorDialog("FadeScreenColor():  fadeCLUT is nil.", "", 0, 1);
        return;
    }
    // ctSize is the index of the last entry, so 255 means a table of 256 colours.
    if ((*fadeCLUT)->ctSize != 255) {
        ErrorDialog("FadeScreenColor():  fadeCLUT.ctSize is invalid.",
                    std::to_string((*fadeCLUT)->ctSize).c_str(), 0, 1);
        return;
    }
    if (!color) return;
    for (ColorSpec& entry : (*fadeCLUT)->ctTable) entry.rgb = *color;
    FadeScreenTable(fadeCLUT, steps, device);
}

void SetScreenTable(CTabHandle table, GDHandle device) { FadeScreenTable(table, 1, device); }

void SetScreenColor(const RGBColor* color, GDHandle device) { FadeScreenColor(color, 1, device); }

void FadeScreenTable_Step(CTabHandle, CTabHandle, int16_t, int16_t, GDHandle) {}
