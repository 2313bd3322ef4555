// The closed door of "Doors & Windows" by its global numbers: two cells
// wide and three high, top left first; its lock or handle sits on the
// middle right cell.
#pragma once

#include <cstdint>

constexpr uint16_t kDoorFrame[6] = {3142, 3143, 3398, 3399, 3654, 3655};
