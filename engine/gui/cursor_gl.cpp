#include "engine/gui/cursor_gl.h"

CursorGL mainCURS;
