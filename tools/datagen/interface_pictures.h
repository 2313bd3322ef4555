// The GL interface's pictures in "RU3 Graphics.ru3data": the controls'
// skins under "Interface/Controls", the dialog pictures and their shadows,
// the joystick and window buttons, "Cursor" and the one white "pixel".
// Plain shapes on clear pixels.
#pragma once

#include <string>

void WriteInterfacePictures(const std::string& dataFolder, std::string* problems);
// Every picture reads back through the image buffer at its size.
void CheckInterfacePictures(const std::string& dataFolder, std::string* problems);
