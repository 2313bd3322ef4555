// The two films that open the program before the title: the publisher's
// film, played to its end, and the engine's logo film, faded in and out and
// cut after seven seconds. Each plays full screen in its own loop over the
// engine's film player, its sound on a channel of its own; a click, a key or
// any input the player has mapped to the hero skips it.
#pragma once

#include "engine/gl/image_gl.h"
#include "engine/sound/sound_channel.h"
#include "engine/video/video_player.h"

// The channel that carries a film's sound, and the picture each frame is
// uploaded into (its texture is let go after each film).
extern BufferedSoundChannel audioChan;
extern ImageGL videoImage;

void LKSPMovie();
void JXLogoMovie();
// Plays the film of the audio package's "Music" folder to its end or until
// skipped; with `fade` it fades in and out, loses its bottom 8 rows and is
// cut after 7 seconds. A film that cannot be loaded is fatal.
void PlayTheoraVideo(const char* fileName, bool fade);
// Loads the film of the audio package's "Music" folder into the player:
// Video::Load's result.
OSErr LoadVideoFile(Video* video, const char* fileName);
// The clock in seconds.
double SecondsAsDouble();
