// A small frame registry of four arrays for the layout and alignment tests,
// and a builder of layout files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/data/plist_tag.h"
#include "engine/sprites/frame.h"
#include "engine/sprites/layout.h"
#include "engine/text/strings.h"

// Actions 0 to 3: "oneFRAME" (1 frame), "threeFRAME" (3), "gridFRAME" (2
// rows of 3) and "pairFRAME" (2).
inline Frame oneFRAME[1], threeFRAME[3], gridFRAME[2][3], pairFRAME[2];
inline Frame* testFrameLIST[4];
inline int16_t testCurFrame;

// Registers the four arrays again, names and sizes as new (the frames keep
// their geometry), and hands the registry to the layout loader.
inline void SetUpTestRegistry() {
    struct Entry {
        const char* name;
        Frame* first;
        int16_t count;
    };
    const Entry entries[] = {{"oneFRAME", oneFRAME, 1},
                             {"threeFRAME", threeFRAME, 3},
                             {"gridFRAME", &gridFRAME[0][0], 6},
                             {"pairFRAME", pairFRAME, 2}};
    testCurFrame = 0;
    for (const Entry& entry : entries) {
        Str255 name;
        CToPStr(entry.name, name);
        entry.first->SetArrayName(name);
        entry.first->SetArraySize(entry.count);
        testFrameLIST[testCurFrame++] = entry.first;
    }
    InitLayouts(testFrameLIST, &testCurFrame);
}

// A layout file under construction: entries are added in file order.
class LayoutFile {
public:
    LayoutFile() { frames = root.NewDictionary("Frames"); }
    ~LayoutFile() { root.DeleteChildren(); }

    // An entry; the first of an array gets "First In Array" and its sizes.
    PlistTag* Entry(const char* name, Rect bounds) {
        PlistTag* entry = frames->NewDictionary(name);
        SetRect(entry, "Bounds", bounds);
        return entry;
    }
    PlistTag* FirstEntry(const char* name, Rect bounds, int8_t size0, int8_t size1 = 0) {
        PlistTag* entry = Entry(name, bounds);
        entry->SetBoolean("First In Array", 1);
        entry->SetChar("Array Size 0", size0);
        if (size1) entry->SetChar("Array Size 1", size1);
        return entry;
    }
    static void SetRect(PlistTag* parent, const char* key, Rect r) {
        PlistTag* dict = parent->NewDictionary(key);
        dict->SetShort("Left", r.left);
        dict->SetShort("Top", r.top);
        dict->SetShort("Right", r.right);
        dict->SetShort("Bottom", r.bottom);
    }

    void Save(const std::string& path) const {
        FILE* stream = std::fopen(path.c_str(), "wb");
        ASSERT_NE(stream, nullptr) << path;
        root.SaveFile(stream);
        std::fclose(stream);
    }

    PlistTag root;
    PlistTag* frames;
};

inline std::string FrameName(const Frame& frame) {
    return std::string(reinterpret_cast<const char*>(frame.name + 1), frame.name[0]);
}
