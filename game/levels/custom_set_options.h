// A custom level set's enciphered "Options.txt" ("Version", "Crypt Key",
// "Start Level"), read when the set is opened for play: by the laboratory's
// tubes and by the level editor's test run.
#pragma once

// Reads the options of the set levelsFILE refers to into filePREFS. A set
// without options keeps those read before, and so does one whose
// "Options.txt" is no file it can read (a FIFO, a folder, a link loop: its
// opener names it on standard error, without waiting on it). False, with
// filePREFS untouched and the player told in an alert naming `setName`,
// when the crypt key or the start level is too long to keep.
bool ReadCustomSetOptions(const char* setName);
