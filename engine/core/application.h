// The application record: the one place where the engine meets the game.
//
// The game fills APPL before the engine starts: names and codes, mode flags
// and sizes, pointers to the few game objects engine code must reach, and
// hook functions through which the engine calls back into the game. Every
// hook is optional; an empty slot means the game adds nothing and the engine
// does its own default, which the caller members below give.
//
// The tile kernels know buildDepth as the drawing depth ("gameDepth") and
// lineSkipping as the interlace permission ("interlaceOption").
#pragma once

#include <cstdint>

#include "platform/toolkit/drawing.h"
#include "platform/types.h"

class Frame;
class Level;
class PieceSet;
struct FSRef;

// The hook slots, nil until the game installs a hook.
struct ApplHooks {
    void (*InitLocalMenus)();
    void (*UpdateLocalMenus)();
    void (*InitLocalAppleEvents)();
    void (*CustomEvents)();
    void (*AboutDialog)();
    void (*VideoFadeIn)();
    void (*VideoFadeOut)();
    CGrafPtr (*CustomGWorldDraw)();
    void (*CustomGLDraw)();
    void (*Shutdown)();
    void (*LockLocalPixMaps)();
    void (*UnlockLocalPixMaps)();
    void (*RealignBuildPixMap)();  // installed by the game; the engine never calls it
    void (*SaveReplayPrefs)();
    void (*RestoreReplayPrefs)();
    void (*KeyboardDialog)();
    int8_t (*PrefsDialog)(WindowRef parent);
    int16_t (*AE_OpenFile)(const FSRef* file);
    void (*AE_OpenFilesDone)();
    void (*AE_GetURL)(const char* url);
    void (*ProcessInputs)();  // installed by the game; the engine never calls it
    int16_t (*CalcCustomPieceProp)(PieceSet* pieceSet, uint16_t piece);
    void (*ErrorTrap)();
    uint8_t (*SaveReplay)();
    // Saves what is due before a termination signal ends the program; the
    // game installs it once what it would save has been loaded.
    void (*SaveBeforeExit)();
};

class ApplInfo {
public:
    ApplInfo() { Init(); }

    // The defaults: 640 x 480 game and window sizes, a bundled application,
    // the preset version text; everything else zero.
    void Init();

    // The long name, the short name (the long one when shortName is empty)
    // and the scores name (short name + " Scores"). A text longer than 31
    // characters is refused and leaves its field as it was.
    void SetName(const char* longName, const char* shortName);

    // The creator code and its four characters, high byte first, every byte
    // kept as it is.
    void SetCreatorCode(uint32_t code);

    // Hook callers: each calls its hook when one is installed.
    void InitLocalMenus();
    void UpdateLocalMenus();
    void InitLocalAppleEvents();
    void CustomEvents();
    void AboutDialog();
    void VideoFadeIn();
    void VideoFadeOut();
    CGrafPtr CustomGWorldDraw();  // nil without a hook: present the build pixel map
    void CustomGLDraw();
    void Shutdown();
    void SaveBeforeExit();
    void LockLocalPixMaps();
    void UnlockLocalPixMaps();
    void SaveReplayPrefs();
    void RestoreReplayPrefs();
    void KeyboardDialog();
    int8_t PrefsDialog(WindowRef parent);                        // 0 without a hook
    int16_t AE_OpenFile(const FSRef* file);                      // -1 without a hook
    void AE_OpenFilesDone();
    void AE_GetURL(const char* url);
    int16_t CalcCustomPieceProp(PieceSet* pieceSet, uint16_t piece);  // -1 without a hook
    void ErrorTrap();
    uint8_t SaveReplay();  // the hook's answer as 0 or 1; 0 without a hook

    Str31 name{};        // long name: menus, titles, the support folder's name
    Str31 shortName{};
    Str31 scoresName{};  // read by nothing in this system
    uint32_t creatorCode{};
    Str31 creatorText{};
    uint8_t gameWindow{};    // the engine runs and manages the game window itself
    uint8_t onlinePrefs{};   // the preferences dialog offers online settings
    uint8_t keysPrefs{};     // the preferences dialog offers a "Keys" button
    uint8_t gamePrefs{};     // the preferences dialog offers a "Game" button
    uint8_t lineSkipping{};  // interlaced drawing is allowed
    int8_t buildDepth{};     // depth of the build pixel map
    int8_t windowDepth{};    // depth asked of the game window
    int8_t spareDepth{};     // read by nothing in this system
    int16_t gameWidth{};
    int16_t gameHeight{};
    int16_t windowWidth{};   // read by nothing in this system
    int16_t windowHeight{};  // read by nothing in this system
    Str31 presetVersionText{};
    NumVersion version{};
    Str255 versionText{};
    Str31 shortVersionText{};
    PixMapHandle* backPixMap{};  // set by the game, read by no engine code
    PixMapHandle* heroPixMap{};
    PixMapHandle* forePixMap{};
    Frame** frameList{};         // the game's frame registry
    int16_t* curFrameCount{};    // its count of registered frame arrays
    Level* level{};              // the level in play
    uint8_t bundleApp{};
    RGBColor contentColor{};
    IconRef appIcon{};
    ApplHooks hooks{};
};

extern ApplInfo APPL;
