// The engine's interface file "JX Engine": the layouts of the engine's own
// windows. What the code looks up in each window is its commands and
// identities; positions and texts are this layout's own.
#include "engine/dialogs/nib_windows.h"
#include "platform/toolkit/controls.h"

namespace {

// Marks a control that has no command, or no signature, to be found by.
constexpr uint32_t kNone = 0;

// The container is the zero-based place of the enclosing control in the same window's list, or -1
// for none. Adding or removing an entry ahead of a container therefore means changing the
// container number of everything inside it.
ControlLayout C(int16_t kind, Rect rect, const char* title, uint32_t command, int16_t value = 0,
                int16_t minimum = 0, int16_t maximum = 1, int16_t container = -1) {
    return ControlLayout{kind, rect, title, command, kNone, 0, value, minimum, maximum, container};
}

// A control found by its identity rather than its command.
ControlLayout Id(int16_t kind, Rect rect, const char* title, uint32_t signature, int32_t number,
                 int16_t value = 0, int16_t container = -1) {
    // The number tells apart controls that share a signature. These controls carry no command, so
    // a search by command does not find them, and their range is fixed at 0 to 3.
    return ControlLayout{kind, rect, title, kNone, signature, number, value, 0, 3, container};
}

// Takes the place ButtonPosition_Dlog gives button 0: in a window of 330 x 214 it spans 240 to 310
// across and 174 to 194 down.
ControlLayout OK(int16_t w, int16_t h) {
    return C(kPushButtonKind, Rect{int16_t(h - 40), int16_t(w - 90), int16_t(h - 20), int16_t(w - 20)}, "OK",
             FourCC("ok  "));
}

// The place of button 1, 82 pixels left of OK, which leaves a gap of 12 between the two.
ControlLayout Cancel(int16_t w, int16_t h) {
    return C(kPushButtonKind, Rect{int16_t(h - 40), int16_t(w - 172), int16_t(h - 20), int16_t(w - 102)}, "Cancel",
             FourCC("not!"));
}

// The group box is entry 4 and holds the radio group, entry 5, which in turn holds the two radio
// buttons. Rectangles stay in window coordinates at every level of nesting. The radio group starts
// at 0 with neither button on, so the choice has to be set by the code that opens the window.
WindowLayout MainPrefs() {
    const int16_t w = 330, h = 214;
    return WindowLayout{"Main Prefs", "Preferences", w, h,
                        {
                            C(kBevelButtonKind, Rect{16, 20, 76, 76}, "Inputs", FourCC("inpu")),
                            C(kBevelButtonKind, Rect{16, 84, 76, 140}, "Rumble", FourCC("rumb")),
                            C(kBevelButtonKind, Rect{16, 148, 76, 204}, "Audio", FourCC("audi")),
                            C(kCheckBoxKind, Rect{90, 20, 106, 220}, "Full Screen", FourCC("full")),
                            C(kGroupBoxKind, Rect{114, 20, 162, 310}, "2D Graphics", kNone),
                            C(kRadioGroupKind, Rect{132, 30, 152, 300}, "", FourCC("graf"), 0, 0, 2, 4),
                            C(kRadioButtonKind, Rect{134, 30, 150, 150}, "Sharp", kNone, 0, 0, 1, 5),
                            C(kRadioButtonKind, Rect{134, 160, 150, 300}, "Smooth", kNone, 0, 0, 1, 5),
                            C(kPushButtonKind, Rect{int16_t(h - 40), 20, int16_t(h - 20), 90}, "Quit",
                              FourCC("quit")),
                            Cancel(w, h),
                            OK(w, h),
                        }};
}

// The tabs control and its three panes share the signature "tabs": number 0 is the control itself,
// and 1 to 3 are the panes, matching the control's values 1 to 3. The panes are entries 2 to 4, so
// container 2 means the General pane, 3 Voice and 4 Advanced. All panes cover the same rectangle
// and their contents reuse positions, so only one may be visible at a time. A new tab needs a
// title, a higher maximum and a pane, and a pane added after the others moves no existing
// container number.
WindowLayout OnlineSettings() {
    const int16_t w = 420, h = 300;
    const uint32_t tabs = FourCC("tabs");
    return WindowLayout{"Online Settings", "Online Settings", w, h,
                        {
                            C(kIconKind, Rect{20, 20, 52, 52}, "", FourCC("icon")),
                            ControlLayout{kTabsKind, Rect{20, 70, 246, 400}, "General|Voice|Advanced", tabs, tabs,
                                          0, 1, 1, 3, -1},
                            Id(kUserPaneKind, Rect{46, 71, 245, 399}, "", tabs, 1),
                            Id(kUserPaneKind, Rect{46, 71, 245, 399}, "", tabs, 2),
                            Id(kUserPaneKind, Rect{46, 71, 245, 399}, "", tabs, 3),
                            C(kStaticTextKind, Rect{60, 84, 76, 160}, "Port:", kNone, 0, 0, 0, 2),
                            C(kEditTextKind, Rect{60, 170, 76, 240}, "", FourCC("port"), 0, 0, 0, 2),
                            C(kCheckBoxKind, Rect{88, 84, 104, 300}, "Log in automatically", FourCC("logn"), 0, 0, 1, 2),
                            C(kCheckBoxKind, Rect{112, 84, 128, 300}, "Use UPnP", FourCC("upnp"), 0, 0, 1, 2),
                            C(kCheckBoxKind, Rect{136, 84, 152, 300}, "Use NAT-PMP", FourCC("npmp"), 0, 0, 1, 2),
                            C(kCheckBoxKind, Rect{60, 84, 76, 300}, "Camera", FourCC("camr"), 0, 0, 1, 3),
                            C(kCheckBoxKind, Rect{84, 84, 100, 300}, "Microphone", FourCC("micr"), 0, 0, 1, 3),
                            C(kPushButtonKind, Rect{108, 84, 128, 200}, "Settings", FourCC("stng"), 0, 0, 1, 3),
                            C(kCheckBoxKind, Rect{136, 84, 152, 300}, "Speak", FourCC("spek"), 0, 0, 1, 3),
                            C(kPopupButtonKind, Rect{160, 84, 180, 300}, "Voice", FourCC("voic"), 1, 1, 4, 3),
                            C(kStaticTextKind, Rect{60, 84, 76, 160}, "Volume", FourCC("cvol"), 0, 0, 0, 4),
                            C(kSliderKind, Rect{60, 170, 76, 380}, "", FourCC("volm"), 50, 0, 100, 4),
                            C(kStaticTextKind, Rect{88, 84, 104, 160}, "Rate", FourCC("crat"), 0, 0, 0, 4),
                            C(kSliderKind, Rect{88, 170, 104, 380}, "", FourCC("rate"), 50, 0, 100, 4),
                            C(kStaticTextKind, Rect{116, 84, 132, 160}, "Pitch", FourCC("cpch"), 0, 0, 0, 4),
                            C(kSliderKind, Rect{116, 170, 132, 380}, "", FourCC("ptch"), 50, 0, 100, 4),
                            Cancel(w, h),
                            OK(w, h),
                        }};
}

// Each slider runs from 0 to 100 and has an edit field beside it with a command of its own;
// nothing in the layout ties the two together, so code must keep them in step. The channel menu
// counts its items from 1, so its starting value 4 selects "8 (7.1)".
WindowLayout AudioSettings() {
    const int16_t w = 360, h = 230;
    return WindowLayout{"Audio Settings", "Audio Settings", w, h,
                        {
                            C(kIconKind, Rect{20, 20, 52, 52}, "", FourCC("icon")),
                            C(kCheckBoxKind, Rect{20, 75, 36, 300}, "Sound Effects", FourCC("schk")),
                            C(kSliderKind, Rect{44, 75, 60, 260}, "", FourCC("svol"), 0, 0, 100),
                            C(kEditTextKind, Rect{44, 276, 60, 320}, "", FourCC("sprc"), 0, 0, 0),
                            C(kCheckBoxKind, Rect{76, 75, 92, 300}, "Music", FourCC("mchk")),
                            C(kSliderKind, Rect{100, 75, 116, 260}, "", FourCC("mvol"), 0, 0, 100),
                            C(kEditTextKind, Rect{100, 276, 116, 320}, "", FourCC("mprc"), 0, 0, 0),
                            C(kStaticTextKind, Rect{134, 75, 150, 140}, "Channels:", kNone, 0, 0, 0),
                            C(kPopupButtonKind, Rect{132, 140, 152, 300}, "2 (Stereo)|4 (Quadraphonic)|6 (5.1)|8 (7.1)",
                              FourCC("chan"), 4, 1, 4),
                            Cancel(w, h),
                            OK(w, h),
                        }};
}

// The message carries "text" as its command here, whereas the one in "Scale Image" carries it as a
// signature, so the two need different lookups.
WindowLayout Password() {
    const int16_t w = 320, h = 130;
    return WindowLayout{"Password", "Password", w, h,
                        {
                            C(kStaticTextKind, Rect{16, 20, 48, 300}, "Please enter the password:", FourCC("text"),
                              0, 0, 0),
                            C(kPasswordTextKind, Rect{56, 23, 72, 297}, "", FourCC("pass"), 0, 0, 0),
                            Cancel(w, h),
                            OK(w, h),
                        }};
}

// OK is the only button, so this window offers no control with the cancel command.
WindowLayout PasswordWrong() {
    const int16_t w = 320, h = 96;
    return WindowLayout{"Password Wrong", "", w, h,
                        {
                            C(kStaticTextKind, Rect{16, 20, 52, 300}, "The password is not correct.",
                              FourCC("text"), 0, 0, 0),
                            OK(w, h),
                        }};
}

// There is no button here, so no click on a button can end this window; the code that shows it
// must also close it. The bar has 0 for its value and both limits, so its range must come from
// that code as well.
WindowLayout Progress() {
    const int16_t w = 360, h = 96;
    return WindowLayout{"Progress", "", w, h,
                        {
                            C(kIconKind, Rect{16, 20, 48, 52}, "", FourCC("icon")),
                            C(kStaticTextKind, Rect{16, 70, 48, 340}, "", FourCC("txt1"), 0, 0, 0),
                            C(kProgressBarKind, Rect{56, 70, 72, 340}, "", FourCC("prog"), 0, 0, 0),
                        }};
}

// ScaleDimensionsDialog finds the message and the radio group by signature with number 0, and
// reads the group's value as 1 fill, 2 stretch or 3 fit. That numbering is the order of the
// buttons below, so reordering them changes what a choice does. The group starts at 3 and the
// third button starts at 1; the two must agree.
WindowLayout ScaleImage() {
    const int16_t w = 360, h = 170;
    const uint32_t method = FourCC("mthd");
    return WindowLayout{"Scale Image", "", w, h,
                        {
                            Id(kStaticTextKind, Rect{16, 20, 48, 340}, "", FourCC("text"), 0),
                            ControlLayout{kRadioGroupKind, Rect{56, 20, 112, 340}, "", kNone, method, 0, 3, 0, 3, -1},
                            C(kRadioButtonKind, Rect{56, 20, 72, 340}, "Fill the picture", kNone, 0, 0, 1, 1),
                            C(kRadioButtonKind, Rect{74, 20, 90, 340}, "Stretch to the picture", kNone, 0, 0, 1, 1),
                            C(kRadioButtonKind, Rect{92, 20, 108, 340}, "Fit in the picture", kNone, 1, 0, 1, 1),
                            Cancel(w, h),
                            OK(w, h),
                        }};
}

}  // namespace

// The layouts are built on the first call and kept for the rest of the run, so later calls return
// the same object and references to it stay valid. Windows are looked up by the name in their
// layout, as "Scale Image" is by ScaleDimensionsDialog, so a name must change in both places.
const InterfaceFile& EngineInterfaceFile() {
    static const InterfaceFile file{
        "JX Engine",
        {MainPrefs(), OnlineSettings(), AudioSettings(), Password(), PasswordWrong(), Progress(), ScaleImage()},
    };
    return file;
}
