// The rooms the level entry generates instead of loading their files: the
// hedge maze (entered by name, or moving between its slices while it runs)
// and the East and West labyrinths.
#pragma once

#include "platform/types.h"

// Builds the room levelNAME names, or the maze's current slice, when it is a
// generated one; false for any other room, which the entry loads. leftFile
// is the name of the level file that was loaded before.
bool BuildGeneratedRoom(ConstStringPtr leftFile);

// A restart inside the maze puts its slice's stamps back and re-sets the
// distant tree: a generated slice cannot be reverted from a file.
void RestartGeneratedRoom();
