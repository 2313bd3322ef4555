// The screen on which the game is played, watched back from a replay or
// recorded. Each pass of Main is one frame: the overlays and events, the
// keyboard, the clock, at most one game step (the animation step, then the
// logic step), the camera, the picture and its presentation, then the wait
// for the next frame. The keyboard and the mouse are read on the frames
// that carry a step (and every frame while a screen lies over the game):
// what the player does in a frame without a step reaches the next step.
//
// Timing: a step period is 66 ms, 33 ms with "Enhanced FPS". Without it
// every frame carries a step and frames are 66,666 us apart; with it frames
// are 33,333 us apart and every second frame carries a step (the frame with
// fpsInterpolate set, whose picture shows moving sprites half a move back).
// The next frame's deadline is taken from the end of each wait, and no frame
// runs more than one step: a machine that cannot keep the pace runs the
// game slower instead of catching up.
#pragma once

#include <cstdint>

#include "engine/app/screen.h"
#include "platform/types.h"

class GameScreen : public Screen {
public:
    // Named "GameScreen"; OS events and menus are handled on every frame.
    GameScreen();

    void Open() override;
    void Main() override;
    void OpenEffect() override;
    void CloseEffect() override;
    void Close() override;
    void Dispose() override;
    void Events() override;
};

// The frame clock, in milliseconds: this frame's time, the start of the
// current step period, the last refresh of the frame-rate text and the
// previous frame's time.
extern double curTimer, prevTimer, fpsTimer, grafxTimer;
// Step periods elapsed before this frame; 1 after a game step.
extern int32_t timerLag;
// The last measured frame rate and its text ("15 fps").
extern int32_t currentFps;
extern Str255 fpsSTR;
// Set on the frames that carry a step while "Enhanced FPS" is on.
extern uint8_t fpsInterpolate;
// Phase of the recording indicator's blinking dot, 0 to 10.
extern uint8_t recordBlink;

// The parts of a frame.
void EventLoop();
void AnimationLoop();
void GameLoop();
void GraphicsLoop();
void TrackLevelScrolling();

// Ends the game at once in the safe rooms, during replays and recordings;
// elsewhere asks first with the "Quit Game" alert.
void ConfirmQuit();
// The pacing shared by the screens that run at the game's pace: 1, or 2
// with "Enhanced FPS"; curTimer to now, with the step periods that have
// passed counted in timerLag (late steps are dropped, not run); the wait for
// this frame's deadline, then the next deadline from now; the frame-rate
// text refreshed every half second.
int32_t FrameDivisor();
void CountLateSteps();
void WaitForNextFrame();
void RefreshFrameRate();
// curTimer and prevTimer to now, timerLag 0: after anything that stalls the
// frame loop.
void ResetFPSTimer();
// The deadline of the next frame's wait, in clock nanoseconds; 0 before the
// first wait.
uint64_t NextFrameDeadline();
