/*
 * Gives the engine the game's identity and flags, with one value, 16, for all three depths.
 */
#include "game/application_record.h"

#include "engine/core/application.h"

void SetupApplicationRecord() {
    APPL.SetName("Duravu to Vantrel", "RU3");
    APPL.SetCreatorCode(kCreatorCode);
    APPL.bundleApp = 1;
    APPL.gameWindow = 1;
    APPL.gamePrefs = 1;
    APPL.buildDepth = APPL.windowDepth = APPL.spareDepth = 16;
}
