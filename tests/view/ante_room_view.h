// The sample room "Ante Room ll" as the game's level in play: its sets, the
// day sky of "Castle Sky", the mask tiles and the game's mask table, drawn
// layer by layer into a 640 x 480 build picture with the 640 x 440 view,
// and the save picture that quad shadows keep the scenery in.
// Back wall over most of the room, windows onto the sky in rows 2 to 4
// (columns 8 to 11 among others), platforms in rows 5 and 7, a floor along
// row 13 and stone down the sides.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/levels/setup_sky_map.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixel_conversions.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/back_procedures.h"
#include "game/screens/preferences.h"
#include "game/view/shadow_mode.h"
#include "platform/toolkit/window_screen.h"
#include "support/build_folder.h"
#include "support/headless_dialogs.h"
#include "support/pixel_hash.h"

class AnteRoomView : public testing::Test {
protected:
    static constexpr int16_t kViewW = 640, kViewH = 440;

    static std::string DataPath(const std::string& name) { return BuildFolder() + "/" + name; }

    void SetUp() override {
        // The game reads its preferences at start-up; the views draw as they
        // stand by default.
        PREFS.Defaults();
        InitPixMaps();
        APPL.buildDepth = 16;
        CToPStr(kBuiltInCryptKey, builtInCryptKEY);
        package = FileClassOfPath(DataPath("RU3 Levels.ru3levels"));
        mainLEVEL.SetupFolders(&package, nullptr);
        mainLEVEL.AddAssemblyPieceSet("Basic Assembly");
        // One picture for the assembly set and one for each set with pictures
        // the room names ("Basic Assembly", "Orb Stands", the ladders, their
        // heads and the skull's mouth).
        for (int i = 0; i < 6; i++) mainLEVEL.NewPixMap(640, 480, 1);
        for (PixMapHandle& map : sky) CreatePixMap2(16, &map, QuickRect(0, 0, 640, 480), 1, 0, 1);
        for (int i = 0; i < kSkyPictures; i++) mainLEVEL.skyMap.pictMap[i] = sky[i];
        ASSERT_EQ(CreatePixMap(16, &build, QuickRect(0, 0, 640, 480), 1, 1, 1), 0);
        ASSERT_EQ(CreatePixMap(16, &savePMAP, QuickRect(0, 0, 640, 480), 1, 0, 1), 0);
        ASSERT_EQ(CreatePixMap(8, &masks, QuickRect(0, 0, 640, 480), 1, 0, 1), 0);
        PlacePNG_Point(DataPath("RU3 Levels.ru3levels/Piece Masks (indexed).png").c_str(), masks, 0, 0, nullptr);
        FileClass file;
        mainLEVEL.SetCryptKey(builtInCryptKEY);
        ASSERT_EQ(FindFile(&file, "Ante Room ll.plist", &package), 0);
        ASSERT_EQ(mainLEVEL.Load(&file, 1, 1), 0);
        SetupSkyMap(&mainLEVEL, BackProc_Clip, BackProc_NoClip);
        mainLEVEL.tempLayer = 4;
        const Rect view = {0, 0, kViewH, kViewW};
        mainLEVEL.SetDestRect(&view);
        mainLEVEL.SetDestPmap(build);
        mainLEVEL.SetInfoPmap(0, masks);
        mainLEVEL.SetBackPmap(sky[0]);
        mainLEVEL.PrepareTempPmap(1);
        APPL.level = &mainLEVEL;
        if (!maskLAYERS) BuildLookupTables();  // the mask table and maskLAYERS among them
        viewRECT = view;
        buildPMAP = build;
        buildBASE = (*build)->baseAddr;
        buildROWB = int32_t(PixMapStride(*build));
    }
    void TearDown() override {
        APPL.level = nullptr;
        buildPMAP = nullptr;
        buildBASE = nullptr;
        mainLEVEL.Dispose();
        for (PixMapHandle& map : sky) DestroyPixMap(&map);
        DestroyPixMap(&build);
        DestroyPixMap(&savePMAP);
        DestroyPixMap(&masks);
        ClearString(builtInCryptKEY);
    }

    // Every layer of the room at the view's place.
    void DrawRoom(int16_t h, int16_t v) {
        mainLEVEL.SetXY(h, v);
        for (int16_t layer = 0; layer <= 7; layer++) mainLEVEL.Draw(layer);
    }
    const uint16_t* Row(int16_t v) const {
        return reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>((*build)->baseAddr) +
                                                 v * PixMapStride(*build));
    }
    uint16_t Pixel(int16_t h, int16_t v) const { return Row(v)[h]; }
    // The view's pixels, row after row: each row copied whole, as the tests
    // take the view after every drawing they check.
    std::vector<uint16_t> ViewPixels() const {
        std::vector<uint16_t> pixels(size_t(kViewW) * kViewH);
        for (int16_t v = 0; v < kViewH; v++)
            std::memcpy(pixels.data() + size_t(v) * kViewW, Row(v), size_t(kViewW) * sizeof(uint16_t));
        return pixels;
    }
    void SaveView(const std::string& path) const {
        std::vector<uint8_t> rgba;
        for (uint16_t pixel : ViewPixels()) {
            const uint32_t rgb = Convert16To32(pixel);
            rgba.insert(rgba.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
        }
        ASSERT_EQ(SavePNG(path.c_str(), rgba.data(), kViewW, kViewH, 0, nullptr, 0), 1);
    }

    FileClass package;
    PixMapHandle sky[kSkyPictures]{};
    PixMapHandle build = nullptr, masks = nullptr;

private:
    HeadlessDialogs headlessDialogs;
};
