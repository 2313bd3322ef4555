// A pest landed on by the hero. Not built yet: no pest is stomped.
#pragma once

#include <cstdint>

// For the pest under the cursor pestNum.
bool CheckPestStomp(uint8_t hit);
