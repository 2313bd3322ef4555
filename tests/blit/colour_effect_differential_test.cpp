// Random colour-effect blits through the public dispatchers: the specialised
// unscaled cores against the generic path (TestSpriteRGB16), the scaled cores
// against the scaled sampling drawn pixel by pixel by the generic rule, and
// the scaled cores at natural size against the unscaled ones.
#include <gtest/gtest.h>

#include <bitset>
#include <string>

#include "colour_effect_scenarios.h"
#include "engine/blit/colour_effect_tables.h"
#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_geometry.h"

namespace {

constexpr int kBlits = 20000;

// Builds the failure message that identifies a blit: slot, mode, turns, the two flips as adjacent
// digits, and the levels if the scenario has them.
std::string Describe(const ColourEffectScenario& s, unsigned slot) {
    std::string text = "slot " + std::to_string(slot) + " mode " + std::to_string(s.mode) + " turns " +
                       std::to_string(s.quarterTurns) + " flips " + std::to_string(s.flipH) +
                       std::to_string(s.flipV);
    if (s.levels)
        text += " levels " + std::to_string(s.levels->red) + "," + std::to_string(s.levels->green) + "," +
                std::to_string(s.levels->blue) + "," + std::to_string(s.levels->alpha);
    return text;
}

// Every real slot reached, no stub slot, and no stub's alert.
void ExpectEveryRealSlotAndNoStub(const std::bitset<kColourEffectSlots>& reached, const std::string& alerts) {
    // Compares both ways: a real slot that was not reached fails, and so does a stub slot that
    // was.
    for (unsigned slot = 0; slot < kColourEffectSlots; slot++)
        EXPECT_EQ(reached[slot], IsRealColourEffectSlot(slot)) << "slot " << slot;
    EXPECT_EQ(alerts, "");
}

TEST(ColourEffectDifferential, SpecialisedUnscaledCoresDrawWhatTheGenericPathDraws) {
    ColourEffectScenarios scenarios(12);
    std::bitset<kColourEffectSlots> reached;
    testing::internal::CaptureStderr();
    for (int i = 0; i < kBlits; i++) {
        const ColourEffectScenario s = scenarios.Next(true);
        // Both destinations come from the same scenario, so they start alike and any difference
        // comes from the drawing.
        auto specialised = s.NewDestination(), generic = s.NewDestination();
        ColourEffectCoreArgs args;
        unsigned slot = 0;
        // Prepares the blit only to learn its slot. When preparation returns false no slot is
        // counted, but both paths still run and have to agree.
        if (PrepareColourEffect(s.Request(specialised->handle()), SpriteScaling::kUnscaled, &args, &slot))
            reached.set(slot);
        s.Draw(CopySpriteRGB16, specialised->handle());
        s.Draw(TestSpriteRGB16, generic->handle());
        ASSERT_EQ(specialised->pixels, generic->pixels) << "blit " << i << ": " << Describe(s, slot);
    }
    ExpectEveryRealSlotAndNoStub(reached, testing::internal::GetCapturedStderr());
}

// The scaled walk restated by coordinates: the source line of each row from
// the vertical error, the source column of each visible column from the
// scale table; each destination pixel then drawn by the generic core alone.
void DrawScaledByReference(const ColourEffectCoreArgs& a) {
    // With alpha the source and its alpha plane move by different steps, which decides how the
    // scale table is to be read below.
    const bool alpha = a.alphaStart != nullptr;
    std::vector<int32_t> columnOf(size_t(a.visibleWidth));
    // When shrinking, the table holds the advance after each visible column. Without alpha it is
    // already multiplied by colStep, so dividing gives columns again: an entry of -2 with colStep
    // -1 means 2 columns.
    if (a.minifyH) {
        int32_t column = 0;
        for (int32_t c = 0; c < a.visibleWidth; c++) {
            columnOf[c] = column;
            column += alpha ? scaleTABLE[c] : scaleTABLE[c] / a.colStep;
        }
    } else {
        // When enlarging, entry k is the number of destination columns that source column k fills.
        // Runs of 2 and 3 with 4 visible columns give 0, 0, 1, 1, the last run being cut at the
        // edge.
        for (int32_t c = 0, k = 0; c < a.visibleWidth; k++)
            for (int32_t run = scaleTABLE[k]; run > 0 && c < a.visibleWidth; run--) columnOf[c++] = k;
    }
    const int32_t lineStep = WalkLineStep(a.rowDirection, a.srcRowPixels);
    const int32_t alphaLineStep = alpha ? WalkLineStep(a.rowDirection, a.alphaRowBytes) : 0;
    // Relies on dstEnd lying a whole number of rows past dstStart.
    const int32_t rows = int32_t(a.dstEnd - a.dstStart) / a.dstRowPixels;
    int32_t error = a.vError, line = 0;
    for (int32_t r = 0; r < rows; r++) {
        for (int32_t c = 0; c < a.visibleWidth; c++) {
            // Copies the levels, mode and lookup unchanged, then narrows the walk to one row of
            // one pixel, so the scaled steps of the original no longer matter.
            ColourEffectCoreArgs pixel = a;
            pixel.srcStart = a.srcStart + line * lineStep + columnOf[c] * a.colStep;
            pixel.dstStart = a.dstStart + r * a.dstRowPixels + c;
            pixel.dstEnd = pixel.dstStart + 1;
            pixel.dstRowPixels = pixel.visibleWidth = 1;
            // The mask follows the destination position and is not scaled, while the alpha plane
            // below follows the sampled source position.
            if (a.maskStart) pixel.maskStart = a.maskStart + r * a.maskRowPixels + c;
            if (alpha) pixel.alphaStart = a.alphaStart + line * alphaLineStep + columnOf[c] * a.alphaColStep;
            TestSpriteRGB16Jump[0](pixel);
        }
        for (error += a.srcSpanV; error >= a.dstSpanV; error -= a.dstSpanV) line++;
    }
}

TEST(ColourEffectDifferential, ScaledCoresDrawTheScaledSamplingByTheGenericRule) {
    // Each test that scales makes sure of the table itself, so it can run alone or in any order.
    if (!scaleTABLE) InitScaleTable();
    ColourEffectScenarios scenarios(34);
    std::bitset<kColourEffectSlots> reached;
    testing::internal::CaptureStderr();
    for (int i = 0; i < kBlits; i++) {
        const ColourEffectScenario s = scenarios.Next(false);
        auto scaled = s.NewDestination(), reference = s.NewDestination();
        ColourEffectCoreArgs args;
        unsigned slot = 0;
        // Prepared on the reference's own handle, so the arguments point into its pixels. The
        // reference is drawn at once, because it also reads the shared scaleTABLE, which is not
        // part of args. If preparation returns false the reference stays untouched, and
        // ScaleSpriteRGB16 must then leave its destination untouched too.
        if (PrepareColourEffect(s.Request(reference->handle()), SpriteScaling::kScaled, &args, &slot)) {
            reached.set(slot);
            DrawScaledByReference(args);
        }
        s.Draw(ScaleSpriteRGB16, scaled->handle());
        ASSERT_EQ(scaled->pixels, reference->pixels) << "blit " << i << ": " << Describe(s, slot);
    }
    ExpectEveryRealSlotAndNoStub(reached, testing::internal::GetCapturedStderr());
}

// Compares two specialised paths directly, with no generic core involved, so it adds a check on
// the scaled walk when nothing needs scaling. Slots are not tracked here, and the slot in a
// failure message is just 0.
TEST(ColourEffectDifferential, ScaledCoresAtNaturalSizeDrawWhatTheUnscaledCoresDraw) {
    if (!scaleTABLE) InitScaleTable();
    ColourEffectScenarios scenarios(56);
    for (int i = 0; i < kBlits / 4; i++) {
        const ColourEffectScenario s = scenarios.Next(true);
        auto scaled = s.NewDestination(), unscaled = s.NewDestination();
        s.Draw(ScaleSpriteRGB16, scaled->handle());
        s.Draw(CopySpriteRGB16, unscaled->handle());
        ASSERT_EQ(scaled->pixels, unscaled->pixels) << "blit " << i << ": " << Describe(s, 0);
    }
}

}  // namespace
