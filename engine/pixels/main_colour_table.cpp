/*
 * Holds the shared colour table and sets the port's foreground colour from its entries.
 */
#include "engine/pixels/main_colour_table.h"

#include "platform/toolkit/drawing.h"

CTabHandle mainCLUT = nullptr;

void ForeColorOfIndex(int16_t index) {
    if (!mainCLUT || !*mainCLUT || index < 0 || index > (*mainCLUT)->ctSize || index > 255) return;
    RGBForeColor(&(*mainCLUT)->ctTable[index].rgb);
}
