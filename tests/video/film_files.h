// The sample films and what the tests read from them: a film of the
// sample data by name, a copy of a film's bytes changed or cut short, and
// the frame number that each sample frame shows in its band of cells.
#pragma once

#include <ogg/ogg.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/build_folder.h"

// Appended in steps: GCC 12 warns falsely on a chain of + here.
inline std::string DataPath(const char* folder, const char* name) {
    std::string path = BuildFolder();
    path.append(folder).append(name);
    return path;
}
inline std::string SampleFilm(const char* name) { return DataPath("/RU3 Audio.ru3data/Music/", name); }
inline std::string FixtureFilm(const char* name) { return DataPath("/Fixtures/", name); }

inline std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file of the bytes in the temporary folder, removed with the object.
class TemporaryFilm {
public:
    explicit TemporaryFilm(const std::vector<uint8_t>& bytes) {
        char name[] = "/tmp/dtv-film-XXXXXX";
        const int descriptor = mkstemp(name);
        path = name;
        if (descriptor >= 0) {
            if (!bytes.empty() && write(descriptor, bytes.data(), bytes.size()) != ssize_t(bytes.size())) path.clear();
            close(descriptor);
        }
    }
    ~TemporaryFilm() { unlink(path.c_str()); }
    std::string path;
};

// The film's pages with page `index` changed by `change` (its checksum set
// right again, so that the reader takes it).
inline std::vector<uint8_t> WithPageChanged(const std::vector<uint8_t>& film, int index,
                                            const std::function<void(ogg_page*)>& change) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, long(film.size()));
    std::copy(film.begin(), film.end(), buffer);
    ogg_sync_wrote(&sync, long(film.size()));
    std::vector<uint8_t> out;
    ogg_page page;
    for (int n = 0; ogg_sync_pageout(&sync, &page) > 0; n++) {
        if (n == index) {
            change(&page);
            ogg_page_checksum_set(&page);
        }
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
    ogg_sync_clear(&sync);
    return out;
}

// The band of cells in the sample frames: cell b (b = 0 to 7, 40 pixels
// wide in a 320-pixel film) is white when bit b of the frame number is set,
// on rows 8 to 23.
constexpr int kBandCells = 8;
constexpr int kBandRow = 16;
inline int BandCellCentre(int cell, int filmWidth) { return filmWidth / kBandCells * cell + filmWidth / 16; }
