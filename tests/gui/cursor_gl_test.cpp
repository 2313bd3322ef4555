/*
 * Checks when CursorGL draws, which depends on its show count, on whether the mouse is inside and
 * on Obscure, and where the picture lands.
 */
#include "engine/gui/cursor_gl.h"

#include <gtest/gtest.h>

#include "gui/gui_fixture.h"

namespace {

class CursorGLTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The hot spot is in unscaled picture pixels: 4 x 0.5 = 2, so a mouse at 100, 200 puts the
        // corner at 98, 198.
        cursor.hotSpot = Point{4, 4};
        cursor.scale = 0.5f;
        cursor.inside = 1;
    }
    bool Drawn() {
        drawn.clear();
        cursor.Draw();
        return !drawn.empty();
    }
    CursorGL cursor;
};

TEST_F(CursorGLTest, ShowsAndHidesNestAndNeverGoBelowZero) {
    const PointF p{100, 200};
    cursor.HandleInput(&p);
    EXPECT_FALSE(Drawn()) << "hidden until the first show";
    // A surplus Hide is not remembered, or the two Shows and one Hide below would end at 0.
    cursor.Hide();
    EXPECT_EQ(cursor.showCount, 0);
    cursor.Show();
    cursor.Show();
    cursor.Hide();
    EXPECT_EQ(cursor.IsVisible(), 1);
    EXPECT_TRUE(Drawn());
    // The hot spot sits on the mouse; the picture is drawn at the scale.
    EXPECT_EQ(drawn[0].dest, R(98, 198, 106, 206));
    cursor.inside = 0;
    EXPECT_FALSE(Drawn());
}

TEST_F(CursorGLTest, AnObscuredCursorShowsAgainWhenTheMouseMoves) {
    cursor.Show();
    PointF p{50, 50};
    cursor.HandleInput(&p);
    cursor.Obscure(&p);
    // The same position again is no movement.
    cursor.HandleInput(&p);
    EXPECT_FALSE(Drawn());
    p.h = 51;
    cursor.HandleInput(&p);
    EXPECT_TRUE(Drawn());
    cursor.Obscure(&p);
    cursor.Show();
    EXPECT_TRUE(Drawn());
}

}  // namespace
