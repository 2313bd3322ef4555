// Calibrations written to and read from "Joystick Calibrations".
#include <gtest/gtest.h>

#include <string>

#include "engine/data/plist_tag.h"
#include "engine/input/axis_calibration.h"
#include "engine/input/joystick_calibration_prefs.h"
#include "input/scripted_joysticks.h"

namespace {
using CalibrationPrefs = ScriptedJoysticks;

std::string StringOf(PlistTag* dict, const char* key) {
    std::string text;
    dict->GetString(key, &text, 0);
    return text;
}

// One stored element: a joystick's names and one axis's five values.
PlistTag* AddElement(PlistTag* prefs, const char* name, const char* device, int16_t min, int16_t low, int16_t base,
                     int16_t high, int16_t max) {
    // NewArray gives back the array that an earlier call made, so repeated calls add elements to
    // one array.
    PlistTag* element = prefs->NewArray("Joystick Calibrations")->NewElement();
    element->SetString("Name", name);
    element->SetString("Device Name", device);
    PlistTag* axis = element->NewArray("Calibrations")->NewElement();
    axis->SetNumber("Min Value", min);
    axis->SetNumber("Dead Zone Low", low);
    axis->SetNumber("Base Value", base);
    axis->SetNumber("Dead Zone High", high);
    axis->SetNumber("Max Value", max);
    return element;
}

// Three stored values differ from a fresh joystick's: axis 0's dead zone, axis 1's maximum and
// axis 1's base, which comes from its rest position of 1000 when it is opened.
TEST_F(CalibrationPrefs, SavedCalibrationsLoadBackIntoFreshDefaults) {
    JX_Joystick* pad = Open("Pad", 2, 2, 0, 0, {0, 1000});
    SetAxisCalibrationDeadZone(FindAxisCalibration(pad, 0), -9000, 9000);
    FindAxisCalibration(pad, 1)->maxValue = 20000;
    PlistRoot prefs;
    ASSERT_EQ(GetAllJoystickCalibrations(&prefs), 1);

    PlistTag* element = prefs.FindArray("Joystick Calibrations", 0)->GetChild(0);
    EXPECT_EQ(StringOf(element, "Name"), "Pad");
    EXPECT_EQ(StringOf(element, "Device Name"), "Pad");
    PlistTag* axis1 = element->FindArray("Calibrations", 0)->GetChild(1);
    int32_t base = 0;
    axis1->GetNumber("Base Value", &base, 0);
    EXPECT_EQ(base, 1000);

    // Forget closes the joystick, so the old pointer is dead and pad is assigned again. No rest
    // positions are given this time, so the base of 1000 below has to come from the stored
    // element.
    Forget();
    pad = Open("Pad", 2, 2, 0, 0);
    EXPECT_EQ(SetAllJoystickCalibrations(&prefs, nullptr, nullptr), 1);
    EXPECT_EQ(FindAxisCalibration(pad, 0)->deadZoneLow, -9000);
    EXPECT_EQ(FindAxisCalibration(pad, 0)->deadZoneHigh, 9000);
    EXPECT_EQ(FindAxisCalibration(pad, 1)->baseValue, 1000);
    EXPECT_EQ(FindAxisCalibration(pad, 1)->maxValue, 20000);
}

// Each value is judged on its own: one that cannot be used leaves the axis's default in place,
// while the good "Dead Zone High" of 100 beside it is still taken, and the call still returns 1.
TEST_F(CalibrationPrefs, BadValuesAreRefusedAndMissingOnesLeftAsTheyWere) {
    JX_Joystick* pad = Open("Pad", 0, 1, 0, 0);
    PlistRoot prefs;
    PlistTag* element = AddElement(&prefs, "Pad", "Pad", -20000, -100, 0, 100, 20000);
    PlistTag* axis = element->FindArray("Calibrations", 0)->GetChild(0);
    axis->SetNumber("Min Value", 70000);           // beyond 16 bits
    axis->NewTag(kPlistInteger, "Dead Zone Low", "12abc");  // not a number
    axis->DeleteTag("Max Value");
    testing::internal::CaptureStderr();
    EXPECT_EQ(SetAllJoystickCalibrations(&prefs, nullptr, nullptr), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    const AxisCalibration* c = FindAxisCalibration(pad, 0);
    // These are the defaults of a full-range axis, with a dead zone of a tenth of the travel:
    // 32768 / 10 gives 3276.
    EXPECT_EQ(c->minValue, -32768);
    EXPECT_EQ(c->deadZoneLow, -3276);
    EXPECT_EQ(c->deadZoneHigh, 100);
    EXPECT_EQ(c->maxValue, 32767);
    EXPECT_NE(errors.find("\"Min Value\" is \"70000\""), std::string::npos) << errors;
    EXPECT_NE(errors.find("\"Dead Zone Low\" is \"12abc\""), std::string::npos) << errors;
}

TEST_F(CalibrationPrefs, AnElementForAnUnpluggedDeviceStaysInMemoryAndGoesAtTheNextSave) {
    JX_Joystick* pad = Open("Pad", 0, 1, 0, 0);
    PlistRoot prefs;
    AddElement(&prefs, "Stick", "Stick", -100, -10, 0, 10, 100);
    AddElement(&prefs, "Pad", "Pad", -200, -20, 0, 20, 200);
    EXPECT_EQ(SetAllJoystickCalibrations(&prefs, nullptr, nullptr), 1);
    EXPECT_EQ(FindAxisCalibration(pad, 0)->maxValue, 200);
    EXPECT_EQ(prefs.FindArray("Joystick Calibrations", 0)->NumChildren(), 2);
    // The save rebuilds the array from the open joysticks, here just the Pad, so the Stick's
    // element is gone from the tree. The array is looked up again afterwards because the save may
    // have replaced it.
    EXPECT_EQ(GetAllJoystickCalibrations(&prefs), 1);
    PlistTag* array = prefs.FindArray("Joystick Calibrations", 0);
    ASSERT_EQ(array->NumChildren(), 1);
    EXPECT_EQ(StringOf(array->GetChild(0), "Name"), "Pad");
}

TEST_F(CalibrationPrefs, ElementsOfAnotherDeviceOrWithoutNamesAreNotApplied) {
    JX_Joystick* pad = Open("Pad", 0, 1, 0, 0);
    PlistRoot element;
    element.SetString("Name", "Pad");
    element.SetString("Device Name", "Other");
    // The device name has to match before anything is taken from the element. A differing stored
    // name is no obstacle, since it becomes the joystick's name.
    EXPECT_EQ(SetJoystickCalibration(pad, &element), 0);
    element.SetString("Device Name", "Pad");
    element.SetString("Name", "Renamed");
    EXPECT_EQ(SetJoystickCalibration(pad, &element), 0) << "no Calibrations array";
    EXPECT_STREQ(pad->name, "Renamed") << "the name is taken first";
    PlistRoot empty;
    EXPECT_EQ(SetAllJoystickCalibrations(&empty, nullptr, nullptr), 0) << "no array";
    EXPECT_EQ(GetAllJoystickCalibrations(nullptr), 1);
}

// One element fits both joysticks equally well, so neither gets its values: the maximum stays
// 32767 instead of becoming 100.
TEST_F(CalibrationPrefs, TwoIdenticalDevicesKeepTheirDefaults) {
    JX_Joystick* first = Open("Twin", 0, 1, 0, 0);
    JX_Joystick* second = Open("Twin", 0, 1, 0, 0);
    PlistRoot prefs;
    AddElement(&prefs, "Twin", "Twin", -100, -10, 0, 10, 100);
    EXPECT_EQ(SetAllJoystickCalibrations(&prefs, nullptr, nullptr), 1);
    for (JX_Joystick* j : {first, second}) {
        EXPECT_EQ(FindAxisCalibration(j, 0)->maxValue, 32767);
        EXPECT_STREQ(j->name, "Twin");
    }

    // With lists of its own the caller gets the unresolved group.
    PlistTag* entries[kMaxCalibrationCandidates + 1];
    // One slot more than the largest number of candidates leaves room for the null that ends each
    // list.
    JX_Joystick* joysticks[kMaxCalibrationCandidates + 1];
    // A caller that passes lists is handed the group unresolved and gets 0; with null lists, as
    // above, the call deals with the group itself and returns 1.
    EXPECT_EQ(SetAllJoystickCalibrations(&prefs, entries, joysticks), 0);
    EXPECT_EQ(joysticks[0], first) << "in device-index order";
    EXPECT_EQ(joysticks[1], second);
    EXPECT_EQ(joysticks[2], nullptr);
    EXPECT_EQ(StringOf(entries[0], "Name"), "Twin");
    EXPECT_EQ(entries[1], nullptr);
}

TEST_F(CalibrationPrefs, AResolutionRoundNamesTheFirstJoystickOfAGroup) {
    JX_Joystick* first = Open("Twin", 0, 1, 0, 0);
    JX_Joystick* second = Open("Twin", 0, 1, 0, 0);
    // Only the joystick's name changes. The device name stays "Twin", so both elements remain
    // candidates for both joysticks and the names have to decide.
    SetJoystickName(first, "Left Twin");
    SetJoystickName(second, "Right Twin");
    PlistRoot prefs;
    AddElement(&prefs, "Right Twin", "Twin", -200, -20, 0, 20, 200);
    AddElement(&prefs, "Spare Twin", "Twin", -300, -30, 0, 30, 300);
    // "Right Twin" matches the second joystick; "Spare Twin" matches none,
    // so the first joystick is renamed to it and takes its values.
    EXPECT_EQ(SetAllJoystickCalibrations(&prefs, nullptr, nullptr), 1);
    // The maxima 200 and 300 tell which element reached which joystick. Both joysticks were
    // served, so the 1 returned above is not a count of them.
    EXPECT_EQ(FindAxisCalibration(second, 0)->maxValue, 200);
    EXPECT_STREQ(first->name, "Spare Twin");
    EXPECT_EQ(FindAxisCalibration(first, 0)->maxValue, 300);
}

TEST_F(CalibrationPrefs, DeletingAndFindingByName) {
    JX_Joystick* pad = Open("Pad", 0, 1, 0, 0);
    PlistRoot prefs;
    AddElement(&prefs, "Pad", "Pad", -100, -10, 0, 10, 100);
    AddElement(&prefs, "Stick", "Stick", -100, -10, 0, 10, 100);
    AddElement(&prefs, "Pad", "Other", -100, -10, 0, 10, 100);
    EXPECT_EQ(ContainsJoystickCalibration(pad, &prefs), 1);
    // Names alone decide: the "Pad" element of the device "Other" goes too, which leaves only
    // "Stick" of the three. The 1 says that something was deleted, not how many.
    EXPECT_EQ(DeleteJoystickCalibration(pad, &prefs), 1);
    EXPECT_EQ(ContainsJoystickCalibration(pad, &prefs), 0);
    EXPECT_EQ(prefs.FindArray("Joystick Calibrations", 0)->NumChildren(), 1);
    PlistRoot empty;
    EXPECT_EQ(DeleteJoystickCalibration(pad, &empty), 0);
}
}  // namespace
