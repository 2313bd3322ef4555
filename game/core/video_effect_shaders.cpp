#include "game/core/video_effect_shaders.h"

#include <algorithm>
#include <cmath>

namespace {
// The luminance ranges of the black-and-white dither and its threshold.
// They come from a spacing factor s = 1.5: u1 = 1 / (s^4 + s^3 + s^2 + s + 1),
// u2 = u1 + u1 s, u3 = u2 + (u2 - u1) s, u4 = u3 + (u3 - u2) s, threshold =
// (2s^2 + 2s + 1) / (s^5 + 2s^4 + 2s^3 + 2s^2 + 2s + 1), as the shader
// below writes them.
constexpr float kDarkLow = 0.0758294f;
constexpr float kDarkHigh = 0.189574f;
constexpr float kMiddleLow = 0.360191f;
constexpr float kMiddleHigh = 0.6161165f;
constexpr float kThreshold = 0.25782f;

float Luminance(ShaderColor c) { return 0.30f * c.r + 0.59f * c.g + 0.11f * c.b; }

// 1 when the fractional part of the coordinate times half the size is at
// least 0.5: the texel's position in its cell, alternating texel by texel.
float CellOffset(float coordinate, float size) {
    const float scaled = coordinate * size * 0.5f;
    return scaled - std::floor(scaled) >= 0.5f ? 1.0f : 0.0f;
}
}  // namespace

const char* const kGrayscaleShaderSource = R"(
uniform sampler2D texture;
void main() {
    vec4 c = texture2D(texture, gl_TexCoord[0].st);
    float L = 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
    gl_FragColor = vec4(L, L, L, c.a);
}
)";

const char* const kSepiaShaderSource = R"(
uniform sampler2D texture;
void main() {
    vec4 c = texture2D(texture, gl_TexCoord[0].st);
    float r = 0.393 * c.r + 0.769 * c.g + 0.189 * c.b;
    float g = 0.349 * c.r + 0.686 * c.g + 0.168 * c.b;
    float b = 0.272 * c.r + 0.534 * c.g + 0.131 * c.b;
    gl_FragColor = vec4(min(r, 1.0), min(g, 1.0), min(b, 1.0), c.a);
}
)";

const char* const kBlackWhiteShaderSource = R"(
uniform sampler2D texture;
uniform float width;
uniform float height;
void main() {
    vec4 c = texture2D(texture, gl_TexCoord[0].st);
    float L = 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
    float ox = fract(gl_TexCoord[0].s * width * 0.5) >= 0.5 ? 1.0 : 0.0;
    float oy = fract(gl_TexCoord[0].t * height * 0.5) >= 0.5 ? 1.0 : 0.0;
    float q = -2.0 * ox * oy + ox + oy - 0.5;
    if (L >= 0.0758294 && L <= 0.189574) L += q - oy;
    if (L >= 0.360191 && L <= 0.6161165) L += q + ox;
    L += q * 0.25782;
    float t = L >= 0.25782 ? 1.0 : 0.0;
    gl_FragColor = vec4(t, t, t, c.a);
}
)";

ShaderColor GrayscaleReference(ShaderColor c) {
    const float l = Luminance(c);
    return {l, l, l, c.a};
}

ShaderColor SepiaReference(ShaderColor c) {
    return {std::min(0.393f * c.r + 0.769f * c.g + 0.189f * c.b, 1.0f),
            std::min(0.349f * c.r + 0.686f * c.g + 0.168f * c.b, 1.0f),
            std::min(0.272f * c.r + 0.534f * c.g + 0.131f * c.b, 1.0f), c.a};
}

ShaderColor BlackWhiteReference(ShaderColor c, float s, float t, float width, float height) {
    float l = Luminance(c);
    const float ox = CellOffset(s, width), oy = CellOffset(t, height);
    // +0.5 where exactly one of the offsets is set, else -0.5.
    const float q = -2.0f * ox * oy + ox + oy - 0.5f;
    if (l >= kDarkLow && l <= kDarkHigh) l += q - oy;
    if (l >= kMiddleLow && l <= kMiddleHigh) l += q + ox;
    l += q * kThreshold;
    const float bw = l >= kThreshold ? 1.0f : 0.0f;
    return {bw, bw, bw, c.a};
}
