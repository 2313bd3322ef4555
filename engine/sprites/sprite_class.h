// The engine sprite that every moving or animated object of the game is built
// on: its own picture and four parts, its collision, old, clip and draw
// rectangles, drawing attributes, and a block of general-purpose fields that
// each kind of object fills in its own way ("game use").
//
// Every sprite ever constructed joins one global chain in construction order
// and stays in it for its lifetime; per-frame passes walk the whole chain
// with the cursor curSPRITE and skip sprites that are off.
//
// The roles each family keeps here are named in its game/*/..._roles.h.
#pragma once

#include <cstdint>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/core/array.h"
#include "engine/sprites/sprite_base.h"
#include "platform/types.h"

class SpriteClass;

// Everything a sprite copies when another is assigned to it: all of its data
// but its links in the chain and its parts.
struct SpriteData {
    SpriteBase base;
    Rect realRect{};   // collision rectangle in level coordinates
    Rect oldRect{};    // base.rect of the previous step
    Rect spareRect{};  // game use
    Rect clipRect{};   // clip rectangle in level coordinates
    Rect drawClip{};   // clipRect in screen coordinates, cut to the level's view
    int8_t facing{};   // 1 right, -1 left
    int8_t dirV{}, timer{};
    int8_t health{};  // hit points (the hero: 100 when full)
    int8_t byteA{}, byteB{}, byteC{}, byteD{}, byteE{}, byteF{}, byteG{}, byteH{};
    int8_t level{};  // a colour or fade level, 32 unchanged
    int8_t byteI{};
    int8_t animDir{};  // added to step by AlignNextStep; never 0
    int8_t byteJ{}, byteK{}, byteL{}, byteM{}, byteN{}, byteO{}, byteP{}, byteQ{}, byteR{}, byteS{}, byteT{},
        byteU{}, byteV{};
    uint8_t inBounds{};  // set by CheckInBounds
    int16_t shortA{}, shortB{}, shortC{}, shortD{}, shortE{}, shortF{}, shortG{}, shortH{}, shortI{};
    int32_t longA{};
    int32_t posH{}, posV{};  // game use: a position in 24.8 fixed point
    int32_t longB{}, longC{}, longD{};
    int32_t scale{};  // drawing scale, 16.16
    int32_t longE{}, longF{}, longG{}, longH{}, longI{};
    int32_t speedH{}, speedV{};
    int32_t longJ{}, longK{}, longL{}, longM{}, longN{};
    uint16_t* lookup{};  // colour tables the sprite is drawn through; none: plain
    uint16_t* lookup2{};
    int8_t generator{};            // the generator that spawned the sprite, -1 for none
    SpriteClass* lift{};           // game use: the lift the sprite stands on
    RGBAColor16 color;             // colour levels for drawing
    uint16_t color16{};            // game use: a 5-5-5 colour
    int16_t anchorH{}, anchorV{};  // game use: a reference point
    int16_t type{};                // the sprite type, -1 after construction
};

class SpriteClass : public SpriteData {
public:
    static constexpr uint32_t kPartCount = 4;

    // Joins the chain as its newest sprite, with four parts and type -1, reset.
    SpriteClass();
    // Leaves the chain.
    ~SpriteClass();
    SpriteClass(const SpriteClass&) = delete;

    // Copies the other sprite's data and parts; this sprite keeps its place
    // in the chain.
    SpriteClass& operator=(const SpriteClass& other);
    void SetTo(const SpriteClass& other) { *this = other; }

    // Back to the initial values (level 24, animDir 1, scale 1.0, no
    // generator, every rectangle empty), the parts reset too. The type, the
    // chain links and the current frame array are kept.
    void Reset();

    // On, with oldRect = rect and the draw rectangles computed.
    void Activate();
    // For a sprite that is on: drawRect and drawClip (cut to the view) from
    // rect and clipRect in screen coordinates, and the drawRect of each part
    // that is on.
    void SetDrawRect();
    // inBounds = the sprite's rectangle overlaps the level's bounds.
    void CheckInBounds();

    void SetType(int16_t newType) { type = newType; }
    void DisableParts();
    // Whether any of the parts is on: a pass over the parts ends at once
    // without reading them when none is.
    bool AnyPartOn() const { return partsOn != 0; }
    // Copies the rectangle into clipRect; nothing for none.
    void SetClip(const Rect* r);
    // flipH = 1 when facing left (-1), else 0; returns it.
    uint8_t CalcFlipH();

    SpriteClass* nextSprite{};
    SpriteClass* prevSprite{};
    Array<SpritePart> parts;  // exactly 4, named "part"

private:
    uint64_t partsOn{};  // bit n: part n is on, kept by the parts' flags
};

// The chain of every sprite constructed, oldest first; curSPRITE is the
// cursor of chain walks.
extern SpriteClass* firstSPRITE;
extern SpriteClass* lastSPRITE;
extern SpriteClass* curSPRITE;
extern int16_t numSPRITES;

// oldRect = rect for every sprite that is on; leaves curSPRITE none.
void SetSpriteOldRects();
