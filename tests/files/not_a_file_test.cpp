// Every reader of outside data refuses an item that is not a regular file
// in place of its file: a FIFO (which would hold a plain open until a
// writer comes), a folder and a symbolic-link loop. The reader fails at
// once; a reader that waited would be ended by the watchdog's alarm.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/app/replay.h"
#include "engine/gl/freetype_text.h"
#include "engine/gl/gl_shaders.h"
#include "engine/sound/compressed_sound.h"
#include "engine/sprites/layout.h"
#include "engine/text/strings.h"
#include "engine/video/video_stream.h"
#include "game/core/program_events.h"
#include "support/scratch_folder.h"

namespace {
struct Reader {
    const char* kind;
    const char* fileName;                               // the name the reader looks for
    std::function<bool(const std::string& path)> read;  // true when it took the item as its file
};

const Reader kReaders[] = {
    {"animation layout", "Hero",
     [](const std::string& path) {
         Layout layout;
         CToPStr("Hero", layout.name);
         const FSRef folder{path.substr(0, path.rfind('/'))};
         return LoadLayout_PLIST(&layout, nullptr, 0, &folder);
     }},
    {"music or sound", "Theme.ogg", [](const std::string& path) { return CompressedSound().Load(path.c_str()); }},
    {"font", "Geneva.ttf",
     [](const std::string& path) {
         FT_Face face = LoadFont(path.c_str());
         if (face) FT_Done_Face(face);
         return face != nullptr;
     }},
    {"film", "Logo.ogv", [](const std::string& path) { return VideoStream().Load(path.c_str()) == 0; }},
    {"shader", "Blur.frag",
     [](const std::string& path) {
         bool ok = false;
         ReadFile(path.c_str(), &ok);
         return ok;
     }},
    {"replay named on the command line", "Game.ru3replay",
     [](const std::string& path) {
         const FSRef file{path};
         AE_OpenFile(&file);
         const bool opened = mainREPLAY.file != nullptr;
         if (opened) std::fclose(mainREPLAY.file);
         mainREPLAY.file = nullptr;
         return opened;
     }},
};

struct Impostor {
    const char* kind;
    std::function<bool(const std::string& path)> make;
};

const Impostor kImpostors[] = {
    {"FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }},
    {"folder", [](const std::string& path) { return mkdir(path.c_str(), 0700) == 0; }},
    {"symbolic-link loop",
     [](const std::string& path) {
         const std::string name = path.substr(path.rfind('/') + 1);
         return symlink((name + " again").c_str(), path.c_str()) == 0 &&
                symlink(name.c_str(), (path + " again").c_str()) == 0;
     }},
};

TEST(ReadersOfOutsideData, RefuseAtOnceWhatIsNotARegularFile) {
    ASSERT_FALSE(ProcessScratchFolder().empty());
    alarm(60);  // a reader held by a FIFO ends the test here
    int made = 0;
    for (const Reader& reader : kReaders) {
        for (const Impostor& impostor : kImpostors) {
            SCOPED_TRACE(std::string(impostor.kind) + " in place of a " + reader.kind);
            const std::string folder = ScratchPath("not-a-file-" + std::to_string(made++));
            ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
            const std::string path = folder + "/" + reader.fileName;
            ASSERT_TRUE(impostor.make(path));
            EXPECT_FALSE(reader.read(path));
        }
    }
    alarm(0);
}
}  // namespace
