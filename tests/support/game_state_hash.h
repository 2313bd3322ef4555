// A hash of the game's logic state, written field by field: the hero, the
// ending's Halvek, the black knight and the spell, the objects in play in
// every pool and the single free sprites, the training
// and its arrow, the lasers' sequence, the level's extra record, the game flags,
// the camera and the view, the level's cells, the random generator and the
// replay's bit count. Sound channels stay out (sound is output, and the pool
// hands them out by what the device has finished playing). Fields that only drawing reads or writes (draw
// rectangles, clip rectangles, the move not yet drawn, colours, lookup
// tables, sheets and frame pointers) stay out, so that two runs which play the same game hash
// the same whatever they drew, and a pointer field counts only as set or
// not. So do the fields the drawers place anew on every frame for the
// picture alone: the wall eyes' pupils and the gargoyle's claw (view pixels,
// half a step back on the in-between frames of "Enhanced FPS") and the
// pouring stream's toggle and frame, which step once a drawn frame. A
// bomb's sound channel stays out too: which source it gets depends on the
// audio device.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "game/bosses/boss_effects.h"
#include "game/core/action_numbers.h"
#include "game/core/camera.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/hero/hero_harm.h"
#include "game/hero/screen_shake.h"
#include "game/objects/laser_timer.h"
#include "game/screens/help_system.h"
#include "game/view/day_night.h"

class GameStateWriter {
public:
    // FNV-1a, 64 bits, over the bytes written.
    uint64_t Hash() const { return hash; }

    template <class T>
    void Put(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            uint32_t bits;
            const float f = float(value);
            std::memcpy(&bits, &f, sizeof bits);
            Put(bits);
        } else {
            static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
            const uint64_t v = uint64_t(value);
            for (int shift = int(sizeof(T) * 8) - 8; shift >= 0; shift -= 8) Byte(uint8_t(v >> shift));
        }
    }
    template <class T, class... More>
    void Put(T first, More... more) {
        Put(first);
        Put(more...);
    }
    void Put(const OnFlag& on) { Put(uint8_t(on)); }
    void Put(const Rect& r) { Put(r.top, r.left, r.bottom, r.right); }
    void Put(const Point& p) { Put(p.v, p.h); }
    void PutSet(const void* pointer) { Put(uint8_t(pointer != nullptr)); }
    void PutString(ConstStringPtr s) {
        for (int i = 0; i <= s[0]; i++) Byte(s[i]);
    }
    template <class T>
    void PutArray(const Array<T>& values) {
        Put(values.Size());
        for (uint32_t i = 0; i < values.Size(); i++) Put(values[i]);
    }

    void Base(const SpriteBase& b, bool drawnStep = false) {
        Put(b.rect);
        Put(drawnStep ? decltype(b.step){} : b.step, b.action, b.nextAction, b.prevAction, b.actionCount, b.flipH, b.flipV, b.turns, b.on);
    }

    void Sprite(const SpriteClass& s) {
        const bool stream = s.base.action == action::pourwater;
        Base(s.base, stream);
        Put(s.realRect);
        Put(s.oldRect);
        Put(s.spareRect);
        Put(s.facing, s.dirV, s.timer, s.health, s.byteA, s.byteB, s.byteC, s.byteD, s.byteE, s.byteF, s.byteG,
            s.byteH, s.level, s.byteI, s.animDir);
        Put(s.byteJ, s.byteK, s.byteL, s.byteM, s.byteN, s.byteO, s.byteP,
            stream ? decltype(s.byteQ){} : s.byteQ, s.byteR, s.byteS, s.byteT,
            s.byteU, s.byteV, s.inBounds);
        Put(s.shortA, s.shortB, s.shortC, s.shortD, s.shortE, s.shortF, s.shortG, s.shortH, s.shortI);
        Put(s.longA, s.posH, s.posV, s.longB, s.longC, s.longD, s.scale, s.longE, s.longF, s.longG, s.longH,
            s.longI, s.speedH, s.speedV, s.longJ, s.longK, s.longL, s.longM, s.longN);
        Put(s.generator, s.anchorH, s.anchorV, s.type);
        PutSet(s.lift);
        for (uint32_t i = 0; i < s.parts.Size(); i++) Base(s.parts[i]);
    }

    // count0 stays out: every kind keeps a sound channel there, handed out
    // by the sound pool as the device lets channels go idle, so its number
    // differs from one run to the next while the game plays the same.
    void Sprite(const SpriteBaseVT& s) { Sprite(static_cast<const SpriteClass&>(s)); }

    void Sprite(const SpriteVT& s) {
        Sprite(static_cast<const SpriteBaseVT&>(s));
        const int16_t a = s.base.action;
        const bool drawnRect1 = a == action::burneye || a == action::medusa || a == action::gargflap;
        Put(drawnRect1 ? Rect{} : s.rect1);
        Put(s.rect2);
        Put(s.rect3);
        Put(s.byte1, s.byte2, s.byte3, s.byte4, s.byte5, s.byte6, s.byte7, s.byte8, s.byte9, s.byte10, s.byte11);
        Put(s.short1, s.short2, s.short3, s.byte12, s.byte13, s.long1, s.byte14, s.byte15);
        Momentum(s.momentum);
        Put(s.point1);
        Put(s.byte16, s.byte17, s.short4, s.short5, s.byte18, s.byte19, s.byte20, s.byte21, s.byte22, s.byte23,
            s.byte24);
        Put(s.short6, s.short7, s.short8, s.short9, s.long2, s.long3, s.short10, s.real1, s.real2);
        Put(s.byte25, s.byte26, s.byte27, s.byte28, s.short11, s.short12);
        PutSet(s.attached);
        PutSet(s.weapon);
    }

    void Sprite(const ItemVT& s) {
        Sprite(static_cast<const SpriteVT&>(s));
        PutString(s.noteText);
    }

    void Sprite(const Weapon& s) {
        Sprite(static_cast<const SpriteBaseVT&>(s));
        Put(s.falling, s.onFloor, s.weapByte1, s.weapByte2, s.weapByte3, s.weapLong1, s.weapLong2);
        PutSet(s.master);
    }

    void Sprite(const Hero& h) {
        Sprite(static_cast<const SpriteVT&>(h));
        Put(h.aimDelay, h.aimV, h.aimPrevV, h.driftH, h.aimPower, h.bombSlot, h.aimFacing, h.turnFacing, h.turnDir);
        Put(h.moveRect);
        Put(h.heroByte1, h.heroByte2, h.heroByte3, h.deathDelay, h.heroByte4, h.heroByte5, h.heroByte6,
            h.heroByte7, h.heroByte8, h.heroSunk, h.inHay, h.chopperWorn, h.drawnBehind, h.takingItem,
            h.heroFalling, h.heroByte15, h.pushH, h.heroByte16, h.shieldHoldTimer, h.healthTimer, h.heartTimer,
            h.poisonState, h.hitDelay);
        Put(h.ropePos, h.ropeStart, h.heroByte18, h.onStairs, h.heroByte19, h.chopperDelay, h.jumpDown,
            h.heroByte21, h.heroByte22, h.shakeRounds, h.stunned, h.heroByte25, h.heroByte26, h.heroByte27,
            h.heroByte28, h.heroByte29, h.heroByte30, h.heroByte31, h.heroLong);
    }

    void Sprite(const FreeSprite& f) {
        Put(f.state, f.value1, f.value2, f.long1, f.long2, f.long3, f.long4);
        Put(f.flag1, f.flag2, f.flag3, f.flag4, f.flag5, f.flag6, f.flag7, f.flag8, f.active, f.visible, f.flag9,
            f.flag10, f.flag11, f.flag12);
        Put(f.hitRect);
        Put(f.GetBounds());
        Put(f.angleSpeed, f.Angle(), f.PrevAngle());
        // Where the hero catches a rope or the chandelier, the catapult's tip
        // and the blade's edge: the game reads them off the turned quad.
        for (const Point& at : f.rect.alignPoint) Put(at);
    }

    void Sprite(const Generator& g) {
        Put(g.bounds);
        Put(g.spawnH, g.spawnV, g.kind, g.live, g.maximum, g.param, g.genByte1, g.genByte2, g.genByte3, g.timer,
            g.delay1, g.delay2, g.delay3, g.genLong1, g.genLong2, g.active, g.genByte4, g.genByte5, g.genLong3,
            g.genLong4);
        PutSet(g.data);
    }

    void Sprite(const Spark& s) {
        Put(s.color.red, s.color.green, s.color.blue, s.color.alpha, s.hPos, s.vPos, s.speed, s.hSpeed, s.vSpeed);
        Put(s.angle, s.dist, s.gravity);
    }

    // The objects of a pool that are in play, each with its slot.
    template <class T>
    void Pool(const Array<T>& pool) {
        Put(pool.Size());
        for (uint32_t i = 0; i < pool.Size(); i++) {
            if (!InPlay(pool[i])) continue;
            Put(i);
            Sprite(pool[i]);
        }
    }

    void Momentum(const MomentumPoint& m) {
        Put(m.pos);
        Put(m.wantedH, m.wantedV, m.speedH, m.speedV, m.stateH, m.stateV, m.stepH, m.stepV, m.pin);
    }

    void Extra(const LevelExtra& x) {
        PutArray(x.sideExits);
        PutArray(x.doorExits);
        PutString(x.levelText);
        Put(x.levelFlag1, x.levelFlag2, x.exitDelay, x.levelFlag4, x.levelFlag5, x.levelFlag6, x.levelFlag7,
            x.levelFlag8, x.levelFlag9, x.levelFlag10, x.levelFlag11, x.levelFlag12);
        Put(x.levelShort1, x.levelShort2, x.levelShort3, x.levelShort4, x.levelShort5, x.levelShort6);
        Put(x.levelLong1, x.levelLong2, x.levelLong3, x.levelLong4);
        Put(x.levelFlag13, x.levelFlag14, x.levelFlag15, x.airborne, x.levelFlag17, x.levelFlag18, x.levelFlag19,
            x.levelFlag20);
        PutArray(x.comboMatch);
        PutArray(x.comboSwitch);
        PutArray(x.switchReady);
        PutArray(x.startSwitch);
        Put(x.levelFlag21, x.heroCarried, x.liftHandle, x.levelFlag24, x.levelFlag25, x.levelFlag26);
        Put(x.levelPoint1);
        Put(x.levelPoint2);
        Put(x.fireCount, x.fireDelay);
        Put(x.fireRect);
        Put(x.fireCell);
        PutArray(x.wallBits);
        Put(x.levelShort8, x.levelShort9);
        Put(x.levelPoint5);
        Put(x.levelPoint6);
        Put(x.levelFlag29, x.levelFlag30);
    }

    // Every control byte; while the training runs, its stage and the
    // progress in it (any alert closed marks a note read, which only the
    // training reads); and its arrow, whose alpha is no colour of the
    // picture alone: it counts the fade that decides when the next arrow is
    // placed.
    void Training(const HelpSystem& t, const SpriteVT& arrow) {
        const auto* control = reinterpret_cast<const uint8_t*>(&t.controls);
        for (size_t i = 0; i < sizeof t.controls; i++) Put(control[i]);
        Put(t.active);
        if (t.active) Put(t.textShown, t.helpRead, t.stageDelay, t.stage, t.subStep);
        Put(arrow.base.on);
        if (!arrow.base.on) return;
        Sprite(arrow);
        Put(arrow.color.alpha);
    }

    void Lasers(const LaserTimer& t) {
        Put(t.running, t.countdown, t.cycleDelay, t.spacing, t.position, t.laserCount, t.direction);
        for (int8_t slot : t.order) Put(slot);
    }

    void Flags() {
        PutString(levelNAME);
        Put(gamePLAY, gamePAUSE, gameOVER, gameQUIT, gameSAVE, inputsLOCK, storyMODE, bknightDEFEAT, inMAZE, inLABY,
            replayFF, halloweenMODE, christmasMODE, clockON, timeSPEED, deathExtend, shakeCOUNT, whiteFade);
        Put(shakeDIR);
        // The sky's cross-fade level (skyFade) is the picture's: a game that
        // skips drawing leaves it until the next whole-sky redraw.
        Put(gameTIME.hour, gameTIME.minute, gameTIME.second, timeINFO.running, timeINFO.starsShown,
            timeINFO.lastAdvance, timeINFO.stepCount, levelEXTRA.roosterDelay);
    }

    void CameraAndView() {
        Momentum(CAM);
        Put(CAM.leadLimitH, CAM.leadLimitV, CAM.leadH, CAM.leadV, CAM.leadRateH, CAM.leadRateV);
        Put(CAM.bounds);
        Put(viewLOC);
        Put(scrollDIR.v, scrollDIR.h);
        Sprite(cameraPIN);
        Put(mainLEVEL.viewH, mainLEVEL.viewV);
        Put(mainLEVEL.viewRect);
        Put(mainLEVEL.actionRect);
        Put(mainLEVEL.outerActionRect);
    }

    void LevelCells() {
        Put(mainLEVEL.sizeX, mainLEVEL.sizeY);
        for (uint32_t layer = 0; layer < mainLEVEL.piece.Size(); layer++) PutArray(mainLEVEL.piece[layer]);
    }

private:
    template <class T>
    static bool InPlay(const T& object) {
        if constexpr (std::is_base_of_v<SpriteClass, T>) return object.base.on != 0;
        else if constexpr (std::is_same_v<T, FreeSprite> || std::is_same_v<T, Generator>) return object.active != 0;
        else if constexpr (std::is_same_v<T, Spark>) return object.active != 0;
        else return false;
    }

    void Byte(uint8_t b) {
        hash ^= b;
        hash *= 0x100000001B3ull;
    }

    uint64_t hash = 0xCBF29CE484222325ull;
};

inline uint64_t GameStateHash() {
    GameStateWriter w;
    w.Sprite(HERO);
    w.Put(HALVEK.base.on);
    if (HALVEK.base.on) w.Sprite(HALVEK);
    for (const SpriteVT* single : {&BKNIGHT, &SPELL}) {
        w.Put(single->base.on);
        if (single->base.on) w.Sprite(*single);
    }
    w.Pool(PEST), w.Pool(ITEM), w.Pool(WEAP), w.Pool(MUG), w.Pool(SPARK), w.Pool(HENCH), w.Pool(CROW);
    w.Pool(SPEC), w.Pool(CLOUD), w.Pool(EXTRA), w.Pool(TRAP), w.Pool(GUARD), w.Pool(ARROW), w.Pool(GDOOR);
    w.Pool(ENEMY), w.Pool(BOULD), w.Pool(BROOM), w.Pool(MUTANT), w.Pool(EYE), w.Pool(LIFT), w.Pool(STALAC);
    w.Pool(EXPL), w.Pool(LASER), w.Pool(ROCK), w.Pool(FIRE), w.Pool(BOMB), w.Pool(FLY), w.Pool(BOSS);
    w.Pool(BOSSPOW), w.Pool(STAR), w.Pool(TORCH), w.Pool(ROPE), w.Pool(GENER);
    for (const FreeSprite* single : {&swingBLADE, &CATAPULT, &cataBOWL, &CHAND, &freeCHOP}) {
        w.Put(single->active);
        if (single->active) w.Sprite(*single);
    }
    w.Training(helpSYST, trainMARK);
    w.Lasers(laserTIMER);
    w.Extra(levelEXTRA);
    w.Flags();
    w.CameraAndView();
    w.LevelCells();
    w.Put(randomSEED);
    w.Put(mainREPLAY.bitCount);
    return w.Hash();
}
