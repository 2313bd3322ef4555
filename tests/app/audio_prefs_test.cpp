#include "engine/app/audio_prefs.h"

#include <gtest/gtest.h>

#include "engine/data/plist_tag.h"

namespace {

TEST(AudioPrefs, OutputFormatFollowsStereoAndSampleSize) {
    struct Case {
        int8_t size;
        uint8_t stereo;
        uint8_t format;
    } cases[] = {{8, 0, 0}, {8, 1, 1}, {16, 0, 2}, {16, 1, 3}, {24, 0, 3}};
    for (const Case& c : cases) {
        AudioPrefs prefs;
        prefs.sampSize = c.size;
        prefs.stereo = c.stereo;
        prefs.Init();
        EXPECT_EQ(prefs.outputFormat, c.format) << int(c.size) << " " << int(c.stereo);
    }
}

TEST(AudioPrefs, SaveWritesTheFourteenKeysAndLoadKeepsWhatIsMissing) {
    AudioPrefs prefs;
    PlistTag tree;
    prefs.Save(&tree);
    PlistTag* dict = tree.FindDictionary("Audio Prefs", 0);
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->NumChildren(), 14);
    int32_t rate = 0;
    dict->GetLong("Sample Rate", &rate, 0);
    EXPECT_EQ(rate, -1404829696);

    dict->DeleteTag("Music Volume");
    dict->SetShort("Sound Volume", 40);
    dict->NewTag(kPlistBoolean, "Stereo", "maybe");  // neither true nor false
    AudioPrefs loaded;
    loaded.musicVol = 11;
    loaded.stereo = 1;
    loaded.Load(&tree);
    EXPECT_EQ(loaded.soundVol, 40);
    EXPECT_EQ(loaded.musicVol, 11);
    EXPECT_EQ(loaded.stereo, 1);
    EXPECT_EQ(loaded.supports16Bit, 1);

    AudioPrefs untouched;
    untouched.soundOn = 0;
    PlistTag empty;
    untouched.Load(&empty);
    EXPECT_EQ(untouched.soundOn, 0);
    tree.DeleteChildren();
}

TEST(AudioPrefs, RevertRestoresTheFourteenSavedSettingsOfTheLastBackup) {
    AudioPrefs prefs;
    prefs.musicVol = 100;
    prefs.sampSize = 8;
    prefs.stereo = 0;
    prefs.Backup();
    prefs.Defaults();
    prefs.fakeStereo = 1;
    prefs.supports16Bit = 0;
    prefs.Revert();
    EXPECT_EQ(prefs.musicVol, 100);
    EXPECT_EQ(prefs.fakeStereo, 0);
    EXPECT_EQ(prefs.outputFormat, 0) << "Init after reverting";
    EXPECT_EQ(prefs.supports16Bit, 1) << "CheckSupport after reverting";

    PlistTag tree;
    prefs.New(&tree);
    EXPECT_EQ(prefs.musicVol, 192);
    int16_t saved = 0;
    tree.FindDictionary("Audio Prefs", 0)->GetShort("Music Volume", &saved, 0);
    EXPECT_EQ(saved, 192);
    prefs.musicVol = 5;
    prefs.Revert();
    EXPECT_EQ(prefs.musicVol, 192) << "New backs the defaults up";
    tree.DeleteChildren();
}

}  // namespace
