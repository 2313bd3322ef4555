/*
 * Holds how dark the picture is in one global fader and darkens the picture by blending a quad of
 * the fade colour over it. The brightness functions change only the stored darkness, so nothing
 * shows until FadeGL draws with it. The blocking fades repeat a brightness step, a present and a
 * one-tick wait until the end value is reached.
 */
#include "engine/gl/gl_fader.h"

#include <GL/glew.h>

#include <algorithm>

#include "engine/pixels/graphics_hooks.h"
#include "engine/math/ticks.h"
#include "engine/pixels/main_window.h"

GLFader glFADER;

void GLFader::SetBright(int16_t brightness) {
    darkness = int16_t(255 - std::clamp<int16_t>(brightness, 0, 255));
}

int16_t Brightness_GL() { return glFADER.Bright(); }
void MinBright_GL() { glFADER.SetBright(0); }
void NormBright_GL() { glFADER.SetBright(255); }
void MaxBright_GL() { glFADER.SetBright(255); }
void Brighter_GL(uint8_t step) { glFADER.SetBright(int16_t(std::min(glFADER.Bright() + step, 255))); }
void Darker_GL(uint8_t step) { glFADER.SetBright(int16_t(std::max(glFADER.Bright() - step, 0))); }

namespace {

template <class StepToward>
void Fade(uint8_t step, int16_t target, StepToward stepToward) {
    if (step == 0) return;
    // Ends on equality, so the step must land on the target: the limits in Brighter_GL and
    // Darker_GL see to that. From 255 with a step of 100 the brightness goes 155, 55, 0.
    while (glFADER.Bright() != target) {
        StartTicks();
        stepToward(step);
        FlushToScreen(nullptr);
        WaitTicks(1);
    }
}

}  // namespace

void FadeIn_GL(uint8_t step) { Fade(step, 255, Brighter_GL); }
void FadeOut_GL(uint8_t step) { Fade(step, 0, Darker_GL); }

void FadeGL(const Rect* rect) {
    // The overlay would have alpha 0 here; texturing and blending also stay as they were.
    if (glFADER.Bright() == 255) return;
    const Rect r = rect ? *rect : mainRECT;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Darkness is the quad's alpha: 51 gives 0.2, so a fifth fade colour over four fifths picture.
    glColor4f(glFADER.red / 255.0f, glFADER.green / 255.0f, glFADER.blue / 255.0f, glFADER.darkness / 255.0f);
    const GLfloat corners[4][3] = {{float(r.left), float(r.top), 0},
                                   {float(r.right), float(r.top), 0},
                                   {float(r.left), float(r.bottom), 0},
                                   {float(r.right), float(r.bottom), 0}};
    // The quad has no texture coordinates: an enabled array would be read
    // from wherever the last textured draw pointed it.
    const GLboolean texCoordArray = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
    if (texCoordArray) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, corners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    if (texCoordArray) glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_BLEND);
}
