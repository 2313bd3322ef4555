/*
 * Brings the engine's global state up once, takes it down again, and supplies the program's
 * allocation operators. Startup installs the shutdown paths for fatal errors and termination
 * signals before the rest, then fills colours, folders, fonts, gray tables and events from
 * settings that must already be in APPL. Quits, signals and fatal errors all go through Shutdown,
 * whose argument decides whether it ends the process or returns. The allocation operators share
 * two zero-filling helpers whose blocks are released with free.
 */
#include "engine/app/startup.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/app/random.h"
#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/app/program_utilities.h"
#include "platform/events.h"
#include "platform/system.h"
#include "platform/termination.h"
#include "platform/toolkit/font_registry.h"

uint8_t didStartup;
uint8_t shuttingDown;
GDHandle mainDEVICE;
uint8_t cursorVIS = 1;
uint8_t animON;
uint8_t inputMouseON;
int16_t genevaFONT, chicagoFONT, monacoFONT;
uint8_t grayINDEX[16];
uint16_t grayRGBINDEX[16];
RGBColor whiteRGB, grayRGB, redRGB, greenRGB, blueRGB, blackRGB;
std::string appFolderURL, resourcesFoldURL, fontsFoldURL, soundsFoldURL, musicFoldURL, layoutsFoldURL;

namespace {

void FillGrayTables() {
    for (int i = 0; i < 16; i++) {
        // The first eight entries are 0, 32 and so on up to 224, the last eight 31, 63 and so on
        // up to 255.
        grayINDEX[i] = uint8_t((i - (i > 7 ? 8 : 0)) * 32 + (i > 7 ? 31 : 0));
        if (APPL.buildDepth == 8) {
            grayRGBINDEX[i] = grayINDEX[i];
        } else if (APPL.buildDepth == 16) {
            // Entry 0 has brightness 0xFFFF, whose top 5 bits are 31, and 31 * 0x421 is 0x7FFF;
            // entry 15 gives 0. 0x421 has bits 0, 5 and 10 set, so the product repeats the 5-bit
            // level in three fields. At a build depth other than 8 or 16 the pixel table is left
            // as it was.
            uint16_t brightness = uint16_t(0xFFFF - i * 0x1111);
            grayRGBINDEX[i] = uint16_t((brightness >> 11) * 0x421);  // the level in red, green and blue
        }
    }
}

void ShowMenuBarIfHidden() {
    const EventDispatchSeams& seams = eventDispatchSeams;
    // Without a way to ask whether the bar is visible it is shown anyway; without a way to show it
    // nothing happens.
    if (seams.showMenuBar && !(seams.menuBarVisible && seams.menuBarVisible())) seams.showMenuBar();
}

// A request for 0 bytes asks for 1, because calloc may answer null for size 0 and the callers
// would take that for running out of memory.
void* ZeroFilled(std::size_t size) { return std::calloc(1, size ? size : 1); }

void* ZeroFilledAligned(std::size_t size, std::align_val_t alignment) {
    std::size_t align = std::size_t(alignment);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at
    // alignment 16 become 32, and 0 bytes become one full 16. The block comes uncleared, hence the
    // memset.
    std::size_t rounded = (size + align - 1) / align * align;
    void* block = std::aligned_alloc(align, rounded ? rounded : align);
    if (block) std::memset(block, 0, rounded ? rounded : align);
    return block;
}

void EndOnTerminationSignal() {
    // Saving comes first, since Shutdown(0) ends the process.
    APPL.SaveBeforeExit();
    Shutdown(0);
}

[[noreturn]] void OutOfMemory() {
    ErrorDialog("Out of memory.", "operator new", 0, 1);
    // Only reached when a fatal error was already shutting down.
    throw std::bad_alloc();
}
}  // namespace

void InitGlobals() {
    whiteRGB = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    grayRGB = RGBColor{0x8000, 0x8000, 0x8000};
    redRGB = RGBColor{0xFFFF, 0, 0};
    greenRGB = RGBColor{0, 0xFFFF, 0};
    blueRGB = RGBColor{0, 0, 0xFFFF};
    blackRGB = RGBColor{0, 0, 0};
}

void Startup() {
    // Shutdown does not clear didStartup, so the engine cannot be started a second time in the
    // same process.
    if (didStartup) return;
    // From here on a fatal error takes the application down in order before
    // the process ends.
    SetFatalShutdownProc([] { Shutdown(1); });
    PlatformSetTerminationResponder(EndOnTerminationSignal);
    InitGlobals();
    mainDEVICE = GetMainDevice();
    cursorVIS = 1;
    animON = 1;
    inputMouseON = 1;
    CheckMainDate();
    SeedRandom();
    if (APPL.bundleApp) ActivateBundleResources();
    genevaFONT = GetFontNum("Geneva");
    chicagoFONT = GetFontNum("Chicago");
    monacoFONT = GetFontNum("Monaco");
    FillGrayTables();
    PlatformStartEvents();
    // Drops clicks and keys that were queued before the game is ready for them.
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    // Set last, so it stays 0 for as long as start-up is still under way.
    didStartup = 1;
}

// An empty path from either lookup counts as failure and is fatal. The four subfolder paths are
// merely joined together; whether those folders exist is not checked here.
void ActivateBundleResources() {
    appFolderURL = GetBundlePath();
    if (appFolderURL.empty()) {
        ErrorDialog("CFBundleGetMainBundle() failed.", "ActivateBundleResources()", 0, 1);
        return;
    }
    resourcesFoldURL = GetResourcesPath();
    if (resourcesFoldURL.empty()) {
        ErrorDialog("CFBundleCopyResourcesDirectoryURL() failed.", "ActivateBundleResources()", 0, 1);
        return;
    }
    resourcesFOLD = FileClassOfPath(resourcesFoldURL);
    SwitchToFolder(resourcesFoldURL);
    fontsFoldURL = resourcesFoldURL + "/Fonts";
    soundsFoldURL = resourcesFoldURL + "/Sounds";
    musicFoldURL = resourcesFoldURL + "/Music";
    layoutsFoldURL = resourcesFoldURL + "/Layouts";
    // The text renderer loads the application's fonts by file: there is no
    // font activation for the process to do.
}

// Empties the path strings alone; resourcesFOLD and the current folder stay as
// ActivateBundleResources set them.
void DeactivateBundleResources() {
    for (std::string* path :
         {&appFolderURL, &resourcesFoldURL, &fontsFoldURL, &soundsFoldURL, &musicFoldURL, &layoutsFoldURL})
        path->clear();
}

void Shutdown(uint8_t returnToCaller) {
    // Set before the game's hook runs, so code called from there on can tell that the application
    // is going down.
    shuttingDown = 1;
    APPL.Shutdown();
    ShowMenuBarIfHidden();
    if (APPL.bundleApp) DeactivateBundleResources();
    PlatformSetArrowCursor();
    // The show call is made just when the game had hidden the cursor, and cursorVIS is brought
    // back in step with it.
    if (!cursorVIS) {
        PlatformShowCursor(true);
        cursorVIS = 1;
    }
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    if (returnToCaller) return;
    EndProcess(EXIT_SUCCESS);
}

// A failed allocation goes straight to the fatal error; a handler installed with
// std::set_new_handler is not called.
void* operator new(std::size_t size) {
    void* block = ZeroFilled(size);
    if (!block) OutOfMemory();
    return block;
}

void* operator new[](std::size_t size) {
    void* block = ZeroFilled(size);
    if (!block) OutOfMemory();
    return block;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return ZeroFilled(size); }

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return ZeroFilled(size); }

void* operator new(std::size_t size, std::align_val_t alignment) {
    void* block = ZeroFilledAligned(size, alignment);
    if (!block) OutOfMemory();
    return block;
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    void* block = ZeroFilledAligned(size, alignment);
    if (!block) OutOfMemory();
    return block;
}

// One free serves all the forms because both calloc and aligned_alloc blocks may be released with
// it. Size and alignment are not needed. An operator new changed to another allocator would need
// its matching deletes changed too.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
