#include "platform/gl_context.h"

#include <GL/glew.h>
#include <SDL.h>

namespace {
bool contextOpen = false;
bool startedVideo = false;  // this module brought up SDL's video and ends it
}  // namespace

bool OpenGLContext(int16_t width, int16_t height) {
    if (width <= 0 || height <= 0) return false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) return false;
        startedVideo = true;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!SDL_SetVideoMode(width, height, 0, SDL_OPENGL)) {
        CloseGLContext();
        return false;
    }
    // GLEW asks the context for its entry points, so it runs once one exists;
    // the experimental flag lets it report extensions a core-style driver
    // lists only through the indexed query.
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        CloseGLContext();
        return false;
    }
    // GLEW's own probing can leave error flags set that no caller's call
    // made; a driver keeps at most a few of them.
    for (int flag = 0; flag < 16 && glGetError() != GL_NO_ERROR; flag++) {
    }
    contextOpen = true;
    return true;
}

bool GLContextOpen() { return contextOpen; }

void SwapGLBuffers() {
    if (contextOpen) SDL_GL_SwapBuffers();
}

void CloseGLContext() {
    contextOpen = false;
    if (startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    startedVideo = false;
}
