// Every frame array's action number under its name: action::splash is the
// action that shows splashFRAME, its index in frameLIST (frame_list.h).
#pragma once

#include <cstdint>

#include "game/core/frame_list.h"

namespace action {

#define DTV_ACTION_NUMBER(name, count) name,
#define DTV_ACTION_NUMBER_2D(name, rows, columns) name,
enum : int16_t { FRAME_ARRAYS(DTV_ACTION_NUMBER, DTV_ACTION_NUMBER_2D) };
#undef DTV_ACTION_NUMBER
#undef DTV_ACTION_NUMBER_2D

}  // namespace action
