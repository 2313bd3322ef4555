// Every reader of a level's "Piece Params" on any property-list text
// installed as the level's dictionary, for every skill: each must read
// without reading or writing outside its buffers and without undefined
// conversions of the numbers it finds.
#include <cstdint>
#include <cstdlib>

#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/objects/laser_timer.h"
#include "game/objects/piece_params.h"

namespace {
void ReadCell(int32_t cell) {
    int8_t count = 0, direction = 0, ropes = 0, type = 0, speed = 0, breakHits = 0;
    int16_t delay = 0, delay2 = 0, delay3 = 0;
    uint8_t option = 0, flag = 0;
    Str255 note{};
    CheckMultiGeneratorTags(cell, &count, &delay, &delay2, &direction, &ropes, &option);
    CheckGeneratorTags(cell, &count, &option);
    CheckTiming3Tags(cell, &delay, &delay2, &delay3, &option);
    CheckTiming2Tags(cell, &delay, &delay2);
    CheckTimingTags(cell, &delay);
    CheckBasicTimingTag(cell, &delay);
    CheckPlatformTags(cell, &type, &speed, &breakHits, &option);
    for (const char* group : {"Henchman", "Flies", "Exit Options", "Stopper", "Bomb Wall"}) {
        CheckBasicOptionTags(cell, group, "Enabled", &flag);
        CheckOptionTags(cell, group, "Enabled", &flag);
    }
    laserTIMER = LaserTimer{};
    laserTIMER.laserCount = 6;
    CheckLaserTimerTags(cell);
    GetNoteText(cell, note);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    TextBuffer buffer;
    buffer.LoadData(data, int32_t(size));
    PlistTag* params = new PlistTag;
    if (params->LoadBuffer(&buffer) == 0) {
        mainLEVEL.pieceParams = params;
        for (int8_t skill = 0; skill <= 4; skill++) {
            heroFILE.skill = skill;
            // The cells the dictionary names, and one it does not.
            for (uint16_t i = 0; i < params->NumChildren() && i < 64; i++) {
                Str31 key;
                params->GetChild(i)->GetName(key);
                key[key[0] + 1 < 32 ? key[0] + 1 : 31] = 0;
                ReadCell(int32_t(std::strtol(reinterpret_cast<const char*>(key + 1), nullptr, 10)));
            }
            ReadCell(-1);
        }
        mainLEVEL.pieceParams = nullptr;
    }
    params->DeleteChildren();
    delete params;
    return 0;
}
