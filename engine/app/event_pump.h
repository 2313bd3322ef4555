// The event pump: once per frame GetEvent takes the platform's waiting
// events without blocking, counts every key and mouse-button transition in
// the key tables (key_state.h), adds mouse movement to the mouse delta and
// leaves the frame's event in an event record, which the predicates below
// test. The mouse wheel goes to the game window's handlers instead.
#pragma once

#include <cstdint>

#include "platform/events.h"

// The current event, filled by GetEvent; the record the predicates test
// when given none (initially theEVENT).
extern EventRecord theEVENT;
extern EventRecord* gEventREC;

// The virtual key code that types a character and the character a key code
// types, on the keyboard's layout; built before main runs.
extern uint8_t charToKey[256];
extern uint8_t keyToChar[256];

// Takes the waiting events (the mask is not used; callers pass -1) into the
// record (nil: theEVENT). Keyboard events and mouse movement are taken
// until the queue is empty, so every key transition reaches the tables in
// the frame it happened; a mouse click or release, or a suspend or resume,
// ends the frame's taking so that it is the frame's event. Runs the timers
// that are due and releases keys whose release was lost. Returns 1 when an
// event was taken and the record's kind is not null.
uint8_t GetEvent(uint16_t mask, EventRecord* record);

// Whether an event of the mask's kinds (event-record kinds) is waiting,
// without taking it: the record (when given) receives it, or a null event.
// Even with an empty mask, what the system has pending is collected.
uint8_t EventAvail(uint16_t mask, EventRecord* record);

void InitKeyCodesChars();

// Saving and restoring gEventREC (a stack of 128). Overflow and underflow
// are fatal.
void SetEventRecord(EventRecord* record);
void PushEventRecord();
void PopEventRecord();

// Predicates on an event record (nil: gEventREC). A modifier argument asks:
// -1 any modifiers, 0 none at all, a modifier key number 128 + n exactly
// modifier bit n and no other.
int16_t EventKey(const EventRecord* record = nullptr, uint16_t* modifiers = nullptr);
uint8_t KeyEvent(int16_t key, int16_t modifier = -1, const EventRecord* record = nullptr);
uint8_t KeyUpEvent(int16_t key, int16_t modifier = -1, const EventRecord* record = nullptr);
uint8_t AutoKeyEvent(int16_t key);
// The record's modifiers are exactly those asked (-1 is never true).
uint8_t ModifierEvent(int16_t modifier, const EventRecord* record = nullptr);
uint8_t ButtonEvent(int16_t modifier = -1);
uint8_t MouseUpEvent();
// A mouse-down; its point in the window's coordinates and its time.
uint8_t ClickEvent(int16_t* h = nullptr, int16_t* v = nullptr, uint32_t* time = nullptr);
// A menu choice is being handled; the menu and item.
uint8_t MenuEvent(int16_t* menu = nullptr, int16_t* item = nullptr);
uint8_t ResumeEvent();
uint8_t SuspendEvent();
// No event, no menu choice, resume, suspend or update.
uint8_t NullEvent();

// Drops the waiting events of the mask (kinds as event-record kinds) and
// makes the record, when given, a null event. The stop mask is not used.
void JXFlushEvents(uint16_t mask, uint16_t stopMask, EventRecord* record);

// Posts a key-down and a key-up of the key that types the character.
void PostKeyboardEvent(uint8_t character);
