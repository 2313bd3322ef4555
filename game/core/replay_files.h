// The game's side of the replay files: the replay folder, a new file for a
// recording, opening a replay for playback, and the head of each file (the
// replay's information and the hero's two blocks) that comes before the
// engine's seed and input bits.
//
// A replay file, all integers big-endian: the information block (4-byte
// length, then the property list "Level Name", "Hero Name", "Version" and
// "Holidays" as text enciphered with the options key), the byte 1, the
// hero's prefs block and the hero's data block (each 4-byte length and
// enciphered text), then the engine's stream to the end of the file.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

class FileClass;

inline constexpr const char* kReplayExtension = ".ru3replay";

// The hero name shown while a replay plays; empty for the attract replay.
extern Str31 replaySTR;

// replayFOLD = "RU3 Replays", as FindGameFolder finds it: the program goes
// on without it, listing no replay.
OSErr FindReplayFolder(std::string* failure = nullptr);
// The replay's file name: `name` + ".ru3replay".
void ReplayFileName(ConstStringPtr name, StringPtr fileName);
// Creates the file of a new recording in the replay folder under a free
// name from "New Replay" (CreateReplayFile). Without a replay folder the
// recording is refused: the alert "The game cannot be recorded: the "RU3
// Replays" folder cannot be used." with the path and what is wrong, and
// false.
bool NewReplayFile(FileClass* unused);
// Creates the replay file of that name in the replay folder and opens it
// for the recorder; its name without the extension becomes the replay's
// name. The file is only ever created, never opened over another: should
// the name be taken, the alert "A replay file named "..." already exists.
// Please use a different name." is shown once and the answer is false,
// with nothing to record into. A file that could not be made for another
// reason is noticed when the information block is written.
bool CreateReplayFile(ConstStringPtr fileName);
// Opens the replay of that file name in the replay folder for playback
// (the attract replay "Default Replay" in the Resources folder for an
// empty name, with the replay's name emptied); false when it is not there
// or does not open.
bool OpenReplayFile(const char* name);

// The information block: the level from replayINFO, the hero's name, the
// program's version (also copied into replayINFO) and the holiday flags the
// game is recorded with ("Holidays": "Halloween", "Christmas"). No open file
// is fatal.
void SaveReplayInfo();
// Reads it into replayINFO and replaySTR; false (with an alert) for a block
// that is refused. A block without "Holidays" (recorded before the holidays
// were kept) gives no holiday.
bool LoadReplayInfo();
// The hero's two blocks, written from and read into heroFILE; reading makes
// him the recorded hero with the replay flag set. False for a refused block.
void SaveReplayHero();
bool LoadReplayHero();

// Every replay's level is present.
bool ReplayLevelPresent();
// File name extensions are always shown here: there is nothing to hide.
void HideReplayFileExtension(const char* name);
