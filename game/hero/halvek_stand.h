// The old prince of the ending standing. Not built yet: nothing happens.
#pragma once

void HalvekStand();
