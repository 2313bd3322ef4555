// A file held in memory, for the targets whose reader takes a path or a
// stream: each input's bytes are put into it, and every open of its path sees
// exactly those bytes, without touching the disk.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

class MemoryFile {
public:
    explicit MemoryFile(const char* name) : fd(memfd_create(name, 0)) {
        if (fd < 0) std::abort();
        path = "/proc/self/fd/" + std::to_string(fd);
    }
    ~MemoryFile() { close(fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // The file now holds these bytes and nothing else.
    void Fill(const uint8_t* data, size_t size) {
        if (ftruncate(fd, 0) != 0) std::abort();
        for (size_t done = 0; done < size;) {
            ssize_t wrote = pwrite(fd, data + done, size - done, off_t(done));
            if (wrote <= 0) std::abort();
            done += size_t(wrote);
        }
    }

    const char* Path() const { return path.c_str(); }
    // A stream of its own on the file (mode as for fopen: "w+b" empties it).
    FILE* Open(const char* mode) const {
        FILE* stream = std::fopen(Path(), mode);
        if (!stream) std::abort();
        return stream;
    }

private:
    int fd;
    std::string path;
};
