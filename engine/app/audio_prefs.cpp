/*
 * Holds the audio settings and moves them between the live object, a backup in memory and the
 * preferences tree. Load and Save both end by refreshing the backup, so Revert returns to the
 * state last loaded or saved. The output format and the supported features are not stored; Init
 * and CheckSupport work them out again after the settings change through Load or Revert.
 */
#include "engine/app/audio_prefs.h"

#include "engine/data/plist_tag.h"

AudioPrefs audioPREFS;

namespace {
// 44,100 is 0xAC44, placed in the upper 16 bits of a 16.16 number.
constexpr uint32_t k44100Hz = 0xAC440000u;

// The saved settings as they were at the last Backup.
AudioPrefs backupPREFS;

// The fourteen settings the preferences file keeps.
void CopySavedSettings(const AudioPrefs& from, AudioPrefs& to) {
    // A new saved setting has to be added here as well as in Defaults, Load and Save; left out
    // here, it would not come back on Revert.
    to.soundOn = from.soundOn;
    to.musicOn = from.musicOn;
    to.soundVol = from.soundVol;
    to.musicVol = from.musicVol;
    to.sampSize = from.sampSize;
    to.sampRate = from.sampRate;
    to.stereo = from.stereo;
    to.preset = from.preset;
    to.numChans = from.numChans;
    to.interpFilter = from.interpFilter;
    to.smoothFilter = from.smoothFilter;
    to.soundEchos = from.soundEchos;
    to.musicEchos = from.musicEchos;
    to.fakeStereo = from.fakeStereo;
}
}  // namespace

// Format 3 is what Init would give for the default stereo and 16 bits. The support flags stay 0
// until CheckSupport runs.
AudioPrefs::AudioPrefs() {
    Defaults();
    supports16Bit = 0;
    supportsStereo = 0;
    maxSampRate = k44100Hz;
    outputFormat = 3;
}

void AudioPrefs::Defaults() {
    soundOn = 1;
    musicOn = 1;
    soundVol = 192;
    musicVol = 192;
    sampSize = 16;
    sampRate = k44100Hz;
    stereo = 1;
    preset = 4;
    numChans = 8;
    interpFilter = 1;
    smoothFilter = 0;
    soundEchos = 1;
    musicEchos = 1;
    fakeStereo = 0;
}

void AudioPrefs::Init() {
    if (sampSize == 8) outputFormat = stereo ? 1 : 0;
    if (sampSize == 16) outputFormat = stereo ? 3 : 2;
}

void AudioPrefs::CheckSupport() {
    supports16Bit = 1;
    supportsStereo = 1;
    maxSampRate = k44100Hz;
}

void AudioPrefs::Load(PlistTag* prefs) {
    if (PlistTag* dict = prefs ? prefs->FindDictionary("Audio Prefs", 0) : nullptr) {
        // The tree stores signed numbers, and 44,100 Hz in 16.16 is 2,890,137,600, which becomes
        // -1,404,829,696 as int32_t; the cast back restores it. Starting from the current rate
        // keeps it when the key is missing.
        int32_t rate = int32_t(sampRate);
        dict->GetBoolean("Sound On", &soundOn, 0);
        dict->GetBoolean("Music On", &musicOn, 0);
        dict->GetShort("Sound Volume", &soundVol, 0);
        dict->GetShort("Music Volume", &musicVol, 0);
        dict->GetChar("Sample Size", &sampSize, 0);
        dict->GetLong("Sample Rate", &rate, 0);
        dict->GetBoolean("Stereo", &stereo, 0);
        dict->GetChar("Num Channels", &numChans, 0);
        dict->GetBoolean("Interpolation", &interpFilter, 0);
        dict->GetBoolean("Smoothing", &smoothFilter, 0);
        dict->GetBoolean("Sound Echos", &soundEchos, 0);
        dict->GetBoolean("Music Echos", &musicEchos, 0);
        dict->GetBoolean("Fake Stereo", &fakeStereo, 0);
        dict->GetChar("Preset", &preset, 0);
        sampRate = uint32_t(rate);
    }
    // Runs even without a tree or dictionary, so the current settings then become the backup. Init
    // has to follow the reading because it depends on stereo and sampSize.
    CheckSupport();
    Init();
    Backup();
}

void AudioPrefs::Save(PlistTag* prefs) {
    if (PlistTag* dict = prefs ? prefs->NewDictionary("Audio Prefs") : nullptr) {
        dict->SetBoolean("Sound On", soundOn);
        dict->SetBoolean("Music On", musicOn);
        dict->SetShort("Sound Volume", soundVol);
        dict->SetShort("Music Volume", musicVol);
        dict->SetChar("Sample Size", sampSize);
        dict->SetLong("Sample Rate", int32_t(sampRate));
        dict->SetBoolean("Stereo", stereo);
        dict->SetChar("Num Channels", numChans);
        dict->SetBoolean("Interpolation", interpFilter);
        dict->SetBoolean("Smoothing", smoothFilter);
        dict->SetBoolean("Sound Echos", soundEchos);
        dict->SetBoolean("Music Echos", musicEchos);
        dict->SetBoolean("Fake Stereo", fakeStereo);
        dict->SetChar("Preset", preset);
    }
    // Taken even when prefs is null, so Revert comes back to these settings although nothing was
    // written.
    Backup();
}

void AudioPrefs::New(PlistTag* prefs) {
    Defaults();
    // Also replaces the backup, so a later Revert gives the defaults and not the user's former
    // settings.
    Save(prefs);
    CheckSupport();
}

// Until the first call the backup holds the defaults from its own constructor, so an early Revert
// still finds usable values.
void AudioPrefs::Backup() { CopySavedSettings(*this, backupPREFS); }

void AudioPrefs::Revert() {
    CopySavedSettings(backupPREFS, *this);
    CheckSupport();
    Init();
}

void LoadAudioPrefs(PlistTag* prefs) { audioPREFS.Load(prefs); }

void SaveAudioPrefs(PlistTag* prefs) { audioPREFS.Save(prefs); }

void NewAudioPrefs(PlistTag* prefs) { audioPREFS.New(prefs); }
