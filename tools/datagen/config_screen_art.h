// The hero configuration screen's pictures in "RU3 Graphics.ru3data": the
// dialog and its shadow, the keyboard with its nine key boxes where the
// screen lays them out, the joystick panel's five slots, the key boxes'
// three-part border and the calibration bar and thumb.
#pragma once

#include <string>

void WriteConfigScreenArt(const std::string& dataFolder, std::string* problems);
// Every picture reads back through the image buffer at its size.
void CheckConfigScreenArt(const std::string& dataFolder, std::string* problems);
