/*
 * Checks how the audio settings move between memory, a plist tree and the backup copy. Save writes
 * fourteen keys into the "Audio Prefs" dictionary; Load reads them back, keeps the present value
 * where a key gives none, and takes a backup that Revert can return to. The output format and
 * 16-bit support are not stored but worked out again after loading or reverting.
 */
#include "engine/app/audio_prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/data/plist_tag.h"

namespace {

// The fourteen settings the preferences file keeps.
auto SavedSettings(const AudioPrefs& p) {
    // The tuple holds copies, so two sets compare by value. outputFormat and supports16Bit stay
    // out because they are derived and have no key.
    return std::tuple(p.soundOn, p.musicOn, p.soundVol, p.musicVol, p.sampSize, p.sampRate, p.stereo, p.preset,
                      p.numChans, p.interpFilter, p.smoothFilter, p.soundEchos, p.musicEchos, p.fakeStereo);
}

// Every one of the fourteen away from its default.
AudioPrefs NoDefaults() {
    AudioPrefs p;
    p.soundOn = 0;
    p.musicOn = 0;
    p.soundVol = 10;
    p.musicVol = 20;
    p.sampSize = 8;
    // The rate is kept in the upper 16 bits, as 16.16 fixed point.
    p.sampRate = 22050u << 16;
    p.stereo = 0;
    p.preset = 2;
    p.numChans = 4;
    p.interpFilter = 0;
    p.smoothFilter = 1;
    p.soundEchos = 0;
    p.musicEchos = 0;
    p.fakeStereo = 1;
    return p;
}

TEST(AudioPrefs, EveryOneOfTheFourteenSettingsRoundTripsInOrderAndReverts) {
    AudioPrefs written = NoDefaults();
    PlistTag tree;
    written.Save(&tree);
    PlistTag* dict = tree.FindDictionary("Audio Prefs", 0);
    ASSERT_NE(dict, nullptr);
    std::vector<std::string> keys;
    for (uint16_t i = 0; i < dict->NumChildren(); i++) {
        Str255 name{};
        dict->GetChild(i)->GetName(name);
        // A Pascal string: name[0] is the length and the text starts at name[1], with no reliance
        // on a closing zero.
        keys.emplace_back(reinterpret_cast<const char*>(name + 1), name[0]);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Sound On", "Music On", "Sound Volume", "Music Volume", "Sample Size",
                                              "Sample Rate", "Stereo", "Num Channels", "Interpolation", "Smoothing",
                                              "Sound Echos", "Music Echos", "Fake Stereo", "Preset"}));
    AudioPrefs read;
    read.Load(&tree);
    EXPECT_EQ(SavedSettings(read), SavedSettings(written));
    EXPECT_EQ(read.outputFormat, 0) << "mono 8-bit, derived on loading";

    // Defaults wipes out the loaded values, so a match after Revert can come only from the backup
    // that Load took.
    read.Defaults();
    read.Revert();
    EXPECT_EQ(SavedSettings(read), SavedSettings(written)) << "loading backed all fourteen up";
    tree.DeleteChildren();
}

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
    // 44100 << 16 is 2890137600, which does not fit a signed 32-bit number and reads back as
    // 2890137600 - 4294967296.
    EXPECT_EQ(rate, -1404829696);

    dict->DeleteTag("Music Volume");
    dict->SetShort("Sound Volume", 40);
    dict->NewTag(kPlistBoolean, "Stereo", "maybe");  // neither true nor false
    AudioPrefs loaded;
    // 11 differs from the default of 192, so it shows that a missing key leaves the field alone
    // and does not reset it.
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
    // A tree without the dictionary changes nothing: soundOn keeps its 0, which is not the
    // default.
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
    // Changed after the backup, so Revert must undo it; supports16Bit below is not in the backup
    // and has to be found again.
    prefs.fakeStereo = 1;
    prefs.supports16Bit = 0;
    prefs.Revert();
    EXPECT_EQ(prefs.musicVol, 100);
    EXPECT_EQ(prefs.fakeStereo, 0);
    EXPECT_EQ(prefs.outputFormat, 0) << "Init after reverting";
    EXPECT_EQ(prefs.supports16Bit, 1) << "CheckSupport after reverting";

    PlistTag tree;
    // New resets to the defaults, writes them into the tree and backs them up, so the 100 backed
    // up earlier is gone.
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
