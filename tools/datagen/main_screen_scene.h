// The main screen's scene in the sample data: "Main Screen/Main Screen"
// (the castle front, its sky and water see-through white), "Main
// Screen/Drawbridge" with its 11-frame layout "Drawbridge", "Main
// Screen/Water", the title "Main Screen/Title", "Interface/Buttons" with
// its alpha, the skill radios' titles "Interface/Controls/Novice" to
// "Advanced", and the sounds "Loops/Wind", "Screens/DB Creak", "Screens/DB
// Slam" and "Animals/Wolf".
#pragma once

#include <string>

void WriteMainScreenScene(const std::string& dataFolder, std::string* problems);
void CheckMainScreenScene(const std::string& dataFolder, std::string* problems);
