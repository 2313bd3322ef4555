#include "engine/sprites/sprite_class.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/sprites/level_view.h"
#include "platform/toolkit/rects.h"

SpriteClass* firstSPRITE = nullptr;
SpriteClass* lastSPRITE = nullptr;
SpriteClass* curSPRITE = nullptr;
int16_t numSPRITES = 0;

namespace {
// The chain's sprites in its order, side by side: a walk over it knows every
// sprite's address at once, where following the links waits on each sprite
// in turn for the next one's. Made on first use, as sprites of other files
// may be constructed before this file's globals.
std::vector<SpriteClass*>& ChainInOrder() {
    static std::vector<SpriteClass*> sprites;
    return sprites;
}
// Sprites joining or leaving the chain.
uint64_t chainChanges;

// The chain's sprites whose on flags keep their bits in one word (a pool's),
// by bit: a walk over the sprites that are on reads the word instead of
// every sprite.
struct FlagWord {
    const uint64_t* word;
    uint64_t members;  // the bits of the sprites below
    uint64_t shared;   // bits more than one sprite's flag keeps
    SpriteClass* sprite[64];
};

// The chain split into its flag words and the sprites read one by one,
// learnt again whenever a sprite joins or leaves the chain or a flag is
// given a bit.
class ChainByFlags {
public:
    const ChainByFlags& Current() {
        if (chainChanges != chainSeen || OnFlag::mirrorsMade != mirrorsSeen) Learn();
        return *this;
    }
    std::vector<FlagWord> words;
    std::vector<SpriteClass*> others;

private:
    void Learn() {
        chainSeen = chainChanges;
        mirrorsSeen = OnFlag::mirrorsMade;
        words.clear();
        others.clear();
        for (SpriteClass* sprite : ChainInOrder()) {
            const uint64_t* word = sprite->base.on.MirrorWord();
            if (!word) {
                others.push_back(sprite);
                continue;
            }
            FlagWord& group = GroupOf(word);
            const uint8_t bit = sprite->base.on.MirrorBit();
            if (group.members >> bit & 1) group.shared |= uint64_t(1) << bit;
            group.members |= uint64_t(1) << bit;
            group.sprite[bit] = sprite;
        }
        // A bit two flags keep tells of neither: their sprites are read.
        for (FlagWord& group : words) {
            if (group.shared == 0) continue;
            for (SpriteClass* sprite : ChainInOrder())
                if (sprite->base.on.MirrorWord() == group.word && group.shared >> sprite->base.on.MirrorBit() & 1)
                    others.push_back(sprite);
            group.members &= ~group.shared;
        }
    }
    FlagWord& GroupOf(const uint64_t* word) {
        for (FlagWord& group : words)
            if (group.word == word) return group;
        return words.emplace_back(FlagWord{word, 0, 0, {}});
    }

    uint64_t chainSeen{~uint64_t(0)}, mirrorsSeen{~uint64_t(0)};
};
}  // namespace

SpriteClass::SpriteClass() {
    SetType(-1);
    curSPRITE = this;
    if (numSPRITES != 0) {
        lastSPRITE->nextSprite = this;
        prevSprite = lastSPRITE;
    } else {
        firstSPRITE = this;
        prevSprite = nullptr;
    }
    lastSPRITE = this;
    nextSprite = nullptr;
    numSPRITES++;
    ChainInOrder().push_back(this);
    chainChanges++;
    parts.ManualInit(kPartCount);
    parts.SetName("part");
    for (uint32_t n = 0; n < kPartCount; n++) parts[n].on.Mirror(&partsOn, uint8_t(n));
    Reset();
}

SpriteClass::~SpriteClass() {
    // Sprites of the game live until the process ends; a sprite that goes
    // earlier (one of a test) must not leave the chain pointing at it.
    (prevSprite ? prevSprite->nextSprite : firstSPRITE) = nextSprite;
    (nextSprite ? nextSprite->prevSprite : lastSPRITE) = prevSprite;
    if (curSPRITE == this) curSPRITE = nullptr;
    numSPRITES--;
    std::vector<SpriteClass*>& chain = ChainInOrder();
    chain.erase(std::find(chain.begin(), chain.end(), this));
    chainChanges++;
}

SpriteClass& SpriteClass::operator=(const SpriteClass& other) {
    if (&other == this) return *this;
    static_cast<SpriteData&>(*this) = other;
    for (uint32_t n = 0; n < kPartCount; n++) parts[n] = other.parts[n];
    return *this;
}

void SpriteClass::Reset() {
    base.Reset();
    const Rect empty{};
    base.rect = empty;
    drawClip = clipRect = spareRect = oldRect = realRect = empty;

    facing = dirV = timer = health = 0;
    byteA = byteB = byteC = byteD = byteE = byteF = byteG = byteH = 0;
    level = 24;
    byteI = 0;
    animDir = 1;
    byteJ = byteK = byteL = byteM = byteN = byteO = byteP = byteQ = byteR = byteS = byteT = byteU = byteV = 0;
    inBounds = 0;

    shortA = shortB = shortC = shortD = shortE = shortF = shortG = shortH = shortI = 0;
    longA = posH = posV = longB = longC = longD = 0;
    scale = 0x10000;
    longE = longF = longG = longH = longI = 0;
    speedH = speedV = 0;
    longJ = longK = longL = longM = longN = 0;

    lookup = lookup2 = nullptr;
    generator = -1;
    lift = nullptr;
    color.Reset();
    color16 = 0;
    anchorH = anchorV = 0;
    for (uint32_t n = 0; n < kPartCount; n++) parts[n].Reset();
}

void SpriteClass::Activate() {
    base.on = 1;
    oldRect = base.rect;
    SetDrawRect();
}

void SpriteClass::SetDrawRect() {
    if (!base.on) return;
    const ViewPlacement view = CurrentViewPlacement();
    base.drawRect = base.rect;
    OffsetRect(&base.drawRect, view.ToScreenH(), view.ToScreenV());
    drawClip = clipRect;
    OffsetRect(&drawClip, view.ToScreenH(), view.ToScreenV());
    SectRect(&drawClip, &view.destRect, &drawClip);
    // Parts are moved by the scroll position alone; the game's view starts
    // at the screen's origin, so they land where the sprite does.
    if (!AnyPartOn()) return;
    for (uint32_t n = 0; n < kPartCount; n++) {
        SpritePart& part = parts[n];
        if (!part.on) continue;
        part.drawRect = part.rect;
        OffsetRect(&part.drawRect, int16_t(-view.scrollH), int16_t(-view.scrollV));
    }
}

void SpriteClass::CheckInBounds() { inBounds = InLevelBounds(base.rect) ? 1 : 0; }

void SpriteClass::DisableParts() {
    if (!AnyPartOn()) return;
    for (uint32_t n = 0; n < kPartCount; n++) parts[n].on = 0;
}

void SpriteClass::SetClip(const Rect* r) {
    if (r) clipRect = *r;
}

uint8_t SpriteClass::CalcFlipH() {
    base.flipH = facing == -1 ? 1 : 0;
    return uint8_t(base.flipH);
}

void SetSpriteOldRects() {
    // Each sprite's own rectangles alone: the order of the visits is free.
    static ChainByFlags chain;
    const ChainByFlags& byFlags = chain.Current();
    for (const FlagWord& group : byFlags.words) {
        for (uint64_t on = *group.word & group.members; on != 0; on &= on - 1) {
            SpriteClass* sprite = group.sprite[std::countr_zero(on)];
            sprite->oldRect = sprite->base.rect;
        }
    }
    for (SpriteClass* sprite : byFlags.others) {
        if (sprite->base.on) sprite->oldRect = sprite->base.rect;
    }
    curSPRITE = nullptr;
}
