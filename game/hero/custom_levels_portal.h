// The laboratory's tubes lead to the custom level sets: at the end of the
// tube ride the set chosen for the tube's slot is found in the custom
// levels folder by its exact name, its "Options.txt" read, and its start
// level entered with the set's key.
#pragma once

// A set that is gone, or whose options hold a name or key too long, loads
// nothing and the hero stands up in the tube (the bad set with an alert);
// so does any set while the custom levels folder cannot be used (the alert
// names the folder).
void EnterCustomLevels();
