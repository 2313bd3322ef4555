// Start-up's data on the sample data set: the packages found, then every
// table, pixel map, sound, GL picture, font and layout loaded; and each
// item whose absence ends the program, removed in turn, with its message.
// Each test makes a start-up of its own: its GL window, its audio with a
// full pool of channels, its sounds and tables. These tests have an
// executable of their own, where no program brought up by other tests holds
// the window, the audio and the sounds already.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "engine/display/brightness.h"
#include "engine/files/file_finding.h"
#include "engine/files/old/open_files_old.h"
#include "engine/files/paths.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/cursor_gl.h"
#include "engine/gui/gui_vars.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/sound/al_sources.h"
#include "engine/sprites/layout.h"
#include "game/application_record.h"
#include "game/core/colour_math_tables.h"
#include "game/core/data_files.h"
#include "game/core/frame_registry.h"
#include "game/core/game_fonts.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/resources.h"
#include "game/core/sound_objects.h"
#include "game/core/sound_table.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/shadow_table.h"
#include "platform/gl_context.h"
#include "platform/big_endian.h"
#include "platform/toolkit/font_registry.h"
#include "platform/toolkit/resource_map.h"
#include "support/build_folder.h"
#include "support/kept_colour_tables.h"
#include "support/fatal_error.h"
#include "support/kept_data_files.h"
#include "support/kept_frames.h"
#include "support/kept_status_bar.h"
#include "support/kept_work_pixmaps.h"
#include "support/temporary_home.h"

namespace {

namespace fs = std::filesystem;

// A copy of the sample data beside a stand-in application, so that items
// can be taken away.
class SampleDataCopy : public TemporaryHome {
protected:
    // The order matters: the sample data is copied, then damaged, and only then do the folder
    // globals point at the copy, so that what start-up reads afterwards comes from the changed
    // files. The pixel maps, layouts and frames are set up here because OpenDataFiles and
    // LoadResources, called later by a derived fixture or by the test itself, build on them.
    void SetUp() override {
        TemporaryHome::SetUp();
        for (const char* item :
             {"RU3 Levels.ru3levels", "RU3 Audio.ru3data", "RU3 Graphics.ru3data", "Resources"})
            fs::copy(fs::path(BuildFolder()) / item, fs::path(app) / item, fs::copy_options::recursive);
        // The call is virtual and made from SetUp, not from a constructor, so a derived fixture's
        // version is the one that runs.
        DamageCopy();
        fs::create_directories(dataHome + "/Duravu to Vantrel");
        homeFOLD = FileClassOfPath(app);
        resourcesFOLD = FileClassOfPath(app + "/Resources");
        supportFOLD = FileClassOfPath(dataHome + "/Duravu to Vantrel");
        SetupApplicationRecord();
        InitPixMaps();
        InitLayouts(frameLIST, &curFrame);
        SetupFrames();
        homeFileSetup_OLD = 0;  // the application's resource file of this copy
        SetUpHomeFile_OLD();
    }
    // Before start-up reads the copy.
    virtual void DamageCopy() {}

private:
    // The packages found in the copy are forgotten with it.
    KeptDataFiles keptFiles;
    // A program started earlier in the process goes on with the frames its
    // layouts filled and its bar, not the copy's.
    KeptFrames keptFrames;
    KeptStatusBar keptBar;
    // Start-up's work pixel maps, made again over the program's.
    KeptWorkPixMaps keptPixMaps;
    // As members of the fixture these keepers are built before SetUp touches a global and
    // destroyed after TearDown has run, so their lifetime encloses the whole start-up of the test.
    KeptColourTables keptColours;
};

// Runs the complete loading before each test, so that a test body finds everything in place and
// has only to look at the results.
class LoadedResources : public SampleDataCopy {
protected:
    void SetUp() override {
        // Checked before the base SetUp, so that no data is copied for a test that could not open
        // its window anyway.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        SampleDataCopy::SetUp();
        // Opening the window may fail for a while, so it is tried up to 50 times with 100 ms
        // between tries, about 5 seconds in all. The loop ends as soon as a context is open, and
        // the assertion after it decides.
        for (int attempt = 0; attempt < 50 && !GLContextOpen(); attempt++)
            if (!OpenGLContext(64, 64)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(GLContextOpen());
        InitAudio();
        ASSERT_TRUE(AudioIsOpen());
        // The packages have to be found before LoadResources reads from them. The GL context and
        // the audio are open by now because loading makes textures and sound buffers.
        OpenDataFiles();
        LoadResources();
    }
    // gtest calls TearDown even when SetUp has skipped or failed, so this can run before anything
    // was loaded. The sounds go before CloseAudio, as OpenAL's buffers belong to the device. The
    // interface's four sounds are members of mainGUI and are disposed of besides the table's rows.
    void TearDown() override {
        for (const SoundTableRow& row : kSoundTable) row.target->Dispose(-1);
        for (ALSound* sound :
             {&mainGUI.buttonSound, &mainGUI.checkboxSound, &mainGUI.listSelectSound, &mainGUI.listScrollSound})
            sound->Dispose(-1);
        CloseAudio();
        SampleDataCopy::TearDown();
    }
};

TEST_F(LoadedResources, EveryTableAndPixelMapIsMade) {
    // An assertion, not an expectation, because the next line goes through the handle.
    ASSERT_NE(mainCLUT, nullptr);
    // ctSize holds the number of entries less one, so 255 means a full table of 256 colours.
    EXPECT_EQ((*mainCLUT)->ctSize, 255);
    EXPECT_EQ(clutID, 133);
    // The tables are indexed by whole degrees and scaled by 256: the sine of 270 degrees is -1,
    // stored as -256, and the cosine of 0 is 1, stored as 256.
    EXPECT_EQ(sin360[270], -256);
    EXPECT_EQ(cos360[0], 256);
    for (uint16_t* table :
         {noheroTABLE,   swampTABLE,    henchTABLE[0],   henchTABLE[3],   splatTABLE, glowTABLE,
          eggTable,      fireTABLE,     shieldTABLE,     purpleTABLE,     laserTABLE, stoneTABLE,
          teleportTABLE, dirtTABLE,     medusaTABLE,     bkguardTABLE,    orbTABLE,   bombMutantTABLE,
          slimeTABLE[0], slimeTABLE[1], bossEyeTABLE[0], bossEyeTABLE[1], waterTABLE})
        EXPECT_NE(table, nullptr);
    for (PixMapHandle map :
         {backPMAP,   scenePMAP,    heroPMAP,      heroPMAP2,   overlayPMAP,    forePMAP,
          guiPMAP,    savePMAP,     fxStuffPMAP,   fxBuildPMAP, build32PMAP,    enemyPMAP,
          otherPMAP,  specPMAP,     masksPMAP,     blackBMAP,   bossPMAP[0],    bossPMAP[1],
          scrollPMAP, bknightPMAP,  backStripPMAP, skyTempPMAP, alphaPMAP,      alpha2PMAP,
          shieldPMAP, skyStuffPMAP, torchPMAP,     chopperPMAP, chopOverlayPMAP})
        EXPECT_NE(map, nullptr);

    // The shadows: the masks' colours, and the first shadow's pixel marked.
    ASSERT_NE(shadowsCLUT, nullptr);
    // The masks' pixel map has to point at this very table; a copy with equal colours would not
    // pass.
    EXPECT_EQ((*masksPMAP)->pmTable, shadowsCLUT);
    const RGBColor& first = (*shadowsCLUT)->ctTable[0].rgb;
    // Each 16-bit component keeps its top 5 bits, packed as red in bits 10 to 14, green in 5 to 9
    // and blue in 0 to 4. A full red of 0xFFFF becomes 31 and lands as 0x7C00. The result indexes
    // shadTABLE.
    const uint16_t pixel = uint16_t((first.red >> 11) << 10 | (first.green >> 11) << 5 | first.blue >> 11);
    // Bit 15 of an entry marks the colour as a shadow, and the low bits hold 1 for the colour
    // table's entry 0.
    EXPECT_EQ(shadTABLE[pixel], 0x8001);
}

TEST_F(LoadedResources, FixedChannelsAreReservedAndEverySoundIsLoaded) {
    const uint32_t fixed[] = {loopCHAN[0], loopCHAN[1], heroCHAN, heroLoopCHAN};
    for (uint32_t channel : fixed) EXPECT_NE(channel, 0u);
    EXPECT_EQ(NumALSources(), 32u);
    // 64 requests are twice the size of the pool, so the rotation comes round more than once and a
    // fixed channel in it would turn up.
    for (int i = 0; i < 64; i++) {
        const uint32_t handedOut = NextALSource(0);
        for (uint32_t channel : fixed) ASSERT_NE(handedOut, channel) << "a fixed channel in the rotation";
    }
    // OpenAL uses the buffer name 0 for no buffer, so a sound that was not loaded shows here,
    // reported by its file.
    for (const SoundTableRow& row : kSoundTable) EXPECT_NE(row.target->Buffer(0), 0u) << row.file;
    EXPECT_NE(mainGUI.buttonSound.Buffer(0), 0u);
    EXPECT_NE(mainGUI.listScrollSound.Buffer(0), 0u);
}

TEST_F(LoadedResources, InterfacePicturesCursorWindowButtonAndFonts) {
    EXPECT_EQ(mainGUI.imageBuff, &imageBUFF);
    EXPECT_EQ(imageBUFF.Width(), 1024);
    // OpenGL never gives out 0 as a texture name, so any other value shows that the picture was
    // given a texture.
    for (const ImageGL* image :
         {&mainGUI.buttonImages[0], &mainGUI.buttonImages[1],    &mainGUI.buttonImages[2],
          &mainGUI.checkboxImages[0], &mainGUI.checkboxImages[1], &mainGUI.radioImages[0],
          &mainGUI.radioImages[1],  &mainGUI.sliderImages[2],    &mainGUI.sliderVerticalImages[0],
          &mainGUI.thumbImage,      &mainGUI.listArrowImage,     &mainGUI.cursorImage,
          &alertIMAGE.image,        &alertIMAGE.shadow,          &scrollIMAGE.image,
          &scrollIMAGE.shadow,      &dividerIMAGE,               &joyButtonIMAGE,
          &pixelIMAGE,              &windowBUTTON.titleImage})
        EXPECT_NE(image->texture, 0u);
    EXPECT_EQ(mainGUI.buttonImages[1].hasAlpha, 1);
    EXPECT_EQ(pixelIMAGE.hasAlpha, 0);
    EXPECT_FLOAT_EQ(dividerIMAGE.alpha, 0.5f);
    EXPECT_FLOAT_EQ(windowBUTTON.titleImage.alpha, 0.0f);
    // The casts are needed because the sums are of type int, and braces do not allow narrowing to
    // 16 bits. With a right edge of 640 the button runs from 609 to 644, a square of 35 pixels
    // that reaches 3 above the view and 4 beyond its right edge.
    EXPECT_EQ(windowBUTTON.rect, (Rect{-3, int16_t(mainRECT.right - 31), 32, int16_t(mainRECT.right + 4)}));
    EXPECT_EQ(mainCURS.hotSpot, (Point{4, 4}));
    EXPECT_FLOAT_EQ(mainCURS.scale, 0.4f);

    for (FT_Face face : {vtFONT, noteFONT, gillsansFONT, blackchanceryFONT[0], blackchanceryFONT[1]})
        EXPECT_NE(face, nullptr);
    EXPECT_EQ(mainGUI.buttonFont, vtFONT);
    EXPECT_EQ(mainGUI.checkboxFont, gillsansFONT);
    EXPECT_FLOAT_EQ(mainGUI.checkboxTextSize, 19.2f);
    EXPECT_FLOAT_EQ(mainGUI.scale, 0.625f);
    EXPECT_EQ(zorozuFONT, GetFontNum("VT Dialog Font"));
    // The first byte is written in octal because such an escape ends after three digits; a
    // hexadecimal one would take in the letters B and e as further digits.
    EXPECT_EQ(berlinFONT, GetFontNum("\245Berlin"));
    EXPECT_NE(blackmoorFONT, kInvalidFontFamily);
}

// Each sheet with a layout has its frames filled and bound to its pixel map.
TEST_F(LoadedResources, LayoutsFillTheirFramesOnTheirSheets) {
    struct Case {
        int16_t action;
        PixMapHandle sheet;
    };
    // The table is filled when the test body runs, as the sheet handles have their values only
    // after SetUp has made the pixel maps. Action 48 stands for frames that have a size but are
    // bound to no sheet.
    const Case cases[] = {
        {78, enemyPMAP}, {156, heroPMAP}, {216, heroPMAP2}, {304, skyStuffPMAP}, {48, nullptr}};
    for (const Case& c : cases) {
        const Frame& frame = frameLIST[c.action][0];
        EXPECT_GT(frame.Width(), 0) << c.action;
        EXPECT_EQ(frame.sheet, c.sheet) << c.action;
    }
}

// The lock bolt and the sliding platform, drawn through the shadow table,
// darken what lies below them: their bodies on "Other Stuff" hold shadow
// colours.
TEST_F(LoadedResources, TheBoltAndTheSlidingPlatformArePaintedInShadowColours) {
    // The sheet is painted from its file here, so the check does not depend on what otherPMAP
    // holds after loading.
    PlacePNG_Point((app + "/RU3 Graphics.ru3data/Objects/Other Stuff.png").c_str(), otherPMAP, 0, 0, nullptr);
    const PixMap& sheet = **otherPMAP;
    for (int16_t action : {248, 262}) {
        const Rect& r = frameLIST[action][0].rect;
        // The pixel is read 6 rows below the top, so the frame must be taller than that; otherwise
        // the pixel would belong to something else on the sheet.
        ASSERT_GT(r.bottom - r.top, 8) << action;
        uint16_t pixel;
        // The address is the row's offset, (top + 6) times the stride in bytes, plus the middle
        // column times 2, as a pixel takes two bytes. A frame from 10 to 30 is read at column 20,
        // 40 bytes into the row. Copying the bytes avoids reading a 16-bit value through a byte
        // pointer.
        std::memcpy(&pixel,
                    static_cast<const uint8_t*>(sheet.baseAddr) + size_t(r.top + 6) * PixMapStride(&sheet) +
                        size_t((r.left + r.right) / 2) * 2,
                    2);
        // Bit 15 is masked off the pixel to leave a 15-bit colour as the index; in the entry found
        // there, bit 15 is the shadow mark.
        EXPECT_NE(shadTABLE[pixel & 0x7FFF] & 0x8000, 0) << action;
    }
}

// Every item start-up cannot do without, taken away in turn.
TEST_F(SampleDataCopy, EachMissingItemEndsTheProgramWithItsMessage) {
    // This test uses SampleDataCopy directly, whose SetUp opens neither window nor audio, so each
    // of these items has to be missed without them.
    struct Case {
        const char* item;  // beside the application
        const char* message;
    };
    const Case cases[] = {
        {"RU3 Levels.ru3levels", "The file \"RU3 Levels\" could not be found.\n-1\n"},
        {"RU3 Audio.ru3data", "Couldn't find the \"RU3 Audio\" file.\n"},
        {"RU3 Graphics.ru3data", "The file \"RU3 Graphics\" could not be found.\n-1\n"},
        {"Resources/COS Table 360", "Math table is missing:\nCOS Table 360\n"},
        {"Resources/SIN Table 360", "Math table is missing:\nSIN Table 360\n"},
        {"RU3 Graphics.ru3data/Color Tables/Fire Table.png", "Color table is missing:\nFire Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Shield Table.png", "Color table is missing:\nShield Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Armor Table.png", "Color table is missing:\nArmor Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Laser Table.png", "Color table is missing:\nLaser Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Stone Table.png", "Color table is missing:\nStone Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Teleport Table.png", "Color table is missing:\nTeleport Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Dirt Table.png", "Color table is missing:\nDirt Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Snakes Table.png", "Color table is missing:\nSnakes Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/BK Guards Table.png",
         "Color table is missing:\nBK Guards Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Orb Table.png", "Color table is missing:\nOrb Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Bomb Mutant Table.png",
         "Color table is missing:\nBomb Mutant Table\n"},
        {"RU3 Graphics.ru3data/Color Tables/Shadows CLUT.plist", "Couldn't find the CLUT:\nShadows CLUT\n"},
    };
    for (const Case& c : cases) {
        // Renaming within the same folder keeps the item whole, so it can be put back and one item
        // at a time is missing.
        const fs::path item = fs::path(app) / c.item, away = item.string() + " (away)";
        fs::rename(item, away);
        std::string text;
        // Both steps run inside the lambda because an item may be missed in either. The text
        // starts empty for each case, so an earlier message cannot satisfy a later one.
        EXPECT_TRUE(EndsInFatalError(
            [] {
                OpenDataFiles();
                LoadResources();
            },
            &text))
            << c.item;
        // The message is searched for and not compared whole, so other output around it does no
        // harm.
        EXPECT_NE(text.find(std::string("Error:  ") + c.message), std::string::npos) << c.item << ":\n"
                                                                                     << text;
        // Reached even when a check above fails, because EXPECT carries on where ASSERT would
        // leave the test and the item with it.
        fs::rename(away, item);
    }
}

// A damaged copy of a sample file, read by start-up as the program reads
// it: start-up goes on, and the player is told which file is damaged and
// what is wrong with it.
struct Damage {
    const char* name;  // of the case
    const char* item;  // beside the application
    std::function<void(std::string* bytes)> change;
    std::vector<const char*> told;  // words the report holds
};

// gtest finds this function through the namespace of Damage and uses it to print the parameter;
// without it a failure would show the struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const char kResourceFile[] = "Resources/Duravu to Vantrel.rsrc";
const char kHeroLayout[] = "Resources/Layouts/Hero Animations.plist";

// The first occurrence of `from` replaced by `to`.
std::function<void(std::string*)> Replacing(std::string from, std::string to) {
    // The strings are captured by value because the returned function outlives this call. The
    // assertion keeps a case from running on an unchanged file when the pattern is not there. Only
    // the first match is replaced, which is why the frame cases below expect a report on
    // "standFRAME[0]".
    return [from, to](std::string* bytes) {
        const size_t at = bytes->find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes->replace(at, from.size(), to);
    };
}

// The colour table's count of entries past the 256 a table can hold.
void OverfillColourTable128(std::string* bytes) {
    // The fork is parsed from a copy of the bytes to learn where each resource's data starts, and
    // the change is written into the string itself. A colour table begins with a 4-byte seed and 2
    // bytes of flags, so its size field is at offset 6. That field holds the count less one, so
    // 0x0100 claims 257 entries.
    ResourceFork fork;
    ASSERT_EQ(ParseResourceFork(std::vector<uint8_t>(bytes->begin(), bytes->end()), &fork), 0);
    for (const ResourceMapEntry& entry : fork.entries)
        if (entry.id == 128) WriteBigEndian16(reinterpret_cast<uint8_t*>(&(*bytes)[entry.dataOffset + 6]), 0x0100);
}

// The search strings must match the sample file byte for byte, including the carriage returns and
// tabs between a key and its value. The header case overwrites the fork's first 16 bytes, the four
// offsets and lengths by which its data and map are found.
const Damage kDamages[] = {
    {"ResourceFileCutShort", kResourceFile, [](std::string* b) { b->resize(b->size() / 2); },
     {"The application's resource file is damaged:", "Duravu to Vantrel.rsrc: its resource map is damaged (-199)"}},
    {"ResourceFileHeader", kResourceFile, [](std::string* b) { b->replace(0, 16, 16, '\xFF'); },
     {"The application's resource file is damaged:", "its resource map is damaged"}},
    {"ColourTableOverfilled", kResourceFile, OverfillColourTable128,
     {"The application's resource file is damaged:", "its colour table 128 is missing or cut short"}},
    {"LayoutCutShort", kHeroLayout, [](std::string* b) { b->resize(b->size() / 2); },
     {"The layout file \"Hero Animations\" is damaged", "it is not a property list", "Hero Animations.plist"}},
    {"LayoutNotAPropertyList", kHeroLayout, [](std::string* b) { *b = "\x89PNG not a layout"; },
     {"The layout file \"Hero Animations\" is damaged", "it is not a property list"}},
    {"LayoutWithoutFrames", kHeroLayout, Replacing("<key>Frames</key>", "<key>Framez</key>"),
     {"The layout file \"Hero Animations\" is damaged", "it holds no \"Frames\" dictionary"}},
    {"FrameWithoutBounds", kHeroLayout, Replacing("<key>Bounds</key>", "<key>Bounce</key>"),
     {"The layout file \"Hero Animations\" is damaged", "the frame \"standFRAME[0]\" has no whole \"Bounds\""}},
    {"FrameBoundsInsideOut", kHeroLayout, Replacing("<key>Right</key>\r\t\t\t\t<integer>28</integer>", "<key>Right</key>\r\t\t\t\t<integer>-28</integer>"),
     {"the frame \"standFRAME[0]\" has no whole \"Bounds\""}},
    {"ArraySizeBelowZero", kHeroLayout, Replacing("<key>Array Size 0</key>\r\t\t\t<integer>1</integer>", "<key>Array Size 0</key>\r\t\t\t<integer>-3</integer>"),
     {"the frame \"standFRAME[0]\" has an array size below 0"}},
};

class DamagedFile : public LoadedResources, public testing::WithParamInterface<Damage> {
protected:
    // The base SetUp calls this between copying and the first reading, so the rest of start-up
    // works on the damaged file. The reports appear during SetUp, before the test body exists to
    // collect them, so the capture has to begin here; gtest allows one capture of stderr at a
    // time, and the body ends this one.
    void DamageCopy() override {
        const std::string path = app + "/" + GetParam().item;
        std::string bytes = ReadFile(path);
        GetParam().change(&bytes);
        WriteFile(path, bytes);
        testing::internal::CaptureStderr();  // every alert's text goes there
    }
};

// Start-up is over when the body begins, so reaching it already shows that the damage did not end
// the program. What remains is to search the collected reports for each expected phrase.
TEST_P(DamagedFile, IsReportedByNameWithWhatIsWrongAndStartUpGoesOn) {
    const std::string told = testing::internal::GetCapturedStderr();
    for (const char* words : GetParam().told) EXPECT_NE(told.find(words), std::string::npos) << words << " in:\n" << told;
    EXPECT_GT(frameLIST[304][0].Width(), 0) << "\"Sky Stuff\", read after the hero's layouts, is loaded";
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(SampleFiles, DamagedFile, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
