// The numeric result codes the engine's file and system wrappers return.
// Stored files never hold them; callers compare against these names.
#pragma once

#include "platform/types.h"

enum : OSErr {
    noErr = 0,
    dirFulErr = -33,      // folder full
    dskFulErr = -34,      // disk full
    nsvErr = -35,         // no such volume
    ioErr = -36,          // input/output error
    bdNamErr = -37,       // bad file name
    fnOpnErr = -38,       // file not open
    eofErr = -39,         // end of file
    posErr = -40,         // position before the start of the file
    tmfoErr = -42,        // too many files open
    fnfErr = -43,         // file not found
    wPrErr = -44,         // volume write-protected
    fLckdErr = -45,       // file locked
    vLckdErr = -46,       // volume locked
    fBsyErr = -47,        // file busy (folder not empty)
    dupFNErr = -48,       // file already exists
    opWrErr = -49,        // file already open for writing
    paramErr = -50,       // bad parameter
    permErr = -54,        // permission denied
    wrPermErr = -61,      // the file is open read-only
    memFullErr = -108,    // out of memory
    dirNFErr = -120,      // folder not found
    resNotFound = -192,   // no resource of that type and ID or name
    resFNotFound = -193,  // the file has no resource fork, or no such resource file is open
    mapReadErr = -199,    // a resource map is damaged
    userCanceledErr = -128,
    diffVolErr = -1303,            // source and destination on different volumes
    errFSNoMoreItems = -1417,      // a folder iteration is exhausted
    errAEDescNotFound = -1701,     // an Apple event lacks the parameter asked for
    errAEEventNotHandled = -1708,  // no handler took the Apple event
    errAENoUserInteraction = -1713,
    errAEHandlerNotFound = -1717,  // no handler is installed for the event
};
