// The video modes dialog (V and T held on the main screen): the hero's view
// in colour, grayscale, sepia or black and white, and mirrored, among the
// modes his roster has unlocked. The GL presentation applies the choice
// every frame.
#pragma once

#include "platform/types.h"

// The "Video Modes" window of the interface file "Main".
struct WindowLayout;
WindowLayout VideoModesLayout();

// Refused with the barrier sound, answering 'not!', unless a mode is
// unlocked and a hero chosen. Otherwise the dialog runs; on 'ok  ' the
// hero's mode and mirroring are saved with his preferences. The dialog's
// result.
OSType VideoModesDialog();
