#include "engine/gl/gl_errors.h"

void DrainGLErrors() {
    // A driver holds one flag per kind of error; the bound only guards
    // against a lost context, which answers an error on every read.
    for (int flag = 0; flag < 16 && glGetError() != GL_NO_ERROR; flag++) {
    }
}
