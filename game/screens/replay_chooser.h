// The replay chooser's work on the replay files. The chooser's screen comes
// with the dialog screens; deleting a replay is used by the recorder already.
#pragma once

#include "platform/types.h"

// Deletes the replay of that name (without its extension) from the replay
// folder: exactly the file named `name` + ".ru3replay", nothing else.
void DeleteReplay(ConstStringPtr name);
