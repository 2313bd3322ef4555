// The picture buttons: where and how their picture is drawn for each state
// of the highlight counter, the pressed and enabled flags, and that the
// picture's alpha is what it was after every draw.
#include <gtest/gtest.h>

#include "game/screens/game_buttons.h"
#include "gui/gui_fixture.h"

namespace {

// Holds one button of each kind on the same rectangle. Rect runs top, left, bottom, right, so the
// rectangle is 40 wide and 20 high, the size given for both pictures.
class GameButtons : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before making pictures.
        if (IsSkipped()) return;
        MakePicture(&flat.titleImage, 40, 20);
        MakePicture(&book.titleImage, 40, 20);
        flat.rect = book.rect = Rect{100, 200, 120, 240};
    }
    // The one draw of the picture since the last call.
    static DrawnImage OnlyDraw(const ImageGL* image) {
        // The matching draws are copied out before the record is cleared, so that the next call
        // sees only what was drawn after this one.
        const std::vector<DrawnImage> draws = DrawsOf(image);
        drawn.clear();
        EXPECT_EQ(draws.size(), 1u);
        // EXPECT_EQ does not stop the test, so an empty result must not be indexed.
        return draws.empty() ? DrawnImage{} : draws[0];
    }
    FlatButton flat;
    BookButton book;
};

// Each counter step adds a tenth to the brightness, so 3 gives 1.3, while the picture moves by a
// pixel only at 4. The disabled case expects 0.8 / 4 = 0.2 for the alpha.
TEST_F(GameButtons, AFlatButtonLiftsAndLightensByItsCounterAndADisabledOneDrawsAtAQuarterAlpha) {
    struct Case {
        uint8_t counter, pressed, enabled;
        float lift, brightness, alpha;
        const char* what;
    } cases[] = {
        {4, 1, 1, 1, 1.4f, 0.8f, "held: one pixel lower and right, 1.4"},
        {3, 0, 1, 0, 1.3f, 0.8f, "fading: 3 lifts by nothing"},
        {1, 0, 1, 0, 1.1f, 0.8f, "fading: 1"},
        {0, 1, 1, 0, 1.0f, 0.8f, "pressed with counter 0: as at rest"},
        {0, 0, 1, 0, 1.0f, 0.8f, "at rest"},
        {4, 0, 0, 1, 1.4f, 0.2f, "disabled: a quarter of the alpha, still lifted"},
    };
    for (const Case& c : cases) {
        flat.pressOffset = int8_t(c.counter);
        flat.hilite = c.pressed;
        flat.enabled = c.enabled;
        flat.titleImage.alpha = 0.8f;
        flat.Draw();
        const DrawnImage d = OnlyDraw(&flat.titleImage);
        EXPECT_EQ(d.dest, R(100 + c.lift, 200 + c.lift, 120 + c.lift, 240 + c.lift)) << c.what;
        EXPECT_FLOAT_EQ(d.brightness, c.brightness) << c.what;
        EXPECT_FLOAT_EQ(d.alpha, c.alpha) << c.what;
        EXPECT_FLOAT_EQ(flat.titleImage.alpha, 0.8f) << c.what << ": the alpha is restored";
    }
}

TEST_F(GameButtons, AHeldFlatButtonFadesOverFourFramesAfterItsRelease) {
    // The point is 210 across and 110 down, inside the rectangle. The press itself returns no
    // button; only the release over it does.
    UserInput down = Mouse(1, 210, 110);
    ASSERT_EQ(flat.HandleInput(&down, 4, 0), nullptr);
    flat.Draw();
    EXPECT_FLOAT_EQ(OnlyDraw(&flat.titleImage).brightness, 1.4f);
    UserInput up = Mouse(0, 210, 110);
    flat.Animate();
    EXPECT_EQ(flat.HandleInput(&up, 4, 0), &flat) << "the release is a click";
    // One Animate has run since the press, so the first draw after the release is already at 1.3.
    // The repeated 1.0 shows that a further Animate does not take the counter below 0.
    for (const float brightness : {1.3f, 1.2f, 1.1f, 1.0f, 1.0f}) {
        flat.Draw();
        const DrawnImage d = OnlyDraw(&flat.titleImage);
        EXPECT_NEAR(d.brightness, brightness, 1e-6f);
        EXPECT_EQ(d.dest, R(100, 200, 120, 240)) << "at its resting place";
        flat.Animate();
    }
    EXPECT_EQ(flat.pressOffset, 0) << "Animate stops at 0";
}

// Each counter step takes a twentieth off the brightness: 2 gives 0.9 and 4 gives 0.8. Unlike the
// flat button, the picture stays in place, and disabling takes the alpha from 1.0 to 0.7.
TEST_F(GameButtons, ABookButtonDarkensInPlace) {
    struct Case {
        uint8_t counter, pressed, enabled;
        float brightness, alpha;
    } cases[] = {{4, 1, 1, 0.8f, 1.0f}, {2, 0, 1, 0.9f, 1.0f}, {0, 1, 1, 1.0f, 1.0f}, {4, 0, 0, 0.8f, 0.7f}};
    for (const Case& c : cases) {
        book.pressOffset = int8_t(c.counter);
        book.hilite = c.pressed;
        book.enabled = c.enabled;
        book.Draw();
        const DrawnImage d = OnlyDraw(&book.titleImage);
        EXPECT_EQ(d.dest, R(100, 200, 120, 240)) << int(c.counter);
        EXPECT_FLOAT_EQ(d.brightness, c.brightness) << int(c.counter);
        EXPECT_FLOAT_EQ(d.alpha, c.alpha) << int(c.counter);
        EXPECT_FLOAT_EQ(book.titleImage.alpha, 1.0f);
    }
}

TEST_F(GameButtons, HiddenButtonsAndABookButtonWithAnEmptyRectangleDrawNothing) {
    flat.titleImage.alpha = book.titleImage.alpha = 0.6f;
    flat.visible = book.visible = 0;
    flat.pressOffset = book.pressOffset = 4;
    flat.Draw();
    book.Draw();
    book.visible = 1;
    // Top equals bottom, so the height is 0. The button is visible again here, which leaves the
    // empty rectangle as the only reason not to draw.
    book.rect = Rect{100, 200, 100, 240};
    book.Draw();
    EXPECT_TRUE(drawn.empty());
    EXPECT_FLOAT_EQ(flat.titleImage.alpha, 0.6f);
    EXPECT_FLOAT_EQ(book.titleImage.alpha, 0.6f);
}

TEST_F(GameButtons, DrawWithShadowDrawsASilhouetteThenThePictureAndLeavesItPlain) {
    ImageGL image;
    MakePicture(&image, 10, 10);
    // Brightness and alpha start at odd values so that the draws below prove they set their own.
    image.SetBright(0.3f);
    image.alpha = 0.4f;
    const Rect r{10, 20, 30, 40};
    DrawWithShadow(&image, &r, 3, -2, 0.5f);
    const std::vector<DrawnImage> draws = DrawsOf(&image);
    ASSERT_EQ(draws.size(), 2u);
    // The offsets are across, then down: 3 moves left from 20 to 23, and -2 moves top from 10 to
    // 8.
    EXPECT_EQ(draws[0].dest, R(8, 23, 28, 43));
    EXPECT_FLOAT_EQ(draws[0].brightness, 0.0f);
    EXPECT_FLOAT_EQ(draws[0].alpha, 0.5f);
    EXPECT_EQ(draws[1].dest, R(10, 20, 30, 40));
    EXPECT_FLOAT_EQ(draws[1].brightness, 1.0f);
    // The picture ends at full brightness and alpha, not at the 0.3 and 0.4 it came with, so a
    // caller's own settings do not survive the call.
    EXPECT_FLOAT_EQ(image.red, 1.0f);
    EXPECT_FLOAT_EQ(image.alpha, 1.0f);
}

}  // namespace
