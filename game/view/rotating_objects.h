// The drawers of the rotating objects and their companions: the chandelier
// with its candle flames and the wrecks of fallen ones, the ropes and the
// swinging blade, the rope winch with its hook, and the storm clouds. In
// the shadow pass the chandelier, the wrecks, the ropes, the blade and the
// hook cast shadows; the winch itself and the clouds do not.
#pragma once

void DrawChandelier();
void DrawRopes();
void DrawClouds();
void DrawRopeWinch();
