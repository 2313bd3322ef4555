#include "game/screens/help_box.h"

#include "engine/app/replay.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"

Str255 helpBoxTEXT;
Str255 helpBoxID;

void HelpBox(const char* text, const char* idString, uint8_t) {
    if (gameOVER || mainREPLAY.GetState() == kReplayPlaying) return;
    CToPStr(text, helpBoxTEXT);
    CToPStr(idString, helpBoxID);
    PlaySound_RU3(&alertSND, NextChanRU3(), nullptr, 255, 60, 0);
}
