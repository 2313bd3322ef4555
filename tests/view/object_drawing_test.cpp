// The draw wrappers' hero shadow and blitter choice, ClearSprites, the
// shadow pass's switches and the free sprites' angle and half-step rules.
#include "quad_fixture.h"

#include "engine/blit/scale_table.h"
#include "engine/core/application.h"
#include "engine/pixels/main_window.h"
#include "game/core/game_screen.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/screens/preferences.h"
#include "game/view/clear_sprites.h"
#include "game/view/free_rect.h"
#include "game/view/free_sprite_drawing.h"
#include "game/view/shadow_mode.h"
#include "game/view/shadow_pass.h"
#include "game/view/sprite_draw_wrappers.h"

namespace {

// Draws sprites and free quads into a white 640 x 480 picture of 16-bit pixels and reads pixels or
// vertices back. The fixture builds on the sheet and trigonometry tables of its base, so the base
// is set up first and torn down last. The drawing calls depend on globals such as the shadow mode,
// the preferences and the half-step flag; tests set these before a call, and the tear-down clears
// the shadow mode, which the first test leaves on.
class ObjectDrawing : public QuadTest {
protected:
    void SetUp() override {
        QuadTest::SetUp();
        APPL.buildDepth = 16;
        if (!scaleTABLE) InitScaleTable();
        const Rect bounds = QuickRect(0, 0, 640, 480);
        ASSERT_EQ(CreatePixMap(16, &picture, &bounds, 1, 1, 1), 0);
        Fill(0x7FFF);
    }
    void TearDown() override {
        DestroyPixMap(&picture);
        shadowMode = 0;
        QuadTest::TearDown();
    }
    void Fill(uint16_t value) {
        for (int16_t v = 0; v < 480; v++)
            for (int16_t h = 0; h < 640; h++) Pixel(h, v) = value;
    }
    uint16_t& Pixel(int16_t h, int16_t v) {
        // The stride is in bytes, so the row offset is added to a byte pointer before the cast,
        // and only h counts in pixels.
        return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*picture)->baseAddr) +
                                           v * PixMapStride(*picture))[h];
    }
    // The rows of column h that are not white.
    std::vector<int16_t> DarkRows(int16_t h) {
        std::vector<int16_t> rows;
        for (int16_t v = 0; v < 480; v++)
            if (Pixel(h, v) != 0x7FFF) rows.push_back(v);
        return rows;
    }

    PixMapHandle picture = nullptr;
};

TEST_F(ObjectDrawing, TheHerosShadowIsHalfHisHeightFromTwoAboveHisFeet) {
    const Rect frame = QuickRect(4, 4, 24, 44);  // 20 x 40 of opaque texels
    const Rect at = {160, 100, 200, 120};        // bottom at 200
    shadowMode = 1;
    DrawSprite2(sheet, picture, nullptr, &frame, &at, nullptr, 1, -1, nullptr, nullptr, 0, 0, 0);
    const std::vector<int16_t> rows = DarkRows(110);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 198);
    EXPECT_EQ(rows.back(), 217);  // the 20 rows from 198 to 218
    EXPECT_EQ(Pixel(110, 200), 0x3DEF);  // black at half strength over white
}

TEST_F(ObjectDrawing, CopyScaleSpriteTurnsOrScalesByTheSizes) {
    const Rect frame = QuickRect(4, 4, 24, 34);  // 20 x 30
    const Rect wide = {0, 0, 20, 30};             // 30 x 20
    CopyScaleSpriteRGB(sheet, picture, nullptr, &frame, &wide, nullptr, 0, -1, nullptr, nullptr, 0, 0, 1, nullptr,
                       nullptr, nullptr);
    std::vector<uint16_t> turned;
    for (int16_t h = 0; h < 30; h++) turned.push_back(Pixel(h, 0));
    Fill(0x7FFF);
    CopyScaleSpriteRGB(sheet, picture, nullptr, &frame, &wide, nullptr, 0, -1, nullptr, nullptr, 0, 0, 0, nullptr,
                       nullptr, nullptr);
    std::vector<uint16_t> scaled;
    for (int16_t h = 0; h < 30; h++) scaled.push_back(Pixel(h, 0));
    // A quarter turn copies the frame's first column along the top row unscaled.
    EXPECT_EQ(turned[29], Texel(4, 4));
    // The column lands from right to left: Texel(4, 4), which is 4 x 64 + 4 + 1 = 261, ends at
    // column 29, and the frame's last row, 33, starts the line.
    EXPECT_EQ(turned[0], Texel(4, 33));
    EXPECT_NE(scaled, turned);
    EXPECT_EQ(scaled[0], Texel(4, 4));
}

TEST_F(ObjectDrawing, ClearSpritesKeepsTheLowestLostWeaponOnlyOnARestart) {
    for (uint8_t keep : {0, 1}) {
        // The pass before switched weapons off, so each pass turns them all on again; with slots 3
        // and 7 marked, only slot 3 may outlive a restart.
        for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].base.on = 1, WEAP[i].weapByte2 = 0;
        WEAP[3].weapByte2 = WEAP[7].weapByte2 = 1;
        trainMARK.base.on = 1;
        ROPE[0].active = CHAND.active = freeCHOP.active = 1;
        ClearSprites(keep);
        for (uint32_t i = 0; i < WEAP.Size(); i++) EXPECT_EQ(WEAP[i].base.on, keep && i == 3) << i;
        EXPECT_EQ(trainMARK.base.on, 1);
        EXPECT_EQ(ROPE[0].active + CHAND.active + freeCHOP.active, 0);
        if (keep) {
            EXPECT_EQ(weapNum, -1);
        }
        EXPECT_EQ(curSPRITE, nullptr);
    }
    trainMARK.base.on = 0;
    ClearSprites(1);
    EXPECT_EQ(trainMARK.base.on, 0);
}

TEST_F(ObjectDrawing, TheShadowPassIsOffWithoutSpriteShadowsAndInInvaders) {
    for (int c = 0; c < 2; c++) {
        // Each pass leaves one reason to stop: first the preference is off with the level flag
        // clear, then the preference is on with the flag set.
        PREFS.spriteShadows = c == 0 ? 0 : 1;
        levelEXTRA.levelFlag1 = c == 1;
        DrawShadows();
        EXPECT_EQ(shadowMode, 0);
    }
    levelEXTRA.levelFlag1 = 0;
    PREFS.Defaults();
}

TEST_F(ObjectDrawing, FreeSpritesTurnHalfTheirLastTurnAheadBetweenSteps) {
    struct Case {
        float angle, prevAngle;
        float drawnAt;  // the quad's angle while drawn
    };
    // The turn is taken across 0 where needed and then halved: 5 from 355 is -350, which counts as
    // +10, so it is drawn at 5 + 5 = 10. A turn of 128 still adds 64, but 130 from 1 is 129, which
    // counts as 129 - 360 = -231, so it is drawn at 130 - 115.5 = 14.5, cut to 14.
    const Case cases[] = {
        {10, 9.5f, 10}, {30, 20, 35}, {5, 355, 10}, {355, 5, 350}, {129, 1, 129 + 64}, {130, 1, 14},
    };
    APPL.level = nullptr;
    buildPMAP = picture;
    for (const Case& c : cases) {
        FreeSprite sprite;
        // Turned about its centre it stays outside the view at any angle:
        // only the bookkeeping runs.
        SetFreeRect(&sprite.rect, -200, -200, -100, -100);
        StartFreeRect(&sprite.rect, -150, -150);
        sprite.rect.scale = 0x10000;
        RotateFreeRect(&sprite.rect, int16_t(c.angle));
        sprite.StartAngle(c.prevAngle);
        sprite.ChangeAngle(c.angle);
        sprite.active = 1;
        fpsInterpolate = 0;
        DrawFreeSprite(&sprite, 1);
        // A turn starts from the stored corners, not from the drawn vertices, so turning the copy
        // again gives its place at drawnAt and not a sum of angles.
        FreeRect expected = sprite.rect;
        RotateFreeRect(&expected, int16_t(c.drawnAt));
        EXPECT_EQ(sprite.rect.drawVertex[1].h, expected.drawVertex[1].h) << c.angle << " from " << c.prevAngle;
        EXPECT_EQ(sprite.rect.angle, c.angle) << "the quad's angle field is put back";
    }
    FreeSprite moved;
    moved.active = 1;
    SetFreeRect(&moved.rect, -200, -200, -100, -100);
    moved.moveDelta = Point{-3, 7};  // (v, h)
    fpsInterpolate = 1;
    shadowMode = 1;
    DrawFreeSprite(&moved, 1);
    // With the flag at 1 the quad is drawn half a move back, and halves are cut towards zero: 7
    // gives 3, so -203, and -3 gives -1, so -199.
    EXPECT_EQ(moved.drawRect.drawVertex[0].h, -200 - 3);
    EXPECT_EQ(moved.drawRect.drawVertex[0].v, -200 + 1);
    EXPECT_EQ(moved.moveDelta.h, 7) << "a shadow draw keeps the pending move";
    shadowMode = 0;
    DrawFreeSprite(&moved, 1);
    EXPECT_EQ(moved.moveDelta.h, 0);
    EXPECT_EQ(moved.moveDelta.v, 0);
    fpsInterpolate = 0;
    // The tear-down destroys the picture, so the global must not keep pointing to it.
    buildPMAP = nullptr;
}

}  // namespace
