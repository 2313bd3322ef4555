#include "game/screens/calibration_gui.h"

CalibrationGUI calibrationGUI;

void CalibrationGUI::Update(const JoystickEvent*) {}
