// The heroes folder "RU3 Heroes" and the roster of its heroes ("Heroes of
// Merit"): one row per hero file, the highest percentage first. The roster
// is rebuilt from the folder on the main screen's opening, after a new hero
// and after a deletion. A file that cannot be read is reported once per run
// and left as it is; the others are listed all the same. Skills a listed
// hero completed to 100 percent unlock their video modes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/files/file_class.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "platform/types.h"

// The file of the hero named exactly `name` (letter case counts, as in
// the extension "ru3hero"); false when the heroes folder holds none.
bool FindHeroFile(const std::string& name, FileClass* file);
// Loads the hero from his file (its own skill); false for a file that
// cannot be read, reported once in a run (by the load) and refused from
// then on without being read again.
bool LoadHeroFile(HeroFile* hero);
// "RU3 Heroes" beside the program when there is one, else in the support
// folder, made when missing. The program goes on without it: the folder
// record is left empty (the roster lists no one), and the failure is said
// once a run, naming the folder and what is wrong; *failure (when given)
// receives those words.
OSErr FindHeroesFolder(std::string* failure = nullptr);
// The roster (heroLIST, "Heroes of Merit") from the folder, unsorted, no
// row selected.
void ScanHeroFiles();
// FindHeroesFolder, ScanHeroFiles, then the rows sorted: highest percentage
// first, equal percentages by name; no row selected; with render, the rows'
// texts rendered.
void BuildHeroList(uint8_t render);
// Makes the file of a new hero named `name` (at most 23 characters) in the
// heroes folder, numbered when the name is taken, saves the record to it
// and rebuilds the roster; `fileName` (when given) receives the file's
// name. 0, or the failure after an alert: a name that is empty or too long,
// a name taken meanwhile, a file that cannot be made or written.
OSErr NewHeroFile(HeroFile* hero, const char* name, StringPtr fileName);
// Asks, then moves the selected hero's file to the Trash and rebuilds the
// roster with no hero selected.
void DeleteHero();
// The Trash sound, in the view's lower right corner.
void PlayTrashSound();
