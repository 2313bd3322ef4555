/*
 * Draws a picture blended from sharp and smooth samples of one texture in a single pass. Init
 * builds the program and two samplers, Draw lends them to ImageGL's own drawing, and Dispose
 * releases them. All three need the GL context current, and so does the destructor.
 */
#include "engine/gl/blended_scaling.h"

#include "engine/gl/image_gl.h"

namespace {

// Texture unit 0 reads the texture sharp, unit 1 smooth.
const char* const kBlendedSource = R"(
uniform sampler2D sharp;
uniform sampler2D smooth;
// The level 0..255 an 8-bit target stores for a colour in 0..1: the nearest
// level to colour x 255, a tie going to the even level.
vec3 Stored(vec3 c) {
    vec3 v = c * 255.0;
    vec3 level = floor(v + 0.5);
    return level - vec3(equal(level - v, vec3(0.5))) * mod(level, 2.0);
}
void main() {
    vec3 under = Stored(texture2D(sharp, gl_TexCoord[0].st).rgb);
    vec3 over = Stored(texture2D(smooth, gl_TexCoord[0].st).rgb * 0.5);
    // under x 127 / 255, rounded as 8-bit blending divides by 255.
    vec3 product = under * 127.0 + 128.0;
    vec3 kept = floor((product + floor(product / 256.0)) / 256.0);
    gl_FragColor = vec4((over + kept) / 255.0, 1.0);
}
)";

}  // namespace

bool BlendedScaling::Init() {
    Dispose();
    if (!GLEW_ARB_sampler_objects) return false;
    // Traced for one channel: sharp 200 and smooth 1.0 give over = 127.5, a tie stored as 128, and
    // kept = 100, so 228 is written.
    if (program.Compile(kBlendedSource) != GL_NO_ERROR || !program.Enable()) {
        program.Dispose();
        return false;
    }
    // Uniforms are set on the program in use, hence between Enable and Disable.
    glUniform1iARB(program.FindVariable("sharp"), 0);
    glUniform1iARB(program.FindVariable("smooth"), 1);
    program.Disable();
    glGenSamplers(2, samplers);
    const GLint filters[2] = {GL_NEAREST, GL_LINEAR};
    for (int i = 0; i < 2; i++) {
        glSamplerParameteri(samplers[i], GL_TEXTURE_MIN_FILTER, filters[i]);
        glSamplerParameteri(samplers[i], GL_TEXTURE_MAG_FILTER, filters[i]);
        glSamplerParameteri(samplers[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplers[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return true;
}

bool BlendedScaling::Draw(ImageGL& image, const Rect& dest) {
    if (!Available() || !image.HasTexture()) return false;
    program.Enable();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    // Unit 0 gets no texture here; that is left to image.Draw, so it must be the active unit
    // again.
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, samplers[0]);
    glBindSampler(1, samplers[1]);
    image.alpha = 1.0f;
    image.Draw(dest);
    // A bound sampler overrides the filters of whatever texture is drawn later on its unit.
    glBindSampler(0, 0);
    glBindSampler(1, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    program.Disable();
    return true;
}

void BlendedScaling::Dispose() {
    program.Dispose();
    if (samplers[0]) glDeleteSamplers(2, samplers);
    // Zeroed names make Available false and a second Dispose harmless.
    samplers[0] = samplers[1] = 0;
}
