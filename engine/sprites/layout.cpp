#include "engine/sprites/layout.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/data/plist_tag.h"
#include "engine/files/failure_words.h"
#include "engine/files/file_class.h"
#include "engine/files/file_texts.h"
#include "engine/files/paths.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/text/string_numbers.h"
#include "engine/text/strings.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"

uint8_t layoutsInited = 0;
int16_t curMaster = 0;

namespace {

// Hot rectangles and hot points a frame may take from its file.
constexpr uint16_t kMaxHotItems = 127;

// The base of a frame name: the name cut before its first "[".
void CutBeforeBracket(ConstStringPtr name, StringPtr base) {
    CopyString(name, base);
    for (uint8_t i = 1; i <= base[0]; i++) {
        if (base[i] == '[') {
            base[0] = uint8_t(i - 1);
            return;
        }
    }
}

void SetText(StringPtr target, const char* text) {
    Str255 source;
    CToPStr(text, source);
    CopyString(source, target);
}

// "[" index "]" appended, as far as the name's 31 characters allow.
void AppendIndex(StringPtr name, int32_t index) {
    AddCharToString('[', name);
    AddNumToString(index, name);
    AddCharToString(']', name);
}

// A parsed property list, freed with all its children when it goes.
struct PlistTree {
    PlistTag root;
    ~PlistTree() { root.DeleteChildren(); }
};

// Reads the layout's file from the folder (none: the application's
// "Layouts" folder) under its own name, else with ".plist" appended. False
// when it cannot be read, with what is wrong in `damage` (nothing for a
// missing file).
bool ReadLayoutFile(const Layout& layout, const FSRef* folder, PlistTree* tree, std::string* damage) {
    const std::string folderPath = folder ? PathOfFSRef(folder) : GetResourcesPath() + PathStr() + "Layouts";
    std::string path = folderPath + PathStr() + FileSystemName(layout.name);
    OSErr opened = noErr;
    FILE* stream = PlatformOpenRegularStream(path, &opened);
    if (!stream && opened == fnfErr) stream = PlatformOpenRegularStream((path += ".plist"), &opened);
    if (!stream) {
        // An item that is no file was reported by its opener.
        if (opened != fnfErr && !PlatformRefusalReported(path))
            *damage = "it cannot be read: " + FailureDetail(path, opened);
        return false;
    }
    const bool parsed = tree->root.LoadFile(stream) == 0;
    std::fclose(stream);
    if (!parsed) *damage = "it is not a property list: " + path;
    return parsed;
}

// The rectangle's four sides are there, left of right and above bottom.
bool HasWholeRect(PlistTag* entry, const char* key) {
    PlistTag* sides = entry->FindDictionary(key, 0);
    Rect r{};
    return sides && sides->GetShort("Left", &r.left, 0) && sides->GetShort("Top", &r.top, 0) &&
           sides->GetShort("Right", &r.right, 0) && sides->GetShort("Bottom", &r.bottom, 0) && r.left <= r.right &&
           r.top <= r.bottom;
}

// What is wrong with the file's frames, told by the first entry at fault;
// empty when nothing is.
std::string DamageOfFrames(PlistTag* frames) {
    if (!frames) return "it holds no \"Frames\" dictionary";
    for (uint16_t e = 0; e < frames->NumChildren(); e++) {
        PlistTag* entry = frames->GetChild(e);
        Str31 name;
        entry->GetName(name);
        const std::string frame = "the frame \"" + TextOf(name) + "\" ";
        if (!HasWholeRect(entry, "Bounds")) return frame + "has no whole \"Bounds\" rectangle";
        int8_t size = 0;
        for (int k = 0; k < 3; k++)
            if (entry->GetChar(("Array Size " + std::to_string(k)).c_str(), &size, 0) && size < 0)
                return frame + "has an array size below 0";
    }
    return std::string();
}

void ReportDamagedLayout(const Layout& layout, const std::string& damage) {
    const std::string message = "The layout file \"" + TextOf(layout.name) + "\" is damaged, so its frames are not all filled:";
    AlertDialog(message.c_str(), damage.c_str(), "OK");
}

// The registered array whose name is the base of the file's first entry:
// it becomes the array the loader fills next. False, after the alert, when
// no registered array has that name.
bool BindFirstArray(ConstStringPtr entryName, Frame** cursor) {
    Str31 base;
    CutBeforeBracket(entryName, base);
    const int16_t registered = *APPL.curFrameCount;
    for (int16_t action = 0; action < registered; action++) {
        Frame* first = APPL.frameList[action];
        if (first && EqualStr(first->arrayName, base, true, true)) {
            curMaster = action;
            *cursor = first;
            return true;
        }
    }
    char baseText[32];
    PToCStr(base, baseText);
    const std::string message =
        std::string("LoadLayout() failed.  The starting frame could not be located in frameLIST: ") +
        baseText + ".";
    AlertDialog(message.c_str(), "", "OK");
    return false;
}

// The frames a registered array may take: its size as registered, at least
// one. A fresh frame (no array under the cursor) takes no further frames.
int32_t ArrayCapacity(const Frame* cursor) { return cursor ? std::max<int32_t>(cursor->ArraySize(), 1) : 1; }

void ReadFrameGeometry(PlistTag* entry, Frame* frame, PixMapHandle sheet) {
    entry->GetRect("Bounds", &frame->rect);
    for (int16_t n = 0; n < Frame::kAlignPointCount; n++) frame->SetAlignPoint(n, Point{});
    if (PlistTag* points = entry->FindDictionary("Align Points", 0)) {
        for (int16_t n = 0; n < Frame::kAlignPointCount; n++) {
            Point point{};
            if (points->GetPoint(std::to_string(n).c_str(), &point)) frame->SetAlignPoint(n, point);
        }
    }
    if (PlistTag* rects = entry->FindDictionary("Hot Rects", 0)) {
        const int16_t count = int16_t(std::min(rects->NumChildren(), kMaxHotItems));
        frame->InitHotRects(count);
        for (int16_t n = 0; n < count; n++) {
            Rect r{};
            if (rects->GetRect(std::to_string(n).c_str(), &r)) frame->SetHotRect(n, r);
        }
    }
    if (PlistTag* points = entry->FindDictionary("Hot Points", 0)) {
        const int16_t count = int16_t(std::min(points->NumChildren(), kMaxHotItems));
        frame->InitHotPoints(count);
        for (int16_t n = 0; n < count; n++) {
            Point p{};
            if (points->GetPoint(std::to_string(n).c_str(), &p)) frame->SetHotPoint(n, p);
        }
    }
    if (sheet) {
        frame->sheet = sheet;
        frame->mask = GetPixMapAlpha(sheet);
    }
}

// First pass: one frame for every "First In Array" entry and the further
// frames of its array, taken from the registry in order.
void MakeFrames(Layout* layout, PlistTag* frames) {
    const bool registrySetUp = APPL.frameList && APPL.curFrameCount;
    Frame* cursor = nullptr;
    bool bound = false;
    for (uint16_t e = 0; e < frames->NumChildren(); e++) {
        PlistTag* entry = frames->GetChild(e);
        Str31 entryName;
        entry->GetName(entryName);
        if (e == 0 && registrySetUp) bound = BindFirstArray(entryName, &cursor);

        uint8_t firstInArray = 0;
        entry->GetBoolean("First In Array", &firstInArray, 0);
        if (!firstInArray) continue;
        int8_t sizes[3] = {};
        for (int k = 0; k < 3; k++) entry->GetChar(("Array Size " + std::to_string(k)).c_str(), &sizes[k], 0);

        const int32_t capacity = ArrayCapacity(cursor);
        Frame* frame = layout->NewFrame(nullptr, entryName, &cursor);
        if (!frame) return;
        SetText(frame->suffix, "FRAME");
        // An array never claims more frames than the registry gave it.
        frame->arraySize = int8_t(std::min<int32_t>(sizes[0], capacity));
        frame->arraySize2 = sizes[1];
        frame->arraySize3 = sizes[2];
        if (sizes[0] != 0) layout->CreateFrameArray(frame, &cursor, capacity);
        if (bound) {
            curMaster++;
            cursor = curMaster < *APPL.curFrameCount ? APPL.frameList[curMaster] : nullptr;
        }
    }
}

// Second pass: the frames in the order made, each given the geometry of the
// entry of its name. An entry that does not name the current frame waits
// for the next frame; the frame keeps what it had.
void FillFrames(Layout* layout, PlistTag* frames, PixMapHandle sheet) {
    uint16_t e = 0;
    for (Frame* frame = layout->firstFrame; frame && e < frames->NumChildren(); frame = frame->nextFrame) {
        PlistTag* entry = frames->GetChild(e);
        Str31 key;
        entry->GetName(key);
        if (!EqualStr(frame->name, key, true, true)) continue;
        ReadFrameGeometry(entry, frame, sheet);
        e++;
    }
}

bool LoadNamedLayout(const char* layoutName, PixMapHandle sheet) {
    if (!layoutsInited) {
        ErrorDialog("Call InitLayouts() before LoadLayout().", "", 0, 1);
        return false;
    }
    Layout layout;
    SetText(layout.name, layoutName);
    return LoadLayout_PLIST(&layout, sheet, 0, nullptr);
}

}  // namespace

Layout::~Layout() {
    // The list was the loader's working list: no frame keeps a link into it.
    for (Frame* frame = firstFrame; frame;) {
        Frame* next = frame->nextFrame;
        frame->prevFrame = frame->nextFrame = nullptr;
        frame = next;
    }
    for (Frame* frame : freshFrames) {
        frame->~Frame();
        JX_DisposePtr(frame);
    }
}

Frame* Layout::NewFrame(const Rect* rect, ConstStringPtr frameName, Frame** cursor) {
    Frame* frame = nullptr;
    if (cursor && *cursor) {
        frame = *cursor;
        ++*cursor;
    } else {
        AlertDialog("BAD: creating new frame!", "", "OK");
        void* block = JX_NewPtr(sizeof(Frame));
        if (!block) {
            ErrorDialog("Sorry, a memory error has occured.", "Layout::NewFrame()", 0, 1);
            return nullptr;
        }
        frame = new (block) Frame();
        freshFrames.push_back(frame);
    }
    if (rect) frame->rect = *rect;
    CopyString(frameName, frame->name);

    frame->nextFrame = nullptr;
    if (frameCount != 0) {
        lastFrame->nextFrame = frame;
        frame->prevFrame = lastFrame;
    } else {
        firstFrame = frame;
        frame->prevFrame = nullptr;
    }
    frame->alignPoints.ManualInit(Frame::kAlignPointCount);
    frame->alignPoints.SetName("theFrame->alignPoint");
    for (int16_t n = 0; n < Frame::kAlignPointCount; n++) frame->SetAlignPoint(n, Point{-1, -1});
    lastFrame = frame;
    frameCount++;
    return frame;
}

void Layout::CreateFrameArray(Frame* first, Frame** cursor, int32_t capacity) {
    const int8_t d1 = first->arraySize, d2 = first->arraySize2, d3 = first->arraySize3;
    Str31 base;
    CutBeforeBracket(first->name, base);
    // Element (0, 0, 0) is the first frame itself.
    int32_t i = 0, j = 0, k = 0;
    if (d2 == 0) {
        i = 1;
    } else if (d3 == 0) {
        j = 1;
    } else {
        k = 1;
    }
    for (int32_t made = 1; i < d1 && made < capacity; made++) {
        Str31 frameName;
        CopyString(base, frameName);
        if (d1 != 0) AppendIndex(frameName, i);
        if (d2 != 0) AppendIndex(frameName, j);
        if (d3 != 0) AppendIndex(frameName, k);
        Frame* frame = NewFrame(&first->rect, frameName, cursor);
        if (!frame) return;
        frame->arraySize = d1;
        frame->arraySize2 = d2;
        frame->arraySize3 = d3;
        frame->index1 = int8_t(i);
        frame->index2 = int8_t(j);
        frame->index3 = int8_t(k);
        SetText(frame->suffix, "FRAME");
        frame->inArray = 1;

        if (j + 1 < d2 || k + 1 < d3) {
            if (k + 1 < d3) {
                k++;
            } else {
                j++;
                k = 0;
            }
        } else {
            i++;
            j = k = 0;
        }
    }
}

void InitLayouts(Frame** frameList, int16_t* frameCount) {
    if (layoutsInited) return;
    APPL.frameList = frameList;
    APPL.curFrameCount = frameCount;
    layoutsInited = 1;
}

bool LoadLayout_PLIST(Layout* layout, PixMapHandle sheet, uint8_t flag, const FSRef* folder) {
    if (!layout) return false;
    PlistTree tree;
    std::string damage;
    if (!ReadLayoutFile(*layout, folder, &tree, &damage)) {
        if (!damage.empty()) ReportDamagedLayout(*layout, damage);
        return false;
    }
    PlistTag* frames = tree.root.FindDictionary("Frames", 0);
    damage = DamageOfFrames(frames);
    if (!damage.empty()) ReportDamagedLayout(*layout, damage);
    if (!frames) return true;
    MakeFrames(layout, frames);
    FillFrames(layout, frames, sheet);
    return true;
}

int16_t LoadLayout(const char* layoutName, PixMapHandle sheet) {
    LoadNamedLayout(layoutName, sheet);
    return 0;
}

int16_t LoadLayout(const char* layoutName, const char* secondName, uint8_t flag) {
    return LoadNamedLayout(layoutName, nullptr) ? 0 : -1;
}
