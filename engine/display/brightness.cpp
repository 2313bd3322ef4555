/*
 * Sets the brightness of the screen, from black through normal to white, and loads the colour
 * tables it works with. On screens deeper than 8 bits the levels are gamma tables, otherwise they
 * are colour tables, and GammaPath picks between the two. BuildBrightGammas and BuildBrightCluts
 * prepare one table per level, ShowLevel puts one on the screen, and mainBRIGHT holds the current
 * level. The fades and the plain black and normal settings go to the screen directly instead of
 * through ShowLevel.
 */
#include "engine/display/brightness.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/core/memory.h"
#include "engine/app/startup.h"
#include "engine/math/ticks.h"
#include "engine/display/game_window.h"
#include "engine/display/gamma_fade.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/colour_tables.h"
#include "platform/toolkit/color_conversions.h"

int8_t mainBRIGHT = kNormalLevel;
GammaTable* brightGAMMA[kBrightLevels];
CTabHandle brightCLUT[kBrightLevels];
uint8_t brightTABLE[kBrightLevels][256];
int16_t clutID;
int32_t clutSEED;
CTabHandle oldAnimCLUT[4];

namespace {
constexpr int16_t kSettleTicks = 2;
constexpr int16_t kFadeSteps = 24;
const char kMemoryError[] = "Sorry, a memory error has occured.";

// Decided at every call, by the main screen's depth.
bool GammaPath() {
    // mainDEVICE may still be null here, so the system's main device stands in for it.
    GDHandle device = mainDEVICE ? mainDEVICE : GetMainDevice();
    return (*device)->pixelSize > 8;
}

int8_t Clamped(int8_t level) { return std::clamp(level, kBlackLevel, kWhiteLevel); }

void ShowLevel(int8_t level) {
    // The level is kept within range and recorded even if its table has not been built; the screen
    // then stays as it is.
    mainBRIGHT = Clamped(level);
    if (GammaPath()) {
        if (brightGAMMA[mainBRIGHT]) SetGammaTable(brightGAMMA[mainBRIGHT], nullptr);
    } else if (brightCLUT[mainBRIGHT]) {
        SetScreenTable(brightCLUT[mainBRIGHT], nullptr);
    }
}

void WalkLevels(int8_t from, int8_t to) {
    const int8_t step = from < to ? 1 : -1;
    // Both ends are shown, so the test comes after the step is drawn: a walk from white starts by
    // jumping to full white. Each level lasts at least the one tick waited for.
    for (int8_t level = from;; level = int8_t(level + step)) {
        StartTicks();
        ShowLevel(level);
        WaitTicks(1);
        if (level == to) break;
    }
}

// A plain share of the base: 0.5 at level 12 becomes 0.25.
float Darkened(float base, int level) { return base * float(level) / 24.0f; }

// Moves the base towards 1 as the level rises from 24 to 48. For a base of 0.5, level 24 gives
// 0.5, level 36 gives 1 - 0.5 * 12 / 24 = 0.75, and level 48 gives 1.
float Lightened(float base, int level) { return 1.0f + (1.0f - base) * float(48 - level) / -24.0f; }

uint16_t LevelledChannel(uint16_t c, int level) {
    if (level <= kNormalLevel) return uint16_t(int32_t(c) * level / 24);
    // The same climb in whole numbers: 32768 at level 36 becomes 32768 + 12 * 32768 / 24 = 49152.
    // At level 48 the sum is 65536, which would wrap to 0 in 16 bits, hence the limit.
    return uint16_t(std::min(int32_t(c) + (level - 24) * (65536 - int32_t(c)) / 24, 65535));
}

// The application's 'clut' resource of that id, else the system's table of
// that depth (8 is the standard 8-bit table).
CTabHandle LoadColourTable(int16_t id) {
    CTabHandle table = nullptr;
    LoadCTable(&table, id);
    return table;
}
}  // namespace

void PrepAnimation() {
    JXEL.NormBright = NormBright_Displays;
    InitFading();
}

void StopAnimation() { DisposeFading(); }

// Rebuilds the gamma table of each level from the given base, else from curResGAMMA, else from
// origGAMMA. Nothing happens until gammaFadingINITED is set.
void BuildBrightGammas(const GammaTable* base) {
    if (!gammaFadingINITED) return;
    // A copy: the base may be one of the tables rebuilt below.
    const GammaTable* chosen = base ? base : curResGAMMA ? curResGAMMA : origGAMMA;
    const GammaTable b = *chosen;
    for (int level = 0; level < kBrightLevels; level++) {
        JX_DisposePtr(brightGAMMA[level]);
        brightGAMMA[level] = nullptr;
        NewGTable(&brightGAMMA[level]);
        if (!brightGAMMA[level]) {
            ErrorDialog(kMemoryError, "build bright gamma tables", 0, 1);
            return;
        }
    }
    // The loop below runs through 768 values from here, so GammaTable must keep its three channels
    // of 256 entries one right after another.
    const float* in = b.red;
    for (int level = 0; level < kBrightLevels; level++) {
        float* out = brightGAMMA[level]->red;
        for (int i = 0; i < 3 * 256; i++) {
            if (level == kBlackLevel)
                out[i] = 0.0f;
            else if (level < kNormalLevel)
                out[i] = Darkened(in[i], level);
            else if (level == kNormalLevel)
                out[i] = in[i];
            else if (level < kWhiteLevel)
                out[i] = Lightened(in[i], level);
            else
                out[i] = 1.0f;
        }
    }
}

void SetBright(int8_t level) {
    ShowLevel(level);
    // The pause is the only difference from SetFastBright.
    Delay(kSettleTicks);
}

void SetFastBright(int8_t level) { ShowLevel(level); }

void MinBright() {
    // Uses a plain colour, so black works even before any level's table is built.
    mainBRIGHT = kBlackLevel;
    if (GammaPath())
        SetGammaColor(&blackRGB, nullptr);
    else
        SetScreenColor(&blackRGB, nullptr);
    Delay(kSettleTicks);
}

int32_t NormBright_Displays() {
    mainBRIGHT = kNormalLevel;
    if (GammaPath()) {
        if (brightGAMMA[kNormalLevel]) SetGammaTable(brightGAMMA[kNormalLevel], nullptr);
    } else if (mainCLUT) {
        // Shows mainCLUT, the table SetScreenClut loaded, and not the normal level's entry in
        // brightCLUT.
        SetScreenTable(mainCLUT, nullptr);
    }
    Delay(kSettleTicks);
    return 0;
}

void MaxBright() { SetBright(kWhiteLevel); }

void Brighter() {
    if (mainBRIGHT < kWhiteLevel) ShowLevel(int8_t(mainBRIGHT + 1));
}

void Darker() {
    if (mainBRIGHT > kBlackLevel) ShowLevel(int8_t(mainBRIGHT - 1));
}

void FadeIn() {
    // Set to the level the fade ends at, before the fade begins.
    mainBRIGHT = kNormalLevel;
    if (GammaPath()) {
        if (brightGAMMA[kNormalLevel]) FadeGammaTable(brightGAMMA[kNormalLevel], kFadeSteps, nullptr);
    } else if (mainCLUT) {
        FadeScreenTable(mainCLUT, kFadeSteps, nullptr);
    }
}

void FadeOut() {
    mainBRIGHT = kBlackLevel;
    if (GammaPath())
        FadeGammaColor(&blackRGB, kFadeSteps, nullptr);
    else
        FadeScreenColor(&blackRGB, kFadeSteps, nullptr);
}

void WhiteIn() { WalkLevels(kWhiteLevel, kNormalLevel); }

void WhiteOut() { WalkLevels(kNormalLevel, kWhiteLevel); }

// Loads the normal table again by clutID, which must be set beforehand, then derives the other
// levels' tables from it and fills brightTABLE.
void BuildBrightCluts(int16_t) {
    DisposeCTable(brightCLUT[kNormalLevel]);
    brightCLUT[kNormalLevel] = LoadColourTable(clutID);
    if (!brightCLUT[kNormalLevel]) {
        ErrorDialog(kMemoryError, "BuildBrightCluts() load main CLUT", 0, 1);
        return;
    }
    for (int level = 0; level < kBrightLevels; level++) {
        // Tables from an earlier build are used again; the normal one was just loaded and is
        // passed over too.
        if (brightCLUT[level]) continue;
        NewCTable(&brightCLUT[level]);
        if (!brightCLUT[level]) {
            ErrorDialog(kMemoryError, "BuildBrightCluts() new brightness CLUT", 0, 1);
            return;
        }
    }
    const ColorTable& normal = **brightCLUT[kNormalLevel];
    for (int level = 0; level < kBrightLevels; level++) {
        if (level == kNormalLevel) continue;
        ColorTable& table = **brightCLUT[level];
        // ctSize is the last index and not the count, so the loops over entries include it.
        const int16_t last = std::min(table.ctSize, normal.ctSize);
        for (int16_t j = 0; j <= last; j++) {
            const RGBColor& c = normal.ctTable[j].rgb;
            table.ctTable[j].rgb = RGBColor{LevelledChannel(c.red, level), LevelledChannel(c.green, level),
                                            LevelledChannel(c.blue, level)};
        }
    }
    // Maps each colour index at each level to the nearest entry of the normal table, so a pixel
    // can be made lighter or darker without changing the palette. Indexes stop at 255 to fit the
    // row and its bytes.
    for (int level = 0; level < kBrightLevels; level++) {
        const ColorTable& table = **brightCLUT[level];
        for (int16_t j = 0; j <= std::min<int16_t>(table.ctSize, 255); j++)
            brightTABLE[level][j] =
                uint8_t(ClosestClutMatch(brightCLUT[kNormalLevel], &table.ctTable[j].rgb));
    }
}

int16_t ClosestClutMatch(CTabHandle table, const RGBColor* color) {
    if (!table || !*table || !color) return 0;
    const ColorTable& t = **table;
    int16_t best = 0;
    uint64_t bestDistance = UINT64_MAX;
    // Running downwards with a strict comparison makes the highest index win a tie: if entries 0
    // and 255 are both black, black gives 255.
    for (int16_t i = std::min<int16_t>(t.ctSize, 255); i >= 0; i--) {
        const RGBColor& c = t.ctTable[i].rgb;
        const int64_t dr = int64_t(c.red) - color->red, dg = int64_t(c.green) - color->green,
                      db = int64_t(c.blue) - color->blue;
        // The squares of three 16-bit differences can add up to about 12.9 thousand million, more
        // than 32 bits hold.
        const uint64_t distance = uint64_t(dr * dr + dg * dg + db * db);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void SetScreenClut(int16_t id) {
    // An id of -1 keeps the table already loaded and shows it again.
    if (id != -1) {
        DisposeCTable(mainCLUT);
        mainCLUT = LoadColourTable(id);
    }
    if (!mainCLUT) {
        ErrorDialog("Failed to load the CLUT.", ("CLUT    #" + std::to_string(id)).c_str(), 0, 1);
        return;
    }
    // Windows take no palette here and no port of the window is indexed.
    FadeScreenTable(mainCLUT, 0, nullptr);
    if (APPL.gameWindow) {
        CTabHandle screen = GetOrigCTable();
        if (screen && *screen) clutSEED = (*screen)->ctSeed;
    }
}

void ChangeScreenClut(int16_t id, uint8_t rebuild) {
    SetScreenClut(id);
    if (rebuild) BuildBrightCluts(0);
}

void CycleEntries(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t start, uint8_t) {
    if (!mainCLUT || !*mainCLUT) return;
    const uint8_t sources[4] = {a, b, c, d};
    const ColorTable& main = **mainCLUT;
    for (int phase = 0; phase < 4; phase++) {
        if (!oldAnimCLUT[phase]) NewCTable(&oldAnimCLUT[phase]);
        ColorTable& table = **oldAnimCLUT[phase];
        for (int j = 0; j < 4; j++) {
            const int entry = start + j;
            // Each phase turns the four colours one place further: phase 0 gives a, b, c, d and
            // phase 1 gives d, a, b, c. Adding 4 keeps the index from going negative, as j - phase
            // can be -3.
            const uint8_t source = sources[(j - phase + 4) % 4];
            // Entries outside either table are left alone, so a start near the end changes fewer
            // than four.
            if (entry > table.ctSize || source > main.ctSize) continue;
            table.ctTable[entry].rgb = main.ctTable[source].rgb;
        }
    }
}

void SetWindowClut(int16_t id, WindowRef window) {
    CTabHandle table = LoadColourTable(id);
    if (!table) {
        ErrorDialog("Clut not found!", "SetWindowClut()", 0, 1);
        return;
    }
    // The table was loaded only to find out whether it exists; the window's colours are not
    // touched.
    DisposeCTable(table);
    if (!window)
        ErrorDialog("The clut could not be set because the window was not initialized.", "SetWindowClut()", 0,
                    1);
}
