// The hero leaving a level by its sides. Not built yet: no exit is noticed
// and none is carried out.
#pragma once

bool CheckSideExit();
void DoSideExit();
