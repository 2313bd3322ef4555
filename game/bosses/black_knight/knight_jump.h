// The black knight's jump when the chandelier falls. The knight on foot
// comes with his fight: until then nothing jumps.
#pragma once

void BK_Jump();
