/*
 * Checks how buttons, check boxes, radio buttons, sliders and text fields are put together from
 * the pictures in mainGUI. A test gives a control its rectangle and state, calls Draw and inspects
 * drawn, the recorded image draws in their order with destination, brightness and alpha. Indexes
 * into that list thus stand for the order of drawing: shadow before face, ends before middle
 * tiles. The list grows until it is cleared, so tests clear it before a Draw whose indexes should
 * start at 0. Rectangles are top, left, bottom, right, and points also put the vertical value
 * first.
 */
#include <gtest/gtest.h>

#include "engine/gl/freetype_text.h"
#include "engine/gui/button_gl.h"
#include "engine/gui/checkbox_gl.h"
#include "engine/gui/slider_gl.h"
#include "engine/gui/text_field_gl.h"
#include "gui/gui_fixture.h"
#include "platform/toolkit/font_registry.h"

namespace {

using ControlSkins = GuiTest;

// The pieces of one pass of a button whose rectangle starts at left 0, in
// draw order: left end, right end, middle tiles left to right.
std::vector<RectF> PassPieces(const std::vector<DrawnImage>& draws) {
    std::vector<RectF> pieces;
    for (const DrawnImage& d : draws) pieces.push_back(d.dest);
    return pieces;
}

TEST_F(ControlSkins, MiddleTilesRepeatAndTheLastIsSqueezedIntoWhatRemains) {
    struct Case {
        const char* name;
        int16_t width;                 // of the button
        std::vector<float> tileEdges;  // left, right of each middle tile
    };
    // Ends 10 wide, tiles 20: the middle space is the width less 20.
    const Case cases[] = {
        {"1.5 tiles: one full, one squeezed", 50, {10, 30, 30, 40}},
        {"exactly 2 tiles: two full", 60, {10, 30, 30, 50}},
        {"under one tile: one squeezed", 25, {10, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawn.clear();
        ButtonGL button;
        button.rect = Rect{0, 0, 16, c.width};
        button.enabled = 0;  // the face pass only
        button.Draw();
        const std::vector<RectF> pieces = PassPieces(drawn);
        // Two ends plus one piece for each pair of edges. A width of 50 leaves 30 in the middle:
        // one tile of 20 and one squeezed into 10.
        ASSERT_EQ(pieces.size(), 2 + c.tileEdges.size() / 2);
        EXPECT_EQ(pieces[0], R(0, 0, 16, 10));
        EXPECT_EQ(pieces[1], R(0, float(c.width - 10), 16, float(c.width)));
        for (size_t t = 0; t < c.tileEdges.size() / 2; t++)
            EXPECT_EQ(pieces[2 + t], R(0, c.tileEdges[2 * t], 16, c.tileEdges[2 * t + 1])) << "tile " << t;
        // Pieces 0 and 1 are the ends and use pictures 0 and 2; the later pieces repeat picture 1.
        for (size_t i = 0; i < pieces.size(); i++)
            EXPECT_EQ(drawn[i].image, &mainGUI.buttonImages[i < 2 ? 2 * i : 1]);
    }
}

TEST_F(ControlSkins, ButtonLooksShadowPressedAndDisabled) {
    ButtonGL button;
    // 40 wide leaves 20 between the ends, exactly one tile, so a pass has three pieces and index 3
    // is the left end of the face.
    button.rect = Rect{0, 0, 16, 40};
    MakePicture(&button.titleImage, 20, 10);
    button.Draw();
    // Shadow (3 right and down, black at 0.15), then the face.
    ASSERT_EQ(drawn.size(), 6u + 1u);  // two passes of three pieces, the title
    EXPECT_EQ(drawn[0].dest, R(3, 3, 19, 13));
    EXPECT_FLOAT_EQ(drawn[0].brightness, 0.0f);
    EXPECT_FLOAT_EQ(drawn[0].alpha, 0.15f);
    EXPECT_EQ(drawn[3].dest, R(0, 0, 16, 10));
    EXPECT_FLOAT_EQ(drawn[3].brightness, 1.0f);
    EXPECT_FLOAT_EQ(drawn[3].alpha, 1.0f);

    drawn.clear();
    button.hilite = 1;
    button.Draw();
    // A pressed face moves 1 pixel right and down and darkens.
    EXPECT_EQ(drawn[3].dest, R(1, 1, 17, 11));
    EXPECT_FLOAT_EQ(drawn[3].brightness, 0.75f);

    drawn.clear();
    button.hilite = 0;
    button.enabled = 0;
    button.Draw();
    // Disabled, the button has no shadow pass, so the face starts at index 0; face and title fade
    // alike.
    ASSERT_EQ(drawn.size(), 3u + 1u);
    EXPECT_EQ(drawn[0].dest, R(0, 0, 16, 10));
    EXPECT_FLOAT_EQ(drawn[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(button.titleImage.alpha, 0.25f);

    drawn.clear();
    button.visible = 0;
    button.Draw();
    EXPECT_TRUE(drawn.empty());
}

TEST_F(ControlSkins, TheButtonTitleIsCentredAndMovesWithThePressedFace) {
    ButtonGL button;
    button.rect = Rect{10, 10, 30, 70};
    MakePicture(&button.titleImage, 20, 10);
    mainGUI.buttonTitleOffset = PointF{0.0f, 1.0f};
    button.DrawTitle(0);
    // The button is 60 x 20 and the title 20 x 10, so centring gives top 10 + 5 and left 10 + 20 =
    // 30; the offset adds 1 to the left.
    EXPECT_EQ(drawn.back().dest, R(15, 31, 25, 51));
    button.DrawTitle(1);
    EXPECT_EQ(drawn.back().dest, R(16, 32, 26, 52));
    // An icon is drawn in the title's place.
    ImageGL icon;
    MakePicture(&icon, 8, 8);
    button.iconImage = &icon;
    button.DrawTitle(0);
    EXPECT_EQ(drawn.back().image, &icon);
    // An 8 x 8 icon is centred by its own size: top 10 + 6, left 10 + 26, plus the same offset of
    // 1.
    EXPECT_EQ(drawn.back().dest, R(16, 37, 24, 45));
    // mainGUI is not local to this test, so the offset is set again here rather than left at 0, 1.
    mainGUI.buttonTitleOffset = PointF{1.0f, 1.0f};
}

TEST_F(ControlSkins, TitleTexturesTakeTheGameSizes) {
    const FT_Face face = LoadFont(RegisteredFontFile("Gill Sans Bold"));
    // Stops the test here if the font is not available, before the null face reaches the text
    // functions.
    ASSERT_NE(face, nullptr);
    mainGUI.buttonFont = mainGUI.checkboxFont = face;
    mainGUI.buttonTextSize = 24.0f;
    mainGUI.buttonTextScale.v = 1.1f;
    mainGUI.buttonTextOffset.v = -2.0f;
    mainGUI.checkboxTextSize = 19.2f;
    mainGUI.checkboxTextOffset.v = -2.0f;

    ButtonGL button;
    button.SetTitle("OK");
    button.Render();
    EXPECT_EQ(button.titleImage.Width(), DrawTextWidth("OK", face, 24.0f) + 9);
    EXPECT_EQ(button.titleImage.Height(), 26);

    CheckboxGL box;
    box.rect = Rect{0, 100, 16, 101};
    // An empty title leaves just the fixed margins in the picture's width.
    box.SetTitle("");
    box.Render();
    EXPECT_EQ(box.titleImage.Width(), 6) << "3 m with m = 2";
    EXPECT_EQ(box.titleImage.Height(), 26);
    // Render replaces the right edge of 101 given above, so the clickable area fits the title.
    EXPECT_EQ(box.rect.right, 100 + 16 + 6 + 8) << "box + title + 8";

    mainGUI.imageBuff = nullptr;
    // Without the shared drawing buffer the call returns an empty rectangle and leaves the earlier
    // title picture as it was.
    EXPECT_EQ(RenderButtonTitle(&button.titleImage, "Cancel"), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(button.titleImage.Height(), 26);
}

TEST_F(ControlSkins, CheckBoxesShowTheirValueAndAShadowedTitle) {
    struct Case {
        int16_t value;
        int on;
    };
    CheckboxGL box;
    RadioGL radio;
    box.rect = radio.rect = Rect{0, 0, 16, 100};
    MakePicture(&box.titleImage, 40, 10);
    // Any value above 0 shows as on; 0 and negative values show as off.
    for (const Case c : {Case{2, 1}, Case{1, 1}, Case{0, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.value);
        drawn.clear();
        box.value = radio.value = c.value;
        box.Draw();
        radio.Draw();
        EXPECT_EQ(drawn[0].image, &mainGUI.checkboxImages[c.on]);
        EXPECT_EQ(drawn[0].dest, R(0, 0, 16, 16));
        // The box adds three draws, its picture, the title's shadow and the title, so the radio
        // button's picture is at index 3.
        EXPECT_EQ(drawn[3].image, &mainGUI.radioImages[c.on]);
    }
    // The title 4 pixels right of the box, centred; its shadow 2 further.
    EXPECT_EQ(drawn[1].dest, R(5, 22, 15, 62));
    EXPECT_FLOAT_EQ(drawn[1].alpha, 0.15f);
    // Top is (16 - 10) / 2 = 3 and left is 16 + 4 = 20.
    EXPECT_EQ(drawn[2].dest, R(3, 20, 13, 60));

    drawn.clear();
    box.hilite = 1;
    box.enabled = 0;
    box.Draw();
    EXPECT_FLOAT_EQ(drawn[0].brightness, 0.75f);
    EXPECT_FLOAT_EQ(drawn[0].alpha, 1.0f) << "a disabled box looks the same";
    EXPECT_EQ(drawn[2].dest, R(4, 21, 14, 61));

    // A click changes nothing; both kinds play the check-box sound.
    UserInput in = Mouse(1, 5, 5);
    radio.HandleInput(&in, 0, 0);
    // The same input with the button up completes the click, and the control then returns itself.
    in.down = 0;
    EXPECT_EQ(radio.HandleInput(&in, 0, 0), &radio);
    // Still the value from the loop's last case: HandleInput reports the click, and changing the
    // value is left to its caller.
    EXPECT_EQ(radio.value, -1);
    EXPECT_EQ(SoundsOf(&mainGUI.checkboxSound), 1u);
}

TEST_F(ControlSkins, SliderTrackPiecesAreTwoPixelsNarrowerAndTheThumbShadowed) {
    SliderGL slider;
    slider.rect = Rect{0, 0, 16, 46};
    slider.minValue = 0;
    slider.maxValue = 100;
    slider.value = 50;
    slider.Draw();
    // Ends 8 wide, tiles 18: 46 leaves 30, one full tile and one of 12.
    ASSERT_EQ(drawn.size(), 4u + 2u);
    EXPECT_EQ(drawn[0].dest, R(0, 0, 16, 8));
    EXPECT_EQ(drawn[1].dest, R(0, 38, 16, 46));
    EXPECT_EQ(drawn[2].dest, R(0, 8, 16, 26));
    EXPECT_EQ(drawn[3].dest, R(0, 26, 16, 38));
    // The test never set hotRect; Draw filled it from rect.
    EXPECT_EQ(slider.hotRect, slider.rect);
    EXPECT_EQ(drawn[4].dest, R(2, 17, 18, 33));  // the shadow
    EXPECT_FLOAT_EQ(drawn[4].alpha, 0.15f);
    // The thumb is 16 wide and can travel 46 - 16 = 30 pixels, so the value 50 of 100 puts its
    // left edge at 15.
    EXPECT_EQ(drawn[5].dest, R(0, 15, 16, 31));

    drawn.clear();
    slider.enabled = 0;
    slider.Draw();
    // A disabled slider loses the thumb's shadow, so the thumb itself is now at index 4.
    ASSERT_EQ(drawn.size(), 4u + 1u);
    EXPECT_FLOAT_EQ(drawn[0].alpha, 0.33f);
    EXPECT_FLOAT_EQ(drawn[4].alpha, 0.33f);

    drawn.clear();
    slider.SetVertical(1);
    slider.enabled = 1;
    // hotRect still holds the horizontal slider's rectangle from the first Draw, so it is changed
    // together with rect.
    slider.rect = slider.hotRect = Rect{0, 0, 46, 16};
    slider.Draw();
    EXPECT_EQ(drawn[0].image, &mainGUI.sliderVerticalImages[0]);
    // The same lengths as before with the axes exchanged: the first end is now the top one.
    EXPECT_EQ(drawn[0].dest, R(0, 0, 8, 16));
    EXPECT_EQ(drawn[1].dest, R(38, 0, 46, 16));
    EXPECT_EQ(drawn[3].dest, R(26, 0, 38, 16));
    EXPECT_EQ(drawn.back().dest, R(15, 0, 31, 16));
}

TEST_F(ControlSkins, TextFieldFramesAreScaledToTheFieldsHeight) {
    TextFieldGL field;
    field.rect = Rect{0, 0, 32, 100};  // twice the pictures' height
    field.textRect = Rect{4, 10, 28, 90};
    field.Draw();
    // Scaling by 32 / 16 = 2 doubles the widths too: ends of 10 become 20 and tiles of 20 become
    // 40. The middle space of 60 takes one full tile and one squeezed into 20.
    EXPECT_EQ(drawn[0].dest, R(0, 0, 32, 20));
    EXPECT_EQ(drawn[1].dest, R(0, 80, 32, 100));
    EXPECT_EQ(drawn[2].dest, R(0, 20, 32, 60));
    EXPECT_EQ(drawn[3].dest, R(0, 60, 32, 80));
}

}  // namespace
