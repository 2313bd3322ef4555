/*
 * The body is empty, so a call leaves the picture unchanged.
 */
#include "game/view/pest_drawing.h"

void DrawDeathRats(int8_t) {}
