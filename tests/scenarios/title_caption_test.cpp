// Every line of the title's story fits the caption it is drawn into,
// measured in the face and size it is drawn with: no line is cut.
#include <gtest/gtest.h>

#include <string>

#include "engine/gl/image_buffer.h"
#include "engine/gui/gui_vars.h"
#include "game/core/game_fonts.h"
#include "game/screens/title_story.h"
#include "scenarios/scenario_test.h"

namespace {

class TitleCaptionLines : public ScenarioTest {};

// The columns of the shared buffer that the caption's lines inked, leftmost
// and rightmost; the caption picture takes its top left part.
struct Ink {
    int left = -1, right = -1;
};
Ink InkOf(const ImageBuffer& buffer, int height) {
    Ink ink;
    for (int x = 0; x < buffer.width; x++)
        for (int y = 0; y < height; y++)
            if (buffer.pixels[size_t(y) * size_t(buffer.width) + size_t(x)] >> 24) {
                if (ink.left < 0) ink.left = x;
                ink.right = x;
            }
    return ink;
}

TEST_F(TitleCaptionLines, EveryLineOfTheStoryFitsItsCaption) {
    for (char part = 0; part < 8; part++) {
        BuildStoryText(part);
        RenderStoryText();
        const Rect& place = titleVARS.storyRect;
        const int width = int(float(place.right - place.left) / mainGUI.scale);
        const int height = int(float(place.bottom - place.top) / mainGUI.scale);
        const Ink ink = InkOf(*mainGUI.imageBuff, height);
        EXPECT_GT(ink.left, 0) << "part " << int(part) << ": cut at the left";
        EXPECT_LT(ink.right, width - 1) << "part " << int(part) << ": cut at the right";
    }
}

}  // namespace
