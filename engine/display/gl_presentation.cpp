/*
 * Presents a pixel map in a window by cutting it into textures of at most 256 texels a side and
 * drawing them as quads, scaled to fit with black bars around. JX_BuildGLForWindow has to run
 * first: it hangs a GLDrawVars with the texture names on the window, and the drawing calls return
 * early for a window without one. FlushToScreen_Displays then runs a frame: OpenGLBeginDraw sets
 * state and transform, CopyGWorldToWindowGL uploads and draws, FadeGL goes on top and
 * OpenGLEndDraw swaps the buffers. glDrawVars points to the vars of the window built or drawn
 * last.
 */
#include "engine/display/gl_presentation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/core/memory.h"
#include "engine/display/game_window.h"
#include "engine/gl/gl_clip.h"
#include "engine/gl/gl_errors.h"
#include "engine/gl/gl_fader.h"
#include "platform/gl_context.h"
#include "platform/toolkit/windows.h"

GLDrawVars* glDrawVars;
uint8_t vblSYNC;

namespace {
constexpr int32_t kMaxTileSize = 256;

struct ContentSize {
    int32_t width, height;
};

ContentSize ContentOf(WindowRef window) {
    const Rect bounds = PlatformGetWindowBounds(window);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// The window's reference constant holds its GLDrawVars. Other code must not store anything else
// there, as the cast would take it for one.
GLDrawVars* DrawVarsOf(WindowRef window) { return static_cast<GLDrawVars*>(GetWRefCon(window)); }

// A new context (should a driver make one on a change of bounds) knows
// none of the old texture names.
void RemakeTextureNames() {
    // New names are enough: CopyGWorldToWindowGL specifies each texture it uses again in every
    // frame, so no picture has to be restored.
    if (glDrawVars && glDrawVars->textureNames) glGenTextures(kWindowTextures, glDrawVars->textureNames);
}

// The game's picture scaled uniformly to fit the window, in the middle.
struct Letterbox {
    float scale, marginX, marginY;
};

// The smaller of the two ratios wins, so the whole picture fits and one margin is 0. A 640 by 480
// game in a 1920 by 1080 window has ratios 3 and 2.25: scale 2.25, picture width 1440, marginX
// (1920 - 1440) / 2 = 240.
Letterbox LetterboxOf(int32_t gameWidth, int32_t gameHeight, ContentSize window) {
    const float sx = float(window.width) / float(gameWidth), sy = float(window.height) / float(gameHeight);
    const float scale = sx > sy ? sy : sx;
    return {scale, (float(window.width) - float(gameWidth) * scale) / 2,
            (float(window.height) - float(gameHeight) * scale) / 2};
}

Rect PictureRectOf(int32_t gameWidth, int32_t gameHeight, ContentSize window) {
    const Letterbox box = LetterboxOf(gameWidth, gameHeight, window);
    // Each edge is rounded by itself from the unrounded margin and size, so no edge is more than
    // half a pixel off. In window pixels the 640 by 480 example gives left 240 and right 1680.
    return Rect{int16_t(std::lround(box.marginY)), int16_t(std::lround(box.marginX)),
                int16_t(std::lround(box.marginY + float(gameHeight) * box.scale)),
                int16_t(std::lround(box.marginX + float(gameWidth) * box.scale))};
}

// Game coordinates (origin top left, y down) onto the middle of the
// window, scaled uniformly to fit.
void LoadLetterboxTransform(int32_t gameWidth, int32_t gameHeight, ContentSize window) {
    const Letterbox box = LetterboxOf(gameWidth, gameHeight, window);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The divisors are the window's size in game units, here 640 + 2 * 240 / 2.25 = 853.33, which
    // is 1920 / 2.25; the minus turns y downward. GL applies the translation below to a vertex
    // first, bringing the picture's middle to the origin. The result is right only with an
    // identity projection matrix, as OpenGLBeginDraw leaves it.
    glScalef(2 / (float(gameWidth) + 2 * box.marginX / box.scale),
             -2 / (float(gameHeight) + 2 * box.marginY / box.scale), 1);
    glTranslatef(float(-gameWidth / 2), float(-gameHeight / 2), 0);
}

// The tiles along one direction of the source.
struct TileGrid {
    int32_t size;    // the picture's width or height
    int32_t texels;  // texture size, a power of two up to 256
    int32_t step;    // texels - 2: the part of a tile shown
    int32_t last;    // where the last tile starts
};

TileGrid GridFor(int32_t size) {
    int32_t texels = 1;
    while (texels < size && texels < kMaxTileSize) texels *= 2;
    // Two texels are held back so that neighbouring tiles overlap and linear filtering finds the
    // right colours at a seam. A width of 640 gives texels 256, step 254 and last 508, so tiles
    // start at 0, 254 and 508. Sizes of 1 and 2 give a step of -1 and 0, which the caller has to
    // refuse.
    const int32_t step = texels - 2;
    return {size, texels, step, step > 0 ? size / step * step : 0};
}

// Where one tile's pixels go in its texture along one direction, and the
// part of the texture its quad shows.
struct TilePlacement {
    int32_t source;  // first source column (row) uploaded
    int32_t texel;   // the texel it goes to
    int32_t count;   // columns (rows) uploaded
    float first;     // texture coordinate at the quad's left (top) edge
    float end;       // texture coordinate at its right (bottom) edge
};

// An inner tile starts one column early, to have a neighbour on each side. For a width of 640 the
// tile at 254 uploads columns 253 to 508 and shows texture coordinates 1/256 to 255/256, which are
// columns 254 to 507. The tile at 0 has no left neighbour, so offset 1 moves its start to column 0
// and its range to 0 to 254/256.
TilePlacement Place(const TileGrid& grid, int32_t at) {
    int32_t width = grid.texels, offset = 0;
    // The last tile is pushed to the far end of its texture, so the picture's edge meets the
    // texture's edge. At 508 of 640, width becomes 256 - (254 - 132) - 1 = 133 and offset -123:
    // columns 507 to 639 go to texels 123 to 255, and the picture ends at coordinate 1.0.
    if (at == grid.last) width -= grid.step - (grid.size - grid.last);
    if (at == 0) offset = 1;
    if (at == grid.last) {
        width -= 1;
        offset -= grid.texels - width;
    }
    TilePlacement p{at - 1 + (offset > 0 ? 1 : 0), offset < 0 ? -offset : 0, width,
                    float(1 - offset) / float(grid.texels),
                    float(grid.step + 1 - offset) / float(grid.texels)};
    // Only the picture's own pixels are read; texels the rules place before
    // its first or after its last column stay unwritten.
    if (p.source < 0) {
        // Happens when one tile is both first and last. A width of 100 in 128 texels comes here
        // with source -1, texel 26 and count 101, and leaves with source 0, texel 27 and count
        // 100.
        p.texel -= p.source;
        p.count += p.source;
        p.source = 0;
    }
    // A tile before the last can also ask for too much: with a width of 508 the tile at 254 wants
    // 256 columns from 253 on, but only 255 are left.
    p.count = std::min(p.count, grid.size - p.source);
    return p;
}

void DrawBlackBars(int32_t width, int32_t height, ContentSize window) {
    const float w = float(width), h = float(height), ww = float(window.width), wh = float(window.height);
    // In game coordinates, each bar reaching half a unit into the picture to cover its filtered
    // edge. For 640 by 480 in a 1920 by 1080 window the right bar runs from 639.5 to 1920, over
    // the last tile's quad, which goes on to 762.
    const float bars[4][4] = {{-ww, -wh, 0.5f, wh},     // left
                              {0, -wh, w, 0.5f},        // top
                              {w - 0.5f, -wh, ww, wh},  // right
                              {0, h - 0.5f, w, wh}};    // bottom
    glPushAttrib(0xFFFFF);
    glColor4f(0, 0, 0, 1);
    glBegin(GL_QUADS);
    for (const auto& bar : bars) {
        glVertex2f(bar[0], bar[1]);
        glVertex2f(bar[2], bar[1]);
        glVertex2f(bar[2], bar[3]);
        glVertex2f(bar[0], bar[3]);
    }
    glEnd();
    glPopAttrib();
}

// The imaging subset's features exist only where the driver offers it;
// disabling them elsewhere would leave an error for a later check to find.
// A driver may offer the subset and still refuse some of its features (a
// software one without convolution): those refusals are not left either.
void DisableImagingFeatures() {
    if (GLEW_ARB_imaging) {
        for (GLenum feature :
             {GL_CONVOLUTION_1D, GL_CONVOLUTION_2D, GL_SEPARABLE_2D, GL_HISTOGRAM, GL_MINMAX})
            glDisable(feature);
        DrainGLErrors();
    }
    glDisable(GL_TEXTURE_3D);
}
}  // namespace

// May be called again for the same window, for example after a change of size: the vars are made
// once, and later calls only make the context current and set the viewport.
uint8_t JX_BuildGLForWindow(WindowRef window) {
    if (!PlatformMakeGLCurrent(window)) return 0;
    if (!DrawVarsOf(window)) {
        auto* vars = static_cast<GLDrawVars*>(JX_NewPtr(sizeof(GLDrawVars)));
        if (!vars) return 0;
        vars->window = window;
        vars->textureNames = static_cast<GLuint*>(JX_NewPtr(kWindowTextures * sizeof(GLuint)));
        // Older errors are cleared first, so that the glGetError below tells only of
        // glGenTextures.
        DrainGLErrors();
        if (vars->textureNames) glGenTextures(kWindowTextures, vars->textureNames);
        if (!vars->textureNames || glGetError() != GL_NO_ERROR) {
            JX_DisposePtr(vars->textureNames);
            JX_DisposePtr(vars);
            return 0;
        }
        // Stored only after everything has succeeded, so a failed build leaves the window without
        // vars and can be tried again.
        SetWRefCon(window, vars);
        glDrawVars = vars;
        PlatformAddGLContextRebuiltProc(RemakeTextureNames);
    }
    const ContentSize content = ContentOf(window);
    glViewport(0, 0, content.width, content.height);
    return 1;
}

void JX_DisposeGLForWindow(WindowRef window) {
    GLDrawVars* vars = DrawVarsOf(window);
    if (!vars) return;
    // Works on the current GL context, which this method does not select itself, and needs the
    // names before their array is freed.
    glDeleteTextures(kWindowTextures, vars->textureNames);
    JX_DisposePtr(vars->textureNames);
    if (glDrawVars == vars) {
        glDrawVars = nullptr;
        PlatformRemoveGLContextRebuiltProc(RemakeTextureNames);
    }
    JX_DisposePtr(vars);
    SetWRefCon(window, nullptr);
}

uint8_t FastOpenGLRenderer() {
    // The renderer of the one context there is (no window of its own is
    // needed to ask); true without a context or a name.
    const auto* name = GLContextOpen() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    if (!name) return 1;
    std::string lower(name);
    // The cast matters: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("rage 128") == std::string::npos;
}

// Only sets the flag; OpenGLBeginDraw passes it to the platform, so a change takes effect with the
// next frame.
void EnableVBLSync() { vblSYNC = 1; }
void DisableVBLSync() { vblSYNC = 0; }
uint8_t VBLSyncEnabled() { return vblSYNC; }

void OpenGLBeginDraw(WindowRef window, const Rect* gameRect) {
    if (!window) window = mainWIND;
    GLDrawVars* vars = DrawVarsOf(window);
    if (!vars) return;
    glDrawVars = vars;
    const Rect game = gameRect ? *gameRect : mainRECT;
    const int32_t gameWidth = game.right - game.left, gameHeight = game.bottom - game.top;
    for (GLenum feature : {GL_ALPHA_TEST, GL_BLEND, GL_DEPTH_TEST, GL_DITHER, GL_FOG, GL_LIGHTING,
                           GL_COLOR_LOGIC_OP, GL_STENCIL_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D})
        glDisable(feature);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    for (GLenum scale : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE})
        glPixelTransferf(scale, 1);
    for (GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS}) glPixelTransferf(bias, 0);
    DisableImagingFeatures();
    PlatformMakeGLCurrent(window);
    PlatformSetSwapInterval(vblSYNC);
    const ContentSize content = ContentOf(window);
    glViewport(0, 0, content.width, content.height);
    glClearColor(0, 0, 0, 0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glShadeModel(GL_FLAT);
    // Rows may start at any byte, so the distance between them comes from GL_UNPACK_ROW_LENGTH
    // alone, without padding added by GL.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    LoadLetterboxTransform(gameWidth, gameHeight, content);
    // Worked out anew in each frame, so it follows changes of the window's size and of the
    // picture.
    vars->pictureRect = PictureRectOf(gameWidth, gameHeight, content);
    glRasterPos2i(0, gameHeight);
    glPixelZoom(1, 1);
    ClipRectGL(&mainRECT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

void OpenGLEndDraw() {
    if (glDrawVars) SwapGLBuffers();
}

void FlushToScreen_Displays(WindowRef window) {
    if (!flushingEnabled) return;
    // A custom pixel map goes before buildWORLD. Its portRect is passed on below, so the picture
    // is scaled by its own size and not by that of mainRECT.
    GWorldPtr source = APPL.CustomGWorldDraw();
    if (!source) source = buildWORLD;
    if (!source) {
        ErrorDialog("buildWORLD is nil.", "FlushToScreen_Displays()", 0, 1);
        return;
    }
    if (!window) window = mainWIND;
    if (!DrawVarsOf(window)) return;
    OpenGLBeginDraw(window, &source->portRect);
    // A custom draw replaces the clearing, the copy and the fade, so it has to do for itself
    // whatever it needs of them; the set-up before and the swap after are shared.
    if (APPL.hooks.CustomGLDraw) {
        APPL.CustomGLDraw();
    } else {
        // glClear obeys the scissor rectangle, so with the test on, anything outside it would keep
        // old pixels.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        CopyGWorldToWindowGL(source, window);
        FadeGL(&mainRECT);
    }
    OpenGLEndDraw();
}

// Expects the state set by OpenGLBeginDraw, above all the identity projection and the unpack
// alignment, but loads the transform again for the size of its own source.
void CopyGWorldToWindowGL(GWorldPtr source, WindowRef window) {
    if (!window) window = mainWIND;
    GLDrawVars* vars = DrawVarsOf(window);
    if (!source || !vars) return;
    const PixMap& map = source->pixMap;
    const int32_t width = source->portRect.right - source->portRect.left;
    const int32_t height = source->portRect.bottom - source->portRect.top;
    const ContentSize content = ContentOf(window);
    LoadLetterboxTransform(width, height, content);
    const TileGrid across = GridFor(width), down = GridFor(height);
    // Pictures too small for a tile step, or needing more tiles than the
    // window has names, are not presented.
    if (across.step <= 0 || down.step <= 0) return;
    // 640 by 480 needs 508 / 254 + 1 = 3 tiles across and 254 / 254 + 1 = 2 down, so 6 names.
    if ((across.last / across.step + 1) * (down.last / down.step + 1) > kWindowTextures) return;
    const bool sixteenBits = map.pixelSize == 16;
    const GLenum internalFormat = sixteenBits ? GL_RGB5 : GL_RGBA8;
    // The packed types read each pixel as one whole number in the machine's byte order, with alpha
    // or the unused bit on top and blue lowest. Any depth other than 16 is taken as 4 bytes a
    // pixel.
    const GLenum type = sixteenBits ? GL_UNSIGNED_SHORT_1_5_5_5_REV : GL_UNSIGNED_INT_8_8_8_8_REV;
    const int32_t bytesPerPixel = sixteenBits ? 2 : 4;
    const int32_t stride = int32_t(PixMapStride(&map));
    const auto* pixels = static_cast<const uint8_t*>(map.baseAddr);
    glEnable(GL_TEXTURE_2D);
    int tile = 0;
    for (int32_t y = 0; y <= down.last; y += down.step) {
        const TilePlacement rows = Place(down, y);
        for (int32_t x = 0; x <= across.last; x += across.step) {
            const TilePlacement columns = Place(across, x);
            glBindTexture(GL_TEXTURE_2D, vars->textureNames[tile++]);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
            // Counted in pixels, not bytes. It lets GL step over the rest of each row of the large
            // picture while it takes only the tile's columns.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, stride / bytesPerPixel);
            // Only makes room: all tiles share one texture size, and the pixels follow in a
            // separate upload because edge tiles fill just a part of it.
            glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), across.texels, down.texels, 0, GL_BGRA,
                         type, nullptr);
            if (columns.count > 0 && rows.count > 0)
                ClippedTexSubImage2D(GL_TEXTURE_2D, 0, columns.texel, rows.texel, columns.count, rows.count,
                                     GL_BGRA, type,
                                     pixels + rows.source * stride + columns.source * bytesPerPixel);
            // Quads keep the full step size even for the last tile, which may therefore run past
            // the picture; the bars are drawn later for that reason.
            const float left = float(x), right = float(x + across.step);
            const float top = float(y), bottom = float(y + down.step);
            glBegin(GL_QUADS);
            glTexCoord2f(columns.first, rows.end);
            glVertex2f(left, bottom);
            glTexCoord2f(columns.end, rows.end);
            glVertex2f(right, bottom);
            glTexCoord2f(columns.end, rows.first);
            glVertex2f(right, top);
            glTexCoord2f(columns.first, rows.first);
            glVertex2f(left, top);
            glEnd();
        }
    }
    // Set back to GL's default, so that later uploads elsewhere do not step through their pixels
    // with this picture's row length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glDisable(GL_TEXTURE_2D);
    DrawBlackBars(width, height, content);
    glRasterPos2i(0, height);
    glPixelZoom(1, 1);
}

// Uploads only the part that lies inside the bound texture, because glTexSubImage2D refuses a
// rectangle reaching outside it and would then upload nothing.
void ClippedTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                          GLenum format, GLenum type, const void* pixels) {
    GLint textureWidth = 0, textureHeight = 0, rowLength = 0;
    glGetTexLevelParameteriv(target, level, GL_TEXTURE_WIDTH, &textureWidth);
    glGetTexLevelParameteriv(target, level, GL_TEXTURE_HEIGHT, &textureHeight);
    if (x >= textureWidth || y >= textureHeight) return;
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    const int32_t bytesPerPixel = type == GL_UNSIGNED_SHORT_1_5_5_5_REV ? 2 : 4;
    // Taken from x and y before they are moved to 0 below. With x -3 and width 10, right is 7;
    // three pixels are skipped in the source and columns 0 to 6 are written.
    const int32_t right = std::min<int32_t>(x + width, textureWidth);
    const int32_t bottom = std::min<int32_t>(y + height, textureHeight);
    const auto* start = static_cast<const uint8_t*>(pixels);
    if (x < 0) {
        start += int32_t(-x) * bytesPerPixel;
        x = 0;
    }
    if (y < 0) {
        // A row length of 0 means to GL that rows are as long as the upload is wide, so width
        // stands in for it.
        start += int32_t(-y) * (rowLength ? rowLength : width) * bytesPerPixel;
        y = 0;
    }
    // Nothing is left when the rectangle lies wholly left of or above the texture, or is empty.
    if (right <= x || bottom <= y) return;
    glTexSubImage2D(target, level, x, y, right - x, bottom - y, format, type, start);
}
