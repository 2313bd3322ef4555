// The sheets the game screen opens with and the pictures start-up and the
// status bar read, in "RU3 Graphics.ru3data": "Hero/Hero Shield",
// "Enemies/Enemies", "Objects/Special Stuff" and "Objects/Other Stuff" with
// their "(alpha)" companions, "Hero/Chopper Pack" with its "(overlay)",
// "Enemies/Black Knight" with its alpha, the three henchmen's sheets ("Enemies/Rock
// Henchman", "Shovel Henchman", "Brewery Henchman"), "Objects/Torches" with its alpha,
// "The End/Halvek" with its alpha,
// "Holiday/Halloween" and "Halloween 2" (written whatever the date),
// "Sky/Sky Stuff" with its alpha, the four default skies and "Sky/Horizon
// (alpha)", and "Interface/Status Bar" over "Interface/Status Bar Back".
// The fixed pictures sit at their rectangles; the sheets with frames get
// layouts "Chopper Pack", "Sky Stuff" and "Halvek" in "Resources/Layouts", the
// rotating objects' sheets theirs (object_frames.h), the black knight his
// (black_knight_art.h), and "Enemies" and
// "Other Stuff" the room objects' (packed_layouts.h).
#pragma once

#include <cstdint>
#include <string>

#include "layout_files.h"

void WriteGameSheets(const std::string& dataFolder, std::string* problems);
// Every picture at its size, the fixed pictures opaque where the game cuts
// them, every layout's frames in their cells.
void CheckGameSheets(const std::string& dataFolder, std::string* problems);

// A sheet of plain framed cells in the layout's grid, with its alpha and
// its layout; the check reads all three back.
bool WriteGridSheet(const std::string& dataFolder, const char* name, int16_t width, int16_t height,
                    const GridLayout& layout);
void CheckGridSheet(const std::string& dataFolder, const char* name, int16_t width, int16_t height,
                    const GridLayout& layout, std::string* problems);
// A problem when the PNG at the path does not read back at that size.
void CheckPictureSize(const std::string& path, int16_t width, int16_t height, std::string* problems);
