// The list screen (listSCREEN): one of the game's lists on the scroll with
// picture buttons at its foot, in two variants chosen by the ID string set
// before Open.
//
// "Choose Replay", the replay chooser: Cancel, Delete, Record and Play.
// Delete asks "Delete Replay" in the alert and, confirmed, moves the replay
// to the Trash and lists the folder again; either answer brings the focus
// back to Delete. Record closes it for the level chooser. Play (or a double
// click) plays the chosen replay.
//
// "Choose Custom Levels", the chooser of a custom level set for the hero's
// slot being chosen: Cancel and OK. OK names the slot's set and takes away
// that slot's trophies at every skill, in the hero's record and among the
// room's items.
//
// Escape, a quit request or a press outside the scroll closes either as
// Cancel does; Return or the keypad Enter presses Play or OK.
#pragma once

#include <string>

#include "game/screens/scroll_screen.h"

class ListScreen : public ScrollScreen {
public:
    void Open(RU3List& shown, const char* art);
    void Process() override;
    void Draw() override;

    FlatButton cancelButton;
    FlatButton playButton;  // "Play" for replays, else "OK"
    FlatButton deleteButton;
    FlatButton recordButton;

private:
    bool ChoosesReplays() const { return idString == "Choose Replay"; }
    // The chosen entry's text; empty with none chosen.
    std::string ChosenText() const;
    // The focus links of the variant shown.
    void LinkFocus();
    // The delete confirmation just answered: the focus back on Delete and,
    // confirmed, the chosen replay gone.
    void TakeDeleteAnswer();
    void AskToDelete();
    // Play or OK: the choice acted on by variant.
    void Choose();
    // The buttons enabled and the list's neighbours set by whether an entry
    // is chosen.
    void FollowSelection();
};

extern ListScreen listSCREEN;
