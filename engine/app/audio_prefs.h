// The user's audio settings, kept in the engine preferences file as the
// dictionary "Audio Prefs", with a backup copy of the saved settings.
#pragma once

#include <cstdint>

class PlistTag;

struct AudioPrefs {
    AudioPrefs();

    // The fourteen saved settings to their defaults (the last four fields
    // are left alone).
    void Defaults();
    // The output format from the stereo flag and the sample size: 0 mono
    // 8-bit, 1 stereo 8-bit, 2 mono 16-bit, 3 stereo 16-bit; unchanged for
    // any other sample size.
    void Init();
    // What the sound output supports: 16 bits, stereo, 44,100 Hz.
    void CheckSupport();
    // Reads the keys of "Audio Prefs" when the tree holds it (a missing key,
    // or a boolean neither true nor false, keeps its value), then
    // CheckSupport, Init and Backup.
    void Load(PlistTag* prefs);
    // Adds or updates "Audio Prefs" with the fourteen keys, then Backup.
    void Save(PlistTag* prefs);
    // Defaults, Save and CheckSupport.
    void New(PlistTag* prefs);
    // Keeps a copy of the fourteen saved settings.
    void Backup();
    // The fourteen saved settings back from the copy, then CheckSupport and
    // Init.
    void Revert();

    uint8_t soundOn;
    uint8_t musicOn;
    int16_t soundVol;
    int16_t musicVol;
    int8_t sampSize;
    uint32_t sampRate;  // 16.16 fixed point
    uint8_t stereo;
    int8_t preset;
    int8_t numChans;
    uint8_t interpFilter;
    uint8_t smoothFilter;
    uint8_t soundEchos;
    uint8_t musicEchos;
    uint8_t fakeStereo;
    uint8_t supports16Bit;
    uint8_t supportsStereo;
    uint32_t maxSampRate;
    uint8_t outputFormat;
};

extern AudioPrefs audioPREFS;

// Load, Save and New of audioPREFS.
void LoadAudioPrefs(PlistTag* prefs);
void SaveAudioPrefs(PlistTag* prefs);
void NewAudioPrefs(PlistTag* prefs);
