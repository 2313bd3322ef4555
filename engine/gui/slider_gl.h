// The slider: a three-piece track with a thumb that marks value between
// minValue and maxValue, horizontal (left to right) or vertical (bottom to
// top). The mouse drags the thumb; a joystick user keeps a press request
// set (Press(1) until Press(0)) and steps the value with AdjustValue.
// hotRect is the thumb's travel; when empty it becomes rect and stays so.
#pragma once

#include "engine/gui/control_gl.h"

class SliderGL : public ControlGL {
public:
    SliderGL();

    using ControlGL::HandleInput;
    virtual void Process() {}
    // The track and the thumb (the vertical ones when vertical).
    virtual void Draw();
    virtual void Draw_Vertical();
    virtual void DrawTitle() {}
    // Press and drag: the slider in every frame it is dragged and at the
    // release of a drag, else nil. The value follows the mouse (also outside
    // rect) while the slider holds the press; the thumb moves when drawn.
    virtual SliderGL* HandleInput(UserInput* input);

    // Vertical (with the vertical track pictures) or horizontal.
    void SetVertical(uint8_t flag);
    // value + delta, kept in the range; the thumb follows.
    void AdjustValue(int16_t delta);
    // Places the thumb from value along the travel.
    void UpdateThumb();

    uint8_t vertical = 0;
    ImageGL* trackImages;  // start end, middle tile, far end; shared
    ImageGL* thumbImage;
    ALSound* sound;  // played when a drag changes the value
    Rect thumbRect{};

private:
    // The value at a point of the travel, kept in the range.
    int16_t ValueAt(Point where) const;
    void DrawTrack(bool asVertical);
};
