// Sprites and items in the sample castle's "Ante Room ll": 40 x 14 cells,
// stone walls down both sides above row 10 and a floor along the bottom row,
// whose top row is y 416.
#include <gtest/gtest.h>

#include <string>

#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/pixels/png_images.h"
#include "engine/text/string_classes.h"
#include "game/core/cipher_keys.h"
#include "game/core/new_item.h"
#include "game/core/pools.h"
#include "game/core/sprite_motion.h"
#include "level_in_play.h"
#include "platform/toolkit/window_screen.h"
#include "support/build_folder.h"
#include "support/headless_dialogs.h"
#include "support/kept_built_in_key.h"

namespace {

const std::string kPackage = BuildFolder() + "/RU3 Levels.ru3levels";
constexpr int16_t kFloorTop = 13 * 32;
constexpr int16_t kRightWall = 39 * 32;

class AnteRoom : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        CToPStr(kBuiltInCryptKey, builtInCryptKEY);
        package = FileClassOfPath(kPackage);
        mainLEVEL.SetupFolders(&package, nullptr);
        mainLEVEL.loadPictures = 0;
        FileClass file;
        ASSERT_EQ(FindFile(&file, "Ante Room ll.plist", &package), 0);
        ASSERT_EQ(mainLEVEL.Load(&file, 1, 1), 0);
        const Rect placed = PlacePNG_Point((kPackage + "/Piece Masks (indexed).png").c_str(), masks, 0, 0, nullptr);
        ASSERT_EQ(placed, (Rect{0, 0, 480, 640}));
        PutInPlay();
        AssignSpriteTypes();
    }
    void TearDown() override {
        for (uint32_t n = 0; n < ITEM.Size(); n++) ITEM[n].base.on = 0;
        mainLEVEL.loadPictures = 1;
        MainLevelInPlay::TearDown();
    }

    FileClass package;

private:
    KeptBuiltInKey keptKey;
    HeadlessDialogs headlessDialogs;
};

TEST_F(AnteRoom, AnItemFromNewItemLandsOnTheFloorsTopRow) {
    // Columns clear of the ledges over the floor (the ladder's landing lies
    // over columns 3 to 5).
    for (int16_t h : {40, 600, 1000}) {
        ASSERT_TRUE(NewItem(2, h, 40, 1));
        const ItemVT& item = ITEM[uint32_t(itemNum)];
        EXPECT_EQ(item.base.rect, (Rect{kFloorTop - 16, int16_t(h - 8), kFloorTop, int16_t(h + 8)})) << h;
        EXPECT_EQ(item.base.on, 1);
    }
}

TEST_F(AnteRoom, AFallingItemLandsOnTheFloorAndAPestStopsAtTheWallItFaces) {
    ASSERT_TRUE(NewItem(2, 600, 300, 0));
    ItemVT& item = ITEM[uint32_t(itemNum)];
    item.speedV = 12;
    bool landed = false;
    for (int step = 0; step < 20 && !landed; step++) {
        SetSpriteOldRects();
        landed = MoveSprite_V(&item, 0, 0);
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(item.base.rect.bottom, kFloorTop);

    SpriteVT pest;
    pest.SetType(2);
    pest.facing = 1;
    pest.base.rect = Rect{260, 1180, 276, 1196};
    pest.Activate();
    pest.speedH = 20;
    bool stopped = false;
    for (int step = 0; step < 10 && !stopped; step++) {
        SetSpriteOldRects();
        stopped = MoveSprite_H(&pest, 0);
    }
    EXPECT_TRUE(stopped);
    // The probe 8 pixels right of the centre rests on the last free column.
    EXPECT_EQ(pest.base.rect.right, kRightWall - 1);
}

}  // namespace
