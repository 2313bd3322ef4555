// Versions of the system and of the application, and their texts.
//
// A version is a NumVersion: the major revision, the minor and patch
// revisions as the two nibbles of one byte, the stage and the non-release
// revision ("1.0.2b3" is 1.0.2, beta, 3).
#pragma once

#include <cstdint>

#include "platform/types.h"

enum : uint8_t { kDevelopStage = 0x20, kAlphaStage = 0x40, kBetaStage = 0x60, kFinalStage = 0x80 };

// The system's code paths of version 10 and later are taken (asked once).
uint8_t OSXMode();
// The system version: major, then minor and patch nibbles; stage 0.
NumVersion SystemVersion();

NumVersion VersionValue(uint8_t major, uint8_t minor, uint8_t patch, uint8_t stage);
// 1, 0 or -1 by major, minor and patch revision; stage and non-release
// revision are ignored.
int16_t CompareVersion(NumVersion a, NumVersion b);
// "X", "X.X" or "X.X.X" with one-character fields; any other form is fatal.
NumVersion VersionOfString(ConstStringPtr text);

// "1.2", "1.0.2", then for a non-release revision the stage and revision:
// long "1.0.2 - Beta 3", short "1.0.2b3". A piece that would pass 31
// characters is left out. Nothing for a nil text.
void GetVersionString(NumVersion version, StringPtr text, uint8_t longForm);

// The application's version from "CFBundleVersion" of Contents/Info.plist
// in the application's folder, and its text (long or short form). No such
// file is fatal.
void GetApplicationVersion(NumVersion* version, StringPtr text, uint8_t longForm);

// Reads a version text as the bundle's "CFBundleVersion" holds it: digits
// separated by "." (major, minor, patch), then a stage letter ("d", "a",
// "b", "f"; "c" is skipped) and the non-release revision. Release stage
// unless a letter says otherwise.
NumVersion ParseVersionText(ConstStringPtr text);
