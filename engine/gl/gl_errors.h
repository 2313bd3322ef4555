// The GL error state. GL keeps error flags until they are read, so a check
// for "did my calls fail" first drains the flags earlier calls left behind.
#pragma once

#include <GL/glew.h>

// Reads and discards every pending GL error flag.
void DrainGLErrors();
