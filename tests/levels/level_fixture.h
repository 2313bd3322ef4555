// A fixture for the level model: 16-bit drawing, the pixel-map registry,
// dialogs that run headless on scripted answers (see DialogTest), and a
// temporary levels package with its "Piece Sets" folder, into which tests
// write small piece sets through the writer side.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "support/alert_seams.h"
#include "support/dialog_fixture.h"
#include "support/fatal_error.h"
#include "support/temporary_home.h"

// What a test set's file holds: its grid of 32 x 32 pieces and, per piece,
// a mask tile and a property.
struct TestSetSpec {
    std::string name;
    uint16_t basePiece = 0;
    int16_t piecesH = 2;
    int16_t piecesV = 1;
    uint8_t hidden = 0;
    uint8_t isPrivate = 0;
    std::vector<int16_t> masks = {};
    std::vector<int16_t> props = {};
};

class LevelTest : public TemporaryHome {
protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        InitPixMaps();
        savedDepth = APPL.buildDepth;
        APPL.buildDepth = 16;
        ShowAlertsHeadless();
        PlatformClearDialogScript();
        dlogPARAMS.Reset();
        MakeFolder(app + "/Piece Sets");
        package = FileClassOfPath(app);
        CToPStr("Test Key!", builtInCryptKEY);
    }

    void TearDown() override {
        for (Level* each : levels) each->Dispose();
        EXPECT_EQ(psetLIST.Size(), 0u) << "piece sets left loaded";
        EXPECT_EQ(PlatformDialogScriptLength(), 0u) << "dialog answers left untaken";
        PlatformClearDialogScript();
        dlogPARAMS.Reset();
        LeaveAlertsUnshown();
        ClearString(builtInCryptKEY);
        APPL.buildDepth = savedDepth;
        TemporaryHome::TearDown();
    }

    // A level of the package with the pool the game makes, its sets named
    // and its key set, ready for LoadPieceSets.
    Level& MakeLevel(std::initializer_list<const char*> setNames, int poolMaps = 3) {
        auto& level = ownedLevels.emplace_back(std::make_unique<Level>());
        levels.push_back(level.get());
        CopyString(PStrOf("Test Room"), level->levelName);
        level->SetupFolders(&package, nullptr);
        for (int i = 0; i < poolMaps; i++) level->NewPixMap(640, 480, 1);
        level->Init(10, 5, 9, 0);
        for (const char* name : setNames) level->AddPieceSet(name);
        level->SetCryptKey(builtInCryptKEY);
        level->CheckBuiltIn(nullptr);
        level->InitPsets();
        return *level;
    }

    // Writes the set's file and picture (opaque grey pieces) into the folder
    // (the package's "Piece Sets" by default) with the key.
    void WriteSet(const TestSetSpec& spec, ConstStringPtr key, FileClass* packageFolder = nullptr) {
        PieceSet set;
        CopyString(PStrOf(spec.name), set.name);
        set.pieceWidth = set.pieceHeight = 32;
        set.basePiece = spec.basePiece;
        set.piecesH = spec.piecesH;
        set.piecesV = spec.piecesV;
        set.hidden = spec.hidden;
        set.isPrivate = spec.isPrivate;
        set.SetPieceRects();
        set.piece.ManualInit(uint32_t(set.numPieces));
        for (uint32_t i = 0; i < uint32_t(set.numPieces); i++) {
            if (i < spec.masks.size()) set.piece[i].mask = spec.masks[i];
            if (i < spec.props.size()) set.piece[i].prop = spec.props[i];
        }
        CopyString(key, set.cryptKey);
        FileClass* folder = packageFolder ? packageFolder : &package;
        set.Save(folder);
        const int32_t width = set.piecesH * set.pieceWidth, height = set.piecesV * set.pieceHeight;
        std::vector<uint8_t> grey(size_t(width) * size_t(height) * 4, 0x80);
        for (size_t alpha = 3; alpha < grey.size(); alpha += 4) grey[alpha] = 0xFF;
        const std::string picture = PathOfFSRef(&folder->ref) + "/Piece Sets/" + spec.name + ".png";
        EXPECT_EQ(SavePNG(picture.c_str(), grey.data(), width, height, 0, nullptr, 0), 1) << picture;
    }

    static PStr PStrOf(const std::string& text) { return PStr(text.c_str()); }

    FileClass package;
    std::vector<Level*> levels;

private:
    std::vector<std::unique_ptr<Level>> ownedLevels;
    int8_t savedDepth = 0;
};
