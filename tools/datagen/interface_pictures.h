// The GL interface's pictures in "RU3 Graphics.ru3data": the dialog
// pictures and their shadows, the joystick and window buttons and the one
// white "pixel" (the controls' skins and the cursor: control_skins.h).
// Plain shapes on clear pixels.
#pragma once

#include <string>

void WriteInterfacePictures(const std::string& dataFolder, std::string* problems);
// Every picture reads back through the image buffer at its size.
void CheckInterfacePictures(const std::string& dataFolder, std::string* problems);
