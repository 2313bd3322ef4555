// Open files ("forks": a file's data is its only fork here). A fork is named
// by a positive 16-bit number, never 0, which the engine stores as the open
// record's fork reference; a number that names no open fork gives fnOpnErr.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/types.h"

// Opens an existing regular file (links followed) without ever waiting on
// it: the open is non-blocking and the item's kind is checked on the open
// descriptor before anything is read, so a FIFO, device, socket or folder
// named where a file is expected is refused at once with paramErr. Gives the
// descriptor (blocking again, close-on-exec), or -1 with *result set.
// Every reader of outside data opens through this (tools/check-opens finds
// any other open); `result` may be nil when the reason does not matter.
// An item that is there but cannot be used (a FIFO, folder, device or
// socket, a symbolic-link loop, both paramErr; a file it may not read,
// permErr) is reported on standard error with its path and what is wrong,
// once in the run: its reader need say no more and goes on without it. A
// missing item (fnfErr, dirNFErr) is its reader's to judge and is not reported.
int PlatformOpenRegularFile(const std::string& path, bool writable, OSErr* result = nullptr);
// The item was refused and reported as above.
bool PlatformRefusalReported(const std::string& path);
// What is wrong with the refused item as it was last refused ("it is a
// folder, not a file"); empty when it was not refused.
std::string PlatformRefusalReason(const std::string& path);
// Reports on standard error, once in the run for each path, that the file
// cannot be used and why ("it is a folder, not a file"; a reader that finds
// the contents damaged says so in its own words): The file "<path>" cannot
// be used: <what>.
void PlatformReportUnusableFile(const std::string& path, const std::string& what);
// The same as a stream for reading ("rb"); nil with *result set.
FILE* PlatformOpenRegularStream(const std::string& path, OSErr* result = nullptr);
// The stream is open on a regular file: reading it to its end cannot wait.
bool PlatformStreamIsRegularFile(FILE* stream);

// Opens the file for reading, or for reading and writing. A locked file (see
// PlatformCheckLock) is not opened for writing: permErr. Only regular files
// are opened (PlatformOpenRegularFile): paramErr for anything else.
OSErr PlatformOpenFork(const std::string& path, bool writable, int16_t* fork);
OSErr PlatformCloseFork(int16_t fork);

OSErr PlatformGetForkSize(int16_t fork, int64_t* size);
OSErr PlatformSetForkSize(int16_t fork, int64_t size);

// Reads up to `count` bytes at `offset`; fewer at the end of the file, which
// is eofErr with *actual telling how many were read.
OSErr PlatformReadFork(int16_t fork, int64_t offset, void* buffer, int32_t count, int32_t* actual);
OSErr PlatformWriteFork(int16_t fork, int64_t offset, const void* data, int32_t count);

// Replaces the whole contents of a file safely: the bytes go to a temporary
// file beside it (".<name>.XXXXXX"), which is flushed and then renamed over
// the file, so that a failure at any point leaves the old contents whole;
// the folder is then flushed too, so that the new name survives a power
// loss. Temporary files of the same target left by a save that was killed
// before its rename are removed first. Links are followed: the file they
// lead to is replaced.
OSErr PlatformReplaceFileContents(const std::string& path, const void* data, size_t count);

// Test seam: the next replace fails, at the write (with half the bytes in
// the temporary file: ioErr) or at the rename (fBsyErr); the file stays as
// it was and the temporary file is removed, as for a real failure.
enum class PlatformReplaceFault { none, write, rename };
void PlatformFailNextReplace(PlatformReplaceFault fault);

// The same for an open fork: afterwards the fork refers to the new contents.
// wrPermErr when the fork was opened read-only.
OSErr PlatformReplaceForkContents(int16_t fork, const std::string& path, const void* data, size_t count);

// Reads a whole regular file of at most maxSize bytes. Anything else (a
// folder, a pipe, a device) is refused at once without waiting for a writer,
// as is a larger file: mapReadErr.
OSErr PlatformReadWholeFile(const std::string& path, size_t maxSize, std::vector<uint8_t>* out);
