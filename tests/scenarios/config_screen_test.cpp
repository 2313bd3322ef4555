// The hero configuration screen over the main screen, worked by the
// player's hands: a new hero named, refused characters and a taken name,
// Save making his file and choosing him, Cancel giving back the hero chosen
// before; the key boxes' capture (a key in use, the box's own key,
// modifiers, Escape and Return as keys); Save writing keys, colours and the
// exits marker that the file then reads back; Defaults; Cancel reloading an
// existing hero, his joystick bindings too; a stick half bound, the
// calibration, the panel and its slots; and the name's width limit.
#include "game/screens/config_screen.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/event_pump.h"
#include "engine/app/mouse_input.h"
#include "engine/files/file_class.h"
#include "engine/math/geometry.h"
#include "engine/input/axis_calibration.h"
#include "engine/input/joystick_actions.h"
#include "engine/input/joysticks.h"
#include "engine/gl/freetype_text.h"
#include "game/core/game_fonts.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file_keys.h"
#include "game/core/input_devices.h"
#include "game/screens/calibration_gui.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/colour_chooser.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_controls.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "platform/toolkit/mac_roman.h"
#include "scenarios/main_screen_scenario.h"
#include "support/drop_shadow.h"
#include "support/main_screen_run.h"
#include "support/random_draw_log.h"
#include "support/screen_driver.h"
#include "support/window_picture.h"
#include "support/words_shown.h"

namespace {

// "Action" and "Duck" written on the board above their key boxes, where
// the board is bare without the words.
void ExpectTheActionsBesideTheKeyBoxes() {
    constexpr ShownColour kLabel{0xD8, 0xD0, 0xC0};
    for (int box : {4, 5}) {
        const Rect& key = configSCREEN.keyRects[box];
        const Rect above{int16_t(key.top - 12), int16_t(key.left - 8), int16_t(key.top - 2), int16_t(key.right + 8)};
        EXPECT_GE(MostRunsInARow(PlatformLastShownFrame(), above, kLabel), 3) << "key box " << box;
    }
}

std::string HeroPath(const std::string& name) { return heroFOLD.ref.path + "/" + name + ".ru3hero"; }

std::string Text(ConstStringPtr p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

class ConfigScreenTest : public MainScreenScenario {
protected:
    void SetUp() override {
        MainScreenScenario::SetUp();
        if (!SetUpDone()) return;
        SetGameMouse(Point{400, 40});
    }
    void TearDown() override {
        if (chooseColorSCREEN.IsOpen()) chooseColorSCREEN.Close();
        if (configSCREEN.IsOpen()) configSCREEN.Close();
        std::error_code ignored;
        std::filesystem::remove(HeroPath("Ann"), ignored);
        PlatformResetEvents();
        MainScreenScenario::TearDown();
    }

    // Each character typed: its key down in one frame and up in the next,
    // capitals and ':' with Shift held.
    static void Type(ScreenDriver& driver, const char* text) {
        for (const char* c = text; *c; c++) {
            const bool shift = isupper(static_cast<unsigned char>(*c)) || *c == ':';
            const uint8_t key = *c == ':' ? uint8_t(kKeySemicolon) : charToKey[uint8_t(tolower(*c))];
            if (shift) PlatformInjectMacKey(kKeyShift, true);
            driver.Key(key);
            if (shift) PlatformInjectMacKey(kKeyShift, false);
        }
    }

    static std::string Selected() {
        return heroLIST.selected < 0 ? "" : heroLIST.GetEntryText(heroLIST.SortedEntry(heroLIST.selected));
    }
    static Point BoxCentre(int8_t box) { return CentreOf(configSCREEN.keyRects[box]); }
};

TEST_F(ConfigScreenTest, ANewHeroIsNamedAndSavedIntoHisOwnFile) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        const std::string before = Selected();
        ASSERT_FALSE(before.empty());
        NewHero();
        ASSERT_TRUE(configSCREEN.IsOpen());
        EXPECT_EQ(configSCREEN.editingName, 1);
        EXPECT_EQ(configSCREEN.nameText[0], 0);

        // Every letter is one traced draw picking its pencil sound.
        {
            RandomDrawLog log;
            Type(driver, "Ann");
            int pencils = 0;
            for (const RecordedDraw& draw : log.draws())
                if (draw.file == "config_screen.cpp") {
                    EXPECT_EQ(draw.text, "RandomOf( 4 )");
                    pencils++;
                }
            EXPECT_EQ(pencils, 3);
        }
        EXPECT_EQ(Text(configSCREEN.nameText), "Ann");
        EXPECT_EQ(configSCREEN.caret, 3);

        // ':' and '/' would make no file name: refused with a red caret.
        for (const char* refused : {":", "/"}) {
            Type(driver, refused);
            EXPECT_EQ(Text(configSCREEN.nameText), "Ann") << refused;
            EXPECT_GT(configSCREEN.caretFlash, 0) << refused;
        }
        // Delete takes the last letter back, and it is typed again.
        driver.Key(kKeyDelete);
        EXPECT_EQ(Text(configSCREEN.nameText), "An");
        Type(driver, "n");

        // Return accepts the name; Return then is the Save key.
        driver.Key(kKeyReturn);
        EXPECT_EQ(configSCREEN.editingName, 0);
        EXPECT_EQ(Text(heroFILE.heroName), "Ann");
        EXPECT_FALSE(std::filesystem::exists(HeroPath("Ann"))) << "nothing is made before Save";
        driver.Click(CentreOf(configSCREEN.buttons[0].rect));
        EXPECT_FALSE(configSCREEN.IsOpen());
        EXPECT_TRUE(std::filesystem::exists(HeroPath("Ann")));
        EXPECT_EQ(Selected(), "Ann");
        EXPECT_EQ(mainButton[0].GetTitle(), "Play");

        // A second "Ann" is refused: the name shows red and stays editable;
        // Cancel makes no file and chooses Ann again.
        NewHero();
        Type(driver, "Ann");
        driver.Key(kKeyReturn);
        EXPECT_EQ(configSCREEN.editingName, 1);
        EXPECT_GT(configSCREEN.nameFlash, 0);
        driver.Click(CentreOf(configSCREEN.buttons[0].rect));
        EXPECT_TRUE(configSCREEN.IsOpen()) << "Save with a taken name leaves the screen open";
        driver.Click(CentreOf(configSCREEN.buttons[1].rect));
        EXPECT_FALSE(configSCREEN.IsOpen());
        EXPECT_EQ(Selected(), "Ann");
        EXPECT_EQ(Text(heroFILE.heroName), "Ann");
        EXPECT_FALSE(std::filesystem::exists(HeroPath("Ann 2")));
    });
}

TEST_F(ConfigScreenTest, AnEmptyNameIsRefusedAndANameStopsAt23Characters) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        NewHero();
        driver.Key(kKeyReturn);
        EXPECT_EQ(configSCREEN.editingName, 1);
        EXPECT_GT(configSCREEN.nameFlash, 0);
        EXPECT_GT(configSCREEN.caretFlash, 0) << "an empty name turns the caret red too";

        Type(driver, "abcdefghijklmnopqrstuvwxyz");
        EXPECT_LE(configSCREEN.nameText[0], kMaxHeroNameLength);
        EXPECT_EQ(Text(configSCREEN.nameText), std::string("abcdefghijklmnopqrstuvwxyz").substr(0, configSCREEN.nameText[0]));
        driver.Key(kKeyEscape);
        EXPECT_TRUE(configSCREEN.IsOpen()) << "Escape does nothing while the name is typed";
        driver.Click(CentreOf(configSCREEN.buttons[1].rect));
        EXPECT_FALSE(configSCREEN.IsOpen());
    });
}

TEST_F(ConfigScreenTest, KeyBoxesTakeTheKeyPressedButNotAKeyInUseNorAModifier) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        configSCREEN.Open(&heroFILE, 0);
        ASSERT_EQ(heroFILE.keyNum[0], kKeyA);
        ASSERT_EQ(heroFILE.keyNum[1], kKeyD);

        struct Case {
            const char* what;
            int8_t box;
            uint8_t key;
            uint8_t expected;    // the box's key afterwards
            bool stillWaiting;   // the box waits on
            bool conflict;       // both boxes flash red
        };
        const Case cases[] = {
            {"its own key", 4, kKeyQ, kKeyQ, false, false},
            {"another box's key", 0, kKeyD, kKeyA, true, true},
            {"a free key", 0, kKeyZ, kKeyZ, false, false},
            {"Escape", 7, kKeyEscape, kKeyEscape, false, false},
            {"Return", 6, kKeyReturn, kKeyReturn, false, false},
            {"Shift", 8, kKeyShift, kKeyTab, true, false},
        };
        for (const Case& c : cases) {
            if (configSCREEN.keyCapture != c.box) driver.Click(BoxCentre(c.box));
            ASSERT_EQ(configSCREEN.keyCapture, c.box) << c.what;
            driver.Key(c.key);
            EXPECT_TRUE(configSCREEN.IsOpen()) << c.what;
            EXPECT_EQ(heroFILE.keyNum[c.box], c.expected) << c.what;
            EXPECT_EQ(configSCREEN.keyCapture, c.stillWaiting ? c.box : -1) << c.what;
            if (c.conflict) {
                EXPECT_GT(configSCREEN.conflictFlash[0], 0);
                EXPECT_GT(configSCREEN.conflictFlash[1], 0);
                EXPECT_EQ(heroFILE.keyNum[1], kKeyD) << "the other box keeps its key";
                driver.Frames(10);
                EXPECT_EQ(configSCREEN.conflictLock, 0);
            }
        }
        Str255 label{};
        heroFILE.GetKeyString(7, label, 0);
        EXPECT_EQ(Text(label), "esc");

        // A click elsewhere stops the waiting; Cancel reloads the hero.
        driver.Click(Point{int16_t(configSCREEN.rect.top + 4), int16_t(configSCREEN.rect.left + 4)});
        EXPECT_EQ(configSCREEN.keyCapture, -1);
        driver.Click(CentreOf(configSCREEN.buttons[1].rect));
        EXPECT_FALSE(configSCREEN.IsOpen());
        const uint8_t defaults[9] = {kKeyA, kKeyD, kKeyW, kKeyS, kKeyQ, kKeyE, kKeySpace, kKeyReturn, kKeyTab};
        for (int box = 0; box < 9; box++) EXPECT_EQ(heroFILE.keyNum[box], defaults[box]) << "box " << box;
    });
}

TEST_F(ConfigScreenTest, SaveWritesKeysColoursAndTheMarkerAndDefaultsResetsOnlyKeysAndColours) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        const std::string name = Selected();
        configSCREEN.Open(&heroFILE, 0);
        driver.Click(BoxCentre(2));
        driver.Key(kKeyI);

        // The shirt through the chooser: Reset turns it grey, live.
        const uint16_t shirtBefore = heroFILE.shirt;
        driver.Click(CentreOf(configSCREEN.colorRects[0]));
        ASSERT_TRUE(chooseColorSCREEN.IsOpen());
        driver.Click(CentreOf(chooseColorSCREEN.resetButton.rect));
        driver.Frame();  // the screen behind takes the colour on its next frame
        const uint16_t grey = heroFILE.shirt;
        EXPECT_NE(grey, shirtBefore) << "the hero takes the colour while the chooser is open";
        EXPECT_EQ(grey >> 10, grey & 31) << "a grey";
        driver.Click(CentreOf(chooseColorSCREEN.buttons[0].rect));
        EXPECT_FALSE(chooseColorSCREEN.IsOpen());

        driver.Click(CentreOf(configSCREEN.exitMarkerBox.rect));
        EXPECT_EQ(heroFILE.showExitMarker, 0);

        // Defaults: keys and colours back, the marker left off.
        driver.Click(CentreOf(configSCREEN.buttons[2].rect));
        EXPECT_EQ(heroFILE.keyNum[2], kKeyW);
        EXPECT_EQ(heroFILE.shirt, shirtBefore);
        EXPECT_EQ(heroFILE.showExitMarker, 0);

        driver.Click(BoxCentre(2));
        driver.Key(kKeyI);
        driver.Click(CentreOf(configSCREEN.colorRects[3]));
        driver.Click(CentreOf(chooseColorSCREEN.resetButton.rect));
        driver.Click(CentreOf(chooseColorSCREEN.buttons[0].rect));
        driver.Frame();
        const uint16_t hair = heroFILE.hair;
        driver.Click(CentreOf(configSCREEN.buttons[0].rect));
        EXPECT_FALSE(configSCREEN.IsOpen());

        HeroFile read;
        FileClass file;
        ASSERT_TRUE(FindHeroFile(name, &file));
        read.file = file;
        ASSERT_EQ(read.Load(nullptr, -1, 0), 0);
        EXPECT_EQ(read.keyNum[2], kKeyI);
        EXPECT_EQ(read.keyChar[2], 'i');
        EXPECT_EQ(read.hair, hair);
        EXPECT_EQ(read.shirt, shirtBefore);
        EXPECT_EQ(read.showExitMarker, 0);

        // The roster's hero as the other scenarios expect him.
        read.DefaultKeys();
        read.DefaultColors();
        read.showExitMarker = 1;
        EXPECT_EQ(read.SavePrefs(0), 0);
    });
}

// A scripted pad with two buttons and one stick: the stick's halves are
// its virtual elements 2 and 3.
TEST_F(ConfigScreenTest, AStickHalfBindsBothDirectionsTheCalibrationWidensAndClearUndoes) {
    PlatformAddScriptedJoystick("Pad", 2, 1, 0, 0);
    RunOnMainScreen([&](ScreenDriver& driver) {
        CloseJoystickActions(-1);
        configSCREEN.Open(&heroFILE, 0);
        ASSERT_EQ(configSCREEN.popoutShown, 0);
        const Rect home = configSCREEN.rect;

        // A button pressed for jump binds jump alone and brings the panel out.
        driver.Click(BoxCentre(6));
        driver.Button(0, 1);
        EXPECT_EQ(configSCREEN.keyCapture, -1);
        EXPECT_EQ(FindJoystickAction(0, uint16_t(JoystickButtonToVirtual(FindJoystick(0), 1)), 0), 4);
        EXPECT_EQ(configSCREEN.popoutShown, 1);

        // The stick pushed left for "left": that half is left, the other right.
        driver.Click(BoxCentre(0));
        PlatformSetScriptedAxis(0, 0, -30000);
        driver.Frames(2);
        EXPECT_EQ(configSCREEN.keyCapture, -1);
        const int32_t left = FindJoystickActionSource(0), right = FindJoystickActionSource(1);
        ASSERT_GE(left, 0);
        ASSERT_GE(right, 0);
        EXPECT_NE(left, right);
        EXPECT_EQ(calibrationGUI.visible, 1) << "an axis shows the calibration bar";

        // The stick pushed further than its range widens it.
        AxisCalibration* calibration = FindAxisCalibration(FindJoystick(0), 0);
        ASSERT_NE(calibration, nullptr);
        PlatformSetScriptedAxis(0, 0, -32768);
        driver.Frames(2);
        EXPECT_EQ(calibration->minValue, -32768);
        PlatformSetScriptedAxis(0, 0, 0);
        driver.Frames(60);
        EXPECT_EQ(configSCREEN.rect.left, home.left + 40) << "the dialog slid 40 right";
        ASSERT_TRUE(ScreenDriver::Screenshot(BuildFolder() + "/screenshot-configuration.png"));
        ExpectTheActionsBesideTheKeyBoxes();

        driver.Click(CentreOf(configSCREEN.clearButton.rect));
        EXPECT_EQ(FindJoystickActionSource(0), -1);
        EXPECT_EQ(FindJoystickActionSource(4), -1);
        driver.Frames(60);
        EXPECT_EQ(configSCREEN.popoutShown, 0) << "the panel is put away";
        EXPECT_EQ(configSCREEN.rect.left, home.left) << "and the dialog is home";
        driver.Click(CentreOf(configSCREEN.buttons[1].rect));
    });
    PlatformRemoveScriptedJoysticks();
    InitInputDevices();
}

// With the panel out, a joystick slot waits for an input and binds its own
// action to it; Cancel then gives back the bindings the hero's file holds.
TEST_F(ConfigScreenTest, APanelSlotBindsItsActionAndCancelUndoesTheJoystickChanges) {
    // The frames shown, as the player sees them: the panel lays its slots
    // out as it is drawn, and a slot is clicked where it is shown.
    const WindowPicture shown;
    PlatformAddScriptedJoystick("Pad", 2, 1, 0, 0);
    RunOnMainScreen([&](ScreenDriver& driver) {
        CloseJoystickActions(-1);
        ASSERT_EQ(heroFILE.SavePrefs(0), 0) << "the file holds no bindings";
        configSCREEN.Open(&heroFILE, 0);
        driver.Click(BoxCentre(6));
        driver.Button(0, 1);
        ASSERT_EQ(configSCREEN.popoutShown, 1);
        driver.Frames(60);

        constexpr int8_t kSlot = 3;  // a button action, not an analog aim
        const int8_t action = GetJoyAction(kSlot);
        ASSERT_GE(action, 0);
        driver.Click(CentreOf(configSCREEN.joyRects[kSlot]));
        ASSERT_EQ(configSCREEN.joyCapture, kSlot);
        driver.Button(0, 0);
        EXPECT_EQ(configSCREEN.joyCapture, -1);
        EXPECT_EQ(FindJoystickAction(0, uint16_t(JoystickButtonToVirtual(FindJoystick(0), 0)), 0), action)
            << "the slot's action took the button";

        driver.Click(CentreOf(configSCREEN.buttons[1].rect));
        EXPECT_FALSE(configSCREEN.IsOpen());
        EXPECT_EQ(FindJoystickActionSource(action), -1) << "Cancel undid the slot's binding";
        EXPECT_EQ(FindJoystickActionSource(4), -1) << "and the jump box's";
    });
    PlatformRemoveScriptedJoysticks();
    InitInputDevices();
}

// A name stops taking letters once it is wider than 183 layout pixels in
// its face, before the 23 characters a name may hold.
TEST_F(ConfigScreenTest, ANameStopsOnceItIsWiderThanItsBox) {
    RunOnMainScreen([&](ScreenDriver& driver) {
        NewHero();
        Type(driver, "WWWWWWWWWWWWWWWWWWWWWWW");
        const std::string name = Text(configSCREEN.nameText);
        const auto width = [](const std::string& text) {
            return DrawTextWidth(MacRomanToUtf8(text).c_str(), blackchanceryFONT[1], 24.0f);
        };
        ASSERT_FALSE(name.empty());
        EXPECT_LT(name.size(), size_t(kMaxHeroNameLength)) << "the width stopped it, not the length";
        EXPECT_LE(width(name.substr(0, name.size() - 1)), 183) << "the last letter was taken while it fitted";
        EXPECT_GT(width(name), 183) << "and the next refused once it did not";
        EXPECT_GT(configSCREEN.caretFlash, 0) << "the refusal flashes the caret";
        driver.Click(CentreOf(configSCREEN.buttons[1].rect));
        EXPECT_FALSE(configSCREEN.IsOpen());
    });
}

// The drop shadow darkens the view below the dialog and fades
// out before its reach ends; above and left of the dialog it barely shows.
TEST_F(ConfigScreenTest, TheDialogsShadowFadesOutBelowAndRightOfIt) {
    const WindowPicture shown;
    RunOnMainScreen([&](ScreenDriver& driver) {
        NewHero();
        driver.Frames(2);
        const Rect& dialog = configSCREEN.rect;
        ExpectADropShadowBelowAndRightOf(dialog, (dialog.left + dialog.right) / 2, (dialog.top + dialog.bottom) / 2,
                                         "the configuration");
        driver.Click(CentreOf(configSCREEN.buttons[1].rect));
    });
}

}  // namespace
