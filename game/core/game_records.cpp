#include "game/core/game_records.h"

ChopInfo CHOP;
Fireplace FPLACE;
SlaveHeads SLAVES;

void Generator::Reset() {
    *this = Generator{};
    genLong3 = genLong4 = -1;
}

void ChopInfo::Reset() { *this = ChopInfo{}; }

void Fireplace::Init() {
    present = count = 0;
    ripple.Init();
}
