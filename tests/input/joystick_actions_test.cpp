// The action map, its order, and "Joystick Actions" and "Joystick Ordering".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/memory.h"
#include "engine/data/plist_tag.h"
#include "engine/input/joystick_action_prefs.h"
#include "engine/input/joystick_calibration_prefs.h"
#include "input/scripted_joysticks.h"

namespace {
using JoystickActions = ScriptedJoysticks;

// The actions 0..14, analog from 8 to 10, as a hero's bindings are loaded.
const int32_t kWanted[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1};
// Read beside kWanted, which lists each action at the index equal to its number; the last entry
// pairs with the closing -1.
const uint8_t kAnalog[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0};

// Copies the map in its own order, so comparing two results checks the order of the keys as well
// as the bindings.
std::vector<std::pair<int32_t, int32_t>> Bindings() { return {actionMap.begin(), actionMap.end()}; }

// Each call appends one element to the same array, so a test can build a list of bindings. The
// element is returned so that a tag can be taken out of it again.
PlistTag* AddBinding(PlistTag* prefs, const char* name, const char* device, int32_t element, int32_t action) {
    PlistTag* binding = prefs->NewArray("Joystick Actions")->NewElement();
    binding->SetString("Name", name);
    binding->SetString("Device Name", device);
    binding->SetNumber("Virtual Button", element);
    binding->SetNumber("Action", action);
    return binding;
}

// The fields not given here stay zero.
JoystickEvent Virtual(uint8_t type, uint8_t device, uint8_t element) {
    JoystickEvent e{};
    e.type = type;
    e.device = device;
    e.element = element;
    return e;
}

// A key holds the analog flag in its top bit, the device from bit 16 up and the element below.
// Analog, device 1, element 14 is 0x8001000E, which is negative as a signed number and so sorts
// before the digital keys.
TEST_F(JoystickActions, KeysPackAnalogDeviceAndElementAndAnalogOnesComeFirst) {
    EXPECT_EQ(ActionKey(1, 14, 1), int32_t(0x8001000E));
    EXPECT_LT(ActionKey(1, 14, 1), 0);
    EXPECT_EQ(ActionKey(0, 3, 0), 3);
    EXPECT_EQ(ActionKey(2, 0, 0), 0x20000);
    ASSERT_EQ(OpenJoystickAction(0, 3, 0, kActionJump), 1);
    ASSERT_EQ(OpenJoystickAction(2, 0, 0, kActionLeft), 1);
    ASSERT_EQ(OpenJoystickAction(1, 14, 1, kActionAimDown), 1);
    // The same key again: the action is replaced and the map does not grow.
    ASSERT_EQ(OpenJoystickAction(0, 3, 0, kActionShoot), 1) << "replacing";
    EXPECT_EQ(Bindings(), (std::vector<std::pair<int32_t, int32_t>>{
                              {ActionKey(1, 14, 1), kActionAimDown}, {3, kActionShoot}, {0x20000, kActionLeft}}));
    EXPECT_EQ(FindJoystickAction(0, 3, 0), kActionShoot);
    // The analog flag is part of the key, so the digital binding of element 3 is not found as
    // analog.
    EXPECT_EQ(FindJoystickAction(0, 3, 1), -1);
    CloseJoystickAction(0, 3, 0);
    // Closing a key that is no longer there does nothing.
    CloseJoystickAction(0, 3, 0);
    EXPECT_EQ(FindJoystickAction(0, 3, 0), -1);
}

// With 0 as second argument GetJoystickAction looks up the event it is given; with 1 it fetches
// events until one has an action.
TEST_F(JoystickActions, EventsFindTheirActionByKind) {
    OpenJoystickAction(0, 13, 1, kActionAimDown);
    OpenJoystickAction(0, 2, 0, kActionJump);
    // Press and release look for a digital key, the analog event for an analog one, so element 13
    // answers to just one of these two.
    JoystickEvent press = Virtual(JoyVirtualPress, 0, 13), analog = Virtual(JoyVirtualAnalog, 0, 13);
    EXPECT_EQ(GetJoystickAction(&press, 0), -1) << "bound only as analog";
    EXPECT_EQ(GetJoystickAction(&analog, 0), kActionAimDown);
    JoystickEvent release = Virtual(JoyVirtualRelease, 0, 2), raw = Virtual(kJoyButtonUp, 0, 2);
    EXPECT_EQ(GetJoystickAction(&release, 0), kActionJump);
    EXPECT_EQ(GetJoystickAction(&raw, 0), -1) << "the device's own events have none";

    Open("Pad", 4, 0, 0, 0);
    // Button 1 has no binding. Its press comes first and must be passed over to reach button 2,
    // which is bound to the jump.
    PlatformSetScriptedButton(0, 1, true);
    PlatformSetScriptedButton(0, 2, true);
    JoystickEvent event{};
    EXPECT_EQ(GetJoystickAction(&event, 1), kActionJump) << "waiting skips the events without one";
    EXPECT_EQ(event.type, JoyVirtualPress);
    EXPECT_EQ(GetJoystickAction(&event, 1), -1) << "and gives -1 when they run out";
}

TEST_F(JoystickActions, ClosingAnActionRemovesAllItsKeys) {
    OpenJoystickAction(0, 1, 0, kActionLeft);
    OpenJoystickAction(0, 12, 0, kActionLeft);
    OpenJoystickAction(0, 12, 1, kActionAimUp);
    // Two keys hold this action; the one that comes first in the map, element 1, is given.
    EXPECT_EQ(FindJoystickActionSource(kActionLeft), 1);
    CloseJoystickActions(kActionLeft);
    EXPECT_EQ(FindJoystickActionSource(kActionLeft), -1);
    EXPECT_EQ(FindJoystickActionSource(kActionAimUp), ActionKey(0, 12, 1));
    // Here -1 stands for every action and empties the map.
    CloseJoystickActions(-1);
    for (int32_t action = 0; action < kActionCount; action++) EXPECT_EQ(FindJoystickActionSource(action), -1);
}

// The argument of JX_FailAllocationAfter is how many allocations still succeed before one fails;
// -1 turns the failure off again and has to follow each use, or later allocations would fail too.
TEST_F(JoystickActions, AMapThatCannotGrowRefusesTheBinding) {
    JX_FailAllocationAfter(0);
    EXPECT_EQ(OpenJoystickAction(0, 1, 0, kActionLeft), 0);
    JX_FailAllocationAfter(-1);
    EXPECT_TRUE(actionMap.empty());

    Open("Pad", 4, 0, 0, 0);
    PlistRoot prefs;
    AddBinding(&prefs, "Pad", "Pad", 0, kActionLeft);
    AddBinding(&prefs, "Pad", "Pad", 1, kActionRight);
    // Set after the pad and the list are ready, so that the count falls on the loading: the first
    // binding is made and the second fails. A half-loaded map is not kept.
    JX_FailAllocationAfter(1);
    EXPECT_EQ(SetAllJoystickActions(&prefs, kWanted, kAnalog), 0);
    JX_FailAllocationAfter(-1);
    EXPECT_TRUE(actionMap.empty()) << "the bindings made so far are gone again";
}

TEST_F(JoystickActions, BindingsSaveAndLoadWithTheirKindFromTheWantedTable) {
    Open("Pad", 12, 2, 0, 1);
    OpenJoystickAction(0, 13, 1, kActionAimDown);
    OpenJoystickAction(0, 3, 0, kActionJump);
    OpenJoystickAction(0, 16, 0, kActionUp);
    PlistRoot prefs;
    ASSERT_EQ(GetAllJoystickActions(&prefs), 1);
    // Kept to compare with the map after it has been emptied and loaded again.
    const auto saved = Bindings();
    PlistTag* array = prefs.FindArray("Joystick Actions", 0);
    ASSERT_EQ(array->NumChildren(), 3);
    int32_t element = 0;
    array->GetChild(0)->GetNumber("Virtual Button", &element, 0);
    EXPECT_EQ(element, 13) << "in map order: the analog binding first";

    CloseJoystickActions(-1);
    ASSERT_EQ(SetAllJoystickActions(&prefs, kWanted, kAnalog), 1);
    EXPECT_EQ(Bindings(), saved);

    // The kind comes from the table, whatever was bound before.
    const uint8_t allDigital[16] = {};
    // Loading replaces the whole map, so the aim binding moves from the analog key to the digital
    // one and does not stand under both.
    ASSERT_EQ(SetAllJoystickActions(&prefs, kWanted, allDigital), 1);
    EXPECT_EQ(FindJoystickAction(0, 13, 0), kActionAimDown);
    // Unwanted actions are left out.
    const int32_t onlyJump[] = {kActionJump, -1};
    // The list of wanted actions ends at -1; the saved aim and up bindings are not in it and are
    // dropped.
    ASSERT_EQ(SetAllJoystickActions(&prefs, onlyJump, kAnalog), 1);
    EXPECT_EQ(Bindings(), (std::vector<std::pair<int32_t, int32_t>>{{3, kActionJump}}));
}

// Each element but the last has one fault. A bad element is passed over without ending the load,
// so the good one after them is still bound and the result is 1.
TEST_F(JoystickActions, IncompleteOrBadElementsAreLeftOut) {
    Open("Pad", 4, 0, 0, 0);
    PlistRoot prefs;
    AddBinding(&prefs, "Pad", "Pad", 0, kActionLeft)->DeleteTag("Name");
    AddBinding(&prefs, "Pad", "Pad", 1, kActionRight)->DeleteTag("Action");
    // The element has 16 bits in the key. 70000 is 65536 + 4464, so it would spill over and read
    // as element 4464 of device 1.
    AddBinding(&prefs, "Pad", "Pad", 70000, kActionUp);
    // Both names must match an open joystick: here the device name differs, in the next element
    // the name.
    AddBinding(&prefs, "Pad", "Stick", 2, kActionDown);
    AddBinding(&prefs, "Other", "Pad", 2, kActionDown);
    // Action 15 is a number like the others but does not stand in kWanted, which ends at 14.
    AddBinding(&prefs, "Pad", "Pad", 3, 15);
    AddBinding(&prefs, "Pad", "Pad", 2, kActionJump);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SetAllJoystickActions(&prefs, kWanted, kAnalog), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Bindings(), (std::vector<std::pair<int32_t, int32_t>>{{2, kActionJump}}));
    EXPECT_NE(errors.find("\"Virtual Button\" is \"70000\""), std::string::npos) << errors;
    PlistRoot none;
    // A list without the array fails, but the old bindings are already gone by then; a caller who
    // needs them must save them first.
    EXPECT_EQ(SetAllJoystickActions(&none, kWanted, kAnalog), 0);
    EXPECT_TRUE(actionMap.empty()) << "the map was emptied first";
}

// Bindings are matched by name and device name, which two equal joysticks share. The one opened
// later comes first in the list and gets the binding, under device 1.
TEST_F(JoystickActions, SavingDropsUnpluggedDevicesAndTwinsBindToTheFirstInTheList) {
    Open("Twin", 4, 0, 0, 0);
    JX_Joystick* second = Open("Twin", 4, 0, 0, 0);
    PlistRoot prefs;
    AddBinding(&prefs, "Twin", "Twin", 2, kActionJump);
    AddBinding(&prefs, "Gone", "Gone", 1, kActionLeft);
    ASSERT_EQ(SetAllJoystickActions(&prefs, kWanted, kAnalog), 1);
    EXPECT_EQ(Bindings(), (std::vector<std::pair<int32_t, int32_t>>{{ActionKey(1, 2, 0), kActionJump}}))
        << "the list's first Twin is device 1";
    EXPECT_EQ(FindJoystick(1), second);
    // The array is written anew from the map. "Gone" was never bound, as no such joystick is open,
    // so its element is lost here.
    ASSERT_EQ(GetAllJoystickActions(&prefs), 1);
    PlistTag* array = prefs.FindArray("Joystick Actions", 0);
    ASSERT_EQ(array->NumChildren(), 1);
    std::string name;
    array->GetChild(0)->GetString("Name", &name, 0);
    EXPECT_EQ(name, "Twin");
    EXPECT_EQ(GetAllJoystickActions(nullptr), 0);
}

TEST_F(JoystickActions, OneJoysticksBindingsAreReplacedAndRenamingRewritesItsElements) {
    JX_Joystick* pad = Open("Pad", 4, 0, 0, 0);
    JX_Joystick* stick = Open("Stick", 4, 0, 0, 0);
    // Bound to Stick, device 1, and not in the list loaded below: it must survive the loading of
    // Pad's bindings.
    OpenJoystickAction(1, 0, 0, kActionLeft);
    PlistRoot prefs;
    AddBinding(&prefs, "Pad", "Pad", 3, kActionJump);
    ASSERT_EQ(SetJoystickActions(pad, &prefs, kWanted, kAnalog), 1);
    EXPECT_EQ(Bindings(), (std::vector<std::pair<int32_t, int32_t>>{{3, kActionJump}, {ActionKey(1, 0, 0), kActionLeft}}));

    ASSERT_EQ(GetAllJoystickCalibrations(&prefs), 1);
    // Written in map order, so Pad's element comes before Stick's until the renaming.
    ASSERT_EQ(GetAllJoystickActions(&prefs), 1);
    EXPECT_EQ(RenameJoystick(pad, "Stick", &prefs, &prefs), 0) << "the name is taken";
    // The one list serves as both calibrations and actions. Pad's element is taken out and added
    // again at the end under the new name, which is why Stick comes first below.
    ASSERT_EQ(RenameJoystick(pad, "My Pad", &prefs, &prefs), 1);
    EXPECT_STREQ(pad->name, "My Pad");
    PlistTag* actions = prefs.FindArray("Joystick Actions", 0);
    std::vector<std::string> names;
    for (uint16_t i = 0; i < actions->NumChildren(); i++) {
        std::string name;
        actions->GetChild(i)->GetString("Name", &name, 0);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Stick", "My Pad"}));
    // Takes out Stick's element and leaves the one of "My Pad".
    EXPECT_EQ(DeleteJoystickActions(stick, &prefs), 1);
    EXPECT_EQ(prefs.FindArray("Joystick Actions", 0)->NumChildren(), 1);
}

TEST_F(JoystickActions, AnOrderingFitsOnlyTheSameDevicesInTheSameOrder) {
    JX_Joystick* pad = Open("Pad", 1, 0, 0, 0);
    Open("Stick", 1, 0, 0, 0);
    PlistRoot prefs;
    ASSERT_EQ(GetJoystickOrdering(&prefs), 1);
    EXPECT_EQ(CheckJoystickOrdering(&prefs), 1);
    // Only the name is changed. The check goes by device names, so the ordering still fits and
    // setting it renames the joystick.
    prefs.FindArray("Joystick Ordering", 0)->GetChild(0)->SetString("Name", "First");
    ASSERT_EQ(SetJoystickOrdering(&prefs), 1);
    EXPECT_STREQ(pad->name, "First");
    // The second device is a "Stick", so the ordering no longer fits and is refused as a whole.
    prefs.FindArray("Joystick Ordering", 0)->GetChild(1)->SetString("Device Name", "Pad");
    EXPECT_EQ(CheckJoystickOrdering(&prefs), 0);
    EXPECT_EQ(SetJoystickOrdering(&prefs), 0);
    // Removes the element that did not match. The one left fits its joystick, so it is the number
    // of elements that fails the check.
    prefs.FindArray("Joystick Ordering", 0)->GetChild(1)->Delete();
    EXPECT_EQ(CheckJoystickOrdering(&prefs), 0) << "one element short";
}
}  // namespace
