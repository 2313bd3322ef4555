/*
 * Builds, compares, parses and prints NumVersion values. Minor and patch revision share one byte,
 * so each ranges from 0 to 15; VersionValue packs them, and Minor and Patch take them apart again.
 * GetApplicationVersion runs the longest path: the property list's text goes through
 * ParseVersionText, and the result through GetVersionString.
 */
#include "engine/app/versions.h"

#include <cstdio>
#include <string>

#include "engine/data/plist_tag.h"
#include "engine/core/errors.h"
#include "engine/files/paths.h"
#include "engine/text/string_numbers.h"
#include "engine/text/strings.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"
#include "platform/system.h"

namespace {
uint8_t osxMode;
// Kept apart from the answer, so that a cached 0 is not asked for again.
uint8_t osxModeInited;

uint8_t Minor(NumVersion v) { return uint8_t(v.minorAndBugRev >> 4); }
uint8_t Patch(NumVersion v) { return uint8_t(v.minorAndBugRev & 0x0F); }

int16_t Compare(int a, int b) { return a > b ? 1 : a < b ? -1 : 0; }

void Append(const char* piece, StringPtr text) {
    // AddString takes Pascal strings, so the C literal is converted first.
    Str255 p;
    CToPStr(piece, p);
    AddString(p, text);
}

const char* StageWord(uint8_t stage, bool longForm) {
    switch (stage) {
        case kDevelopStage:
            return longForm ? "Developer" : "d";
        case kAlphaStage:
            return longForm ? "Alpha" : "a";
        case kBetaStage:
            return longForm ? "Beta" : "b";
        case kFinalStage:
            return longForm ? "Final Candidate" : "fc";
        default:
            return "";
    }
}
}  // namespace

uint8_t OSXMode() {
    if (!osxModeInited) {
        // The high byte is the major version: 0x0A00 and 0x0A49 pass, 0x0922 does not.
        osxMode = PlatformSystemVersion() >= 0x0A00;
        osxModeInited = 1;
    }
    return osxMode;
}

NumVersion SystemVersion() {
    uint16_t response = PlatformSystemVersion();
    // The low byte already holds the two nibbles, so 0x0A49 becomes 10.4.9 without repacking.
    return NumVersion{uint8_t(response >> 8), uint8_t(response & 0xFF), 0, 0};
}

NumVersion VersionValue(uint8_t major, uint8_t minor, uint8_t patch, uint8_t stage) {
    // Only the low four bits survive: a minor revision of 17 is stored as 1.
    return NumVersion{major, uint8_t((minor & 0x0F) << 4 | (patch & 0x0F)), stage, 0};
}

int16_t CompareVersion(NumVersion a, NumVersion b) {
    if (a.majorRev != b.majorRev) return Compare(a.majorRev, b.majorRev);
    if (Minor(a) != Minor(b)) return Compare(Minor(a), Minor(b));
    return Compare(Patch(a), Patch(b));
}

NumVersion VersionOfString(ConstStringPtr text) {
    uint8_t length = text ? text[0] : 0;
    // The length is tested first, so a dot is looked for only at positions the text has. A nil
    // text has length 0 and fails here.
    bool wellFormed = (length == 1 || length == 3 || length == 5) && (length < 3 || text[2] == '.') &&
                      (length < 5 || text[4] == '.');
    if (!wellFormed) {
        ErrorDialog("Version string must be in the format \"X\" or \"X.X\" or \"X.X.X\"", "", 0, 1);
        // If ErrorDialog returns, the caller gets an all-zero version.
        return NumVersion{};
    }
    uint8_t major = uint8_t(text[1] - '0');
    uint8_t minor = length >= 3 ? uint8_t(text[3] & 0x0F) : 0;
    uint8_t patch = length == 5 ? uint8_t(text[5] - '0') : 0;
    return VersionValue(major, minor, patch, 0);
}

void GetVersionString(NumVersion version, StringPtr text, uint8_t longForm) {
    if (!text) return;
    ClearString(text);
    AddNumToString(version.majorRev, text);
    Append(".", text);
    AddNumToString(Minor(version), text);
    // The minor revision is written even when 0, the patch only when not: 1.0.0 reads "1.0".
    if (Patch(version)) {
        Append(".", text);
        AddNumToString(Patch(version), text);
    }
    // Without a non-release revision the stage is not shown either, whatever its value.
    if (version.nonRelRev == 0) return;
    if (longForm) {
        Append(" - ", text);
        Append(StageWord(version.stage, true), text);
        Append(" ", text);
    } else {
        Append(StageWord(version.stage, false), text);
    }
    AddNumToString(version.nonRelRev, text);
}

NumVersion ParseVersionText(ConstStringPtr text) {
    uint32_t fields[4] = {0, 0, 0, 0};
    uint8_t stage = kFinalStage;
    int field = 0;
    uint32_t number = 0;
    // At most 31 characters are read. A nil text counts as empty and gives version 0.0 at the
    // final stage.
    int length = text ? (text[0] > 31 ? 31 : text[0]) : 0;
    // Once more at the end, as if a "." followed.
    for (int i = 1; i <= length + 1; i++) {
        char c = i <= length ? char(text[i]) : '.';
        if (c >= '0' && c <= '9') {
            number = number * 10 + uint32_t(c - '0');
            continue;
        }
        // Skipped without ending a number, so "fc" works like "f" alone.
        if (c == 'c') continue;
        if (field < 4) fields[field] = number;
        field++;
        number = 0;
        if (c == '.') continue;
        // The number after a letter goes to the last slot even when the patch is absent: "1.2b3"
        // fills slots 0, 1 and 3 with 1, 2 and 3, giving 1.2.0, beta, 3.
        field = 3;
        if (c == 'd') stage = kDevelopStage;
        if (c == 'a') stage = kAlphaStage;
        if (c == 'b') stage = kBetaStage;
        if (c == 'f') stage = kFinalStage;
    }
    return NumVersion{uint8_t(fields[0]), uint8_t(fields[1] * 16 + fields[2]), stage, uint8_t(fields[3])};
}

void GetApplicationVersion(NumVersion* version, StringPtr text, uint8_t longForm) {
    std::string path = GetBundlePath() + PathStr() + "Contents" + PathStr() + "Info.plist";
    OSErr opened = noErr;
    FILE* file = PlatformOpenRegularStream(path, &opened);  // never waits on a FIFO
    if (!file) {
        ErrorDialog("Unable to determine the application version.", "FSRefIsValid()", 0, 1);
        // Here neither version nor text has been touched.
        return;
    }
    PlistTag info;
    info.LoadFile(file);
    std::fclose(file);
    Str255 versionText{};
    info.GetString255("CFBundleVersion", versionText, 0);
    info.DeleteChildren();
    NumVersion parsed = ParseVersionText(versionText);
    // Both outputs are optional, as GetVersionString itself ignores a nil text.
    if (version) *version = parsed;
    GetVersionString(parsed, text, longForm);
}
