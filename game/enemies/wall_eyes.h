// The wall eyes while the hero uses the shield or carries an orb: closed so
// they neither look nor shoot, and opened again. Not built yet: the eyes
// are not affected.
#pragma once

void DisableEyes();
void EnableEyes();
