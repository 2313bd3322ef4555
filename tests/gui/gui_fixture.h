// A fixture for the GL controls: a GL context, mainGUI's pictures made as
// small textures of known sizes at scale 1, a title buffer, and the seams
// that record every picture drawn (through ImageGL's draw recorder) and
// every control sound played, instead of drawing and playing them. The
// control globals start empty for each test, and a program's own are put
// back after it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <tuple>
#include <vector>

#include "engine/gl/image_buffer.h"
#include "engine/gui/control_gl.h"
#include "engine/gui/gui_vars.h"
#include "engine/math/rect_f.h"
#include "gl/gl_fixture.h"

// One recorded draw: the picture with its look, and where it went.
struct DrawnImage {
    const ImageGL* image;
    RectF dest;
    float brightness;  // red (the controls set all three alike)
    float alpha;
    uint8_t flipV;
};

inline bool operator==(const RectF& a, const RectF& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}
inline std::ostream& operator<<(std::ostream& out, const RectF& r) {
    return out << "(top " << r.top << ", left " << r.left << ", bottom " << r.bottom << ", right " << r.right
               << ")";
}

// A rectangle in floats from top, left, bottom, right.
inline RectF R(float top, float left, float bottom, float right) { return RectF{top, left, bottom, right}; }

class GuiTest : public GLTest {
protected:
    // The skin piece sizes the tests compute with: ends 10 wide, middle
    // tiles 20 wide, all 16 high.
    static constexpr int16_t kEndWidth = 10;
    static constexpr int16_t kTileWidth = 20;
    static constexpr int16_t kSkinHeight = 16;

    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        // A program started earlier in the process keeps its own skins,
        // sounds and text buffer for the suites after this one: moved aside
        // whole, so that its textures and buffers stay alive meanwhile.
        std::memcpy(static_cast<void*>(keptGUI), static_cast<const void*>(&mainGUI), sizeof(GUIVars));
        new (&mainGUI) GUIVars();
        keepingGUI = true;
        keptControls = {pressedCONTROL, navCONTROL, firstCONTROL, selectedCONTROL};
        drawn.clear();
        sounds.clear();
        imageDrawRECORDER = [](const ImageGL& image, const RectF& dest) {
            drawn.push_back({&image, dest, image.red, image.alpha, image.flipV});
        };
        controlSoundHOOK = [](const ALSound* sound) { sounds.push_back(sound); };
        pressedCONTROL = navCONTROL = firstCONTROL = selectedCONTROL = nullptr;
        mainGUI.scale = 1.0f;
        if (!titleBuffer.pixels) titleBuffer.Init(256, 64);
        mainGUI.imageBuff = &titleBuffer;
        for (ImageGL* skin : {mainGUI.buttonImages, mainGUI.sliderImages, mainGUI.textFieldImages,
                              mainGUI.textFieldHiliteImages}) {
            MakePicture(&skin[0], kEndWidth, kSkinHeight);
            MakePicture(&skin[1], kTileWidth, kSkinHeight);
            MakePicture(&skin[2], kEndWidth, kSkinHeight);
        }
        MakePicture(&mainGUI.sliderVerticalImages[0], kSkinHeight, kEndWidth);
        MakePicture(&mainGUI.sliderVerticalImages[1], kSkinHeight, kTileWidth);
        MakePicture(&mainGUI.sliderVerticalImages[2], kSkinHeight, kEndWidth);
        for (ImageGL* image :
             {&mainGUI.checkboxImages[0], &mainGUI.checkboxImages[1], &mainGUI.radioImages[0],
              &mainGUI.radioImages[1], &mainGUI.thumbImage, &mainGUI.listArrowImage, &mainGUI.cursorImage})
            MakePicture(image, 16, 16);
        MakePicture(&mainGUI.caretImage, 2, 16);
        for (ALSound* sound : {&mainGUI.buttonSound, &mainGUI.checkboxSound, &mainGUI.sliderSound,
                               &mainGUI.listSelectSound, &mainGUI.listScrollSound})
            sound->buffers[0] = FakeBuffer(sound);
    }

    void TearDown() override {
        imageDrawRECORDER = nullptr;
        controlSoundHOOK = nullptr;
        // The fake sound buffers are no OpenAL buffers: forget them.
        for (ALSound* sound : {&mainGUI.buttonSound, &mainGUI.checkboxSound, &mainGUI.sliderSound,
                               &mainGUI.listSelectSound, &mainGUI.listScrollSound})
            sound->buffers[0] = 0;
        if (keepingGUI) {
            mainGUI.~GUIVars();
            std::memcpy(static_cast<void*>(&mainGUI), static_cast<const void*>(keptGUI), sizeof(GUIVars));
            keepingGUI = false;
            std::tie(pressedCONTROL, navCONTROL, firstCONTROL, selectedCONTROL) = keptControls;
        }
        GLTest::TearDown();
    }

    // A picture of the size, opaque white.
    static void MakePicture(ImageGL* image, int16_t width, int16_t height) {
        std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0xFFFFFFFFu);
        image->New(pixels.data(), width * 4, 32, Rect{0, 0, height, width});
        image->SetBright(1.0f);
        image->alpha = 1.0f;
        image->flipV = 0;
    }

    // A buffer number that makes a sound count as loaded; with no audio
    // open nothing reaches OpenAL, and the sound seam notes the play.
    static uint32_t FakeBuffer(const ALSound* sound) {
        return uint32_t(reinterpret_cast<uintptr_t>(sound) & 0xFFFF) | 1;
    }

    // The draws of one picture, in order.
    static std::vector<DrawnImage> DrawsOf(const ImageGL* image) {
        std::vector<DrawnImage> of;
        for (const DrawnImage& d : drawn)
            if (d.image == image) of.push_back(d);
        return of;
    }

    static size_t SoundsOf(const ALSound* sound) {
        size_t n = 0;
        for (const ALSound* s : sounds) n += s == sound;
        return n;
    }

    // One frame's mouse record.
    static UserInput Mouse(uint8_t down, int16_t h, int16_t v, uint32_t when = 0) {
        UserInput in{};
        in.down = down;
        in.where = Point{v, h};
        in.when = when;
        return in;
    }

    static inline std::vector<DrawnImage> drawn;
    static inline std::vector<const ALSound*> sounds;
    static inline ImageBuffer titleBuffer;

private:
    alignas(GUIVars) unsigned char keptGUI[sizeof(GUIVars)];
    bool keepingGUI = false;
    std::tuple<ControlGL*, ControlGL*, ControlGL*, ControlGL*> keptControls;
};
