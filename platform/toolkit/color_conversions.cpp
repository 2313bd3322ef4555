/*
 * Converts colours through doubles from 0 to 1, rounding the results to 16-bit channels, and hands
 * out heap copies of the standard colour table, each stamped with the next number of one shared
 * counter.
 */
#include "platform/toolkit/color_conversions.h"

#include <algorithm>
#include <cmath>

#include "platform/toolkit/drawing.h"

namespace {

// p and q are the lowest and highest channel levels. The callers shift the hue by up to a third of
// the circle, so one turn added or taken brings t back to 0-1.
double HueToChannel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

uint16_t ToChannel(double v) { return uint16_t(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0)); }

int32_t nextSeed = 1024;

}  // namespace

void RGB2HSL(const RGBColor* rgb, HSLColor* hsl) {
    double r = rgb->red / 65535.0, g = rgb->green / 65535.0, b = rgb->blue / 65535.0;
    double max = std::max({r, g, b}), min = std::min({r, g, b});
    double l = (max + min) / 2, h = 0, s = 0;
    if (max > min) {
        double d = max - min;
        s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
        // The largest channel sets the base, in sixths of the circle: pure blue gives 0 + 4, h
        // becomes 4/6 and the stored hue 43691.
        if (max == r)
            h = (g - b) / d + (g < b ? 6 : 0);
        else if (max == g)
            h = (b - r) / d + 2;
        else
            h = (r - g) / d + 4;
        h /= 6;
    }
    *hsl = {uint16_t(std::lround(h * 65536.0) & 0xFFFF), ToChannel(s), ToChannel(l)};
}

void HSL2RGB(const HSLColor* hsl, RGBColor* rgb) {
    double h = hsl->hue / 65536.0, s = hsl->saturation / 65535.0, l = hsl->lightness / 65535.0;
    if (s == 0) {
        *rgb = {ToChannel(l), ToChannel(l), ToChannel(l)};
        return;
    }
    double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    *rgb = {ToChannel(HueToChannel(p, q, h + 1.0 / 3)), ToChannel(HueToChannel(p, q, h)),
            ToChannel(HueToChannel(p, q, h - 1.0 / 3))};
}

CTabHandle GetCTable(int16_t depth) {
    if (depth != 8) return nullptr;
    auto** handle = new ColorTable*(new ColorTable(StandardColorTable()));
    (*handle)->ctSeed = GetCTSeed();
    return handle;
}

void DisposeCTable(CTabHandle table) {
    if (!table) return;
    // The table goes first, as its address is read from the handle.
    delete *table;
    delete table;
}

int32_t GetCTSeed() { return nextSeed++; }
