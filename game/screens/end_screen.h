// The end screen: after the black knight's defeat the hero and old prince
// Halvek sail away on the knight's ship, on a rippling sea under the
// day-and-night sky, while the "Credits" music plays and, 26 seconds into
// it, a column of thanks rises at the right. Any input fades everything to
// black and the screen closes back to the screen below.
//
// The game screen's animation step opens it in its own place once the game
// is over with the knight defeated: OpenScreen(&endSCREEN, 1).
#pragma once

#include <cstdint>

#include "engine/app/screen.h"

class EndScreen : public Screen {
public:
    // Named "EndScreen"; OS events and menus are handled on every frame.
    EndScreen();

    void Initialize() override {}
    // Sprites cleared, the music started, the credits rendered, the ending's
    // sky, sheets and sea set up, the ship with its crew placed.
    void Open() override;
    // From black: 100 silent animation steps, so that the ship, sails and
    // splashes are already in motion, then the first frame.
    void OpenEffect() override;
    // One frame at the game screen's pace; closes once the fade-out is over.
    void Main() override;
    void CloseEffect() override;
    // Sprites off, the credits hidden, the music disposed; a quit used to
    // leave the ending does not end the program.
    void Close() override;
    void Dispose() override {}
    void Events() override {}
};

// The quarter second of music at which the credits start to rise.
constexpr int16_t kCreditsStart = 104;

// One animation step, one game step and one drawn frame of the end screen.
void AnimationLoop_End();
void GameLoop_End();
void GraphicsLoop_End();
