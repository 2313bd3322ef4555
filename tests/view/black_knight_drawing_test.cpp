// The black knight drawn from the sample sheet in "Ante Room ll": which of
// his three drawers draws him seated, behind the hero or in front of him,
// the throne's top while he sits, his mugs, and the stone knight through
// the stone table.
#include "ante_room_view.h"

#include <vector>

#include "engine/sprites/layout.h"
#include "game/bosses/black_knight/knight.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/view/black_knight.h"

namespace {

// Each check draws the empty room again with a single drawer on top and compares the view with the
// picture of the bare room taken in SetUp. A difference means that the drawer drew something, and
// equality that it drew nothing.
class KnightDrawing : public AnteRoomView {
protected:
    void SetUp() override {
        AnteRoomView::SetUp();
        InitLayouts(frameLIST, &curFrame);
        SetupFrames();
        ASSERT_EQ(CreatePixMap2(16, &bknightPMAP, QuickRect(0, 0, 640, 480), 1, 0, 1), 0);
        PlacePNG_Point(DataPath("RU3 Graphics.ru3data/Enemies/Black Knight.png").c_str(), bknightPMAP, 0, 0,
                       nullptr);
        const FSRef layouts{DataPath("Resources/Layouts")};
        Layout layout;
        CToPStr("Black Knight", layout.name);
        ASSERT_TRUE(LoadLayout_PLIST(&layout, bknightPMAP, 0, &layouts));
        // One entry for each 15-bit pixel value, all of them 0x4210 (16 in each channel), so
        // whatever colour is looked up, the result is this one grey.
        stone.assign(0x8000, 0x4210);
        stoneTABLE = stone.data();
        DrawRoom(0, 0);
        // Taken before a test shows a sprite, as every later comparison rests on it.
        room = ViewPixels();
    }
    void TearDown() override {
        // The sprites are globals that outlast the test, so they are switched off here, before the
        // sheet they point to is destroyed. The comma keeps both steps inside the loop.
        for (SpriteVT* s : {&BKNIGHT, &LIFT[15], &MUG[3]}) s->Reset(), s->base.on = 0;
        stoneTABLE = nullptr;
        DestroyPixMap(&bknightPMAP);
        AnteRoomView::TearDown();
    }

    // What the drawer adds to the room.
    std::vector<uint16_t> Only(void (*draw)()) {
        // Drawing the room first wipes what the previous drawer left in the build picture.
        DrawRoom(0, 0);
        draw();
        return ViewPixels();
    }
    static SpriteVT& Show(SpriteVT& s, int16_t action, int16_t h, int16_t v) {
        s.Reset();
        StartAction(s, action);
        s.base.sheet = bknightPMAP;
        CentreOnFrame(s, h, v);
        // The qualified name runs the base class's Activate, even if a derived class has its own.
        s.SpriteBaseVT::Activate();
        s.ResetClip();
        s.SetDrawRect();
        return s;
    }

    std::vector<uint16_t> stone, room;
};

TEST_F(KnightDrawing, SeatedOnlyTheSittingDrawerDrawsHimOnHisFeetTheOtherTwoByByteC) {
    SpriteVT& k = Show(BKNIGHT, action::bksit, 200, 300);
    EXPECT_NE(Only(DrawBlackKnight_Sitting), room);
    EXPECT_EQ(Only(DrawBlackKnight_Back), room);
    EXPECT_EQ(Only(DrawBlackKnight), room);

    Show(LIFT[15], action::bkthroneTop, 400, 300);
    // He keeps the place Show gave him, and only his action and his flags change from here on.
    StartAction(k, action::bkwalk);
    knight::OnFeet(k) = 1;
    const std::vector<uint16_t> topOnly = Only(DrawBlackKnight_Sitting);
    EXPECT_NE(topOnly, room) << "the throne's top";
    // With the top switched off, the sitting drawer must leave the room as it was, which shows
    // that topOnly held nothing of the knight.
    LIFT[15].base.on = 0;
    EXPECT_EQ(Only(DrawBlackKnight_Sitting), room) << "on his feet the sitting drawer draws only the throne's top";
    const std::vector<uint16_t> behind = Only(DrawBlackKnight_Back);
    EXPECT_NE(behind, room);
    EXPECT_EQ(Only(DrawBlackKnight), room);
    knight::InFront(k) = 1;
    EXPECT_EQ(Only(DrawBlackKnight_Back), room);
    EXPECT_EQ(Only(DrawBlackKnight), behind) << "the same picture, drawn after the hero";

    k.lookup = stoneTABLE;
    const std::vector<uint16_t> statue = Only(DrawBlackKnight);
    EXPECT_NE(statue, behind);
    // Row 300, column 200 is the point Show centred him on.
    EXPECT_EQ(statue[size_t(300 * kViewW + 200)], 0x4210) << "drawn through the stone table";
}

TEST_F(KnightDrawing, AFlyingMugIsDrawnTurnedByItsQuarterTurns) {
    SpriteVT& mug = Show(MUG[3], action::mug, 320, 200);
    const std::vector<uint16_t> upright = Only(DrawMugs);
    EXPECT_NE(upright, room);
    // Two quarter turns make a half turn; the test asks only that the picture differs from the
    // upright one.
    mug.longK = 2;
    EXPECT_NE(Only(DrawMugs), upright);
}

}  // namespace
