/*
 * Builds resource forks in memory, alters chosen bytes and checks what the parser keeps or
 * refuses, then does the same through files in a temporary directory. ParseResourceFork turns
 * bytes into entries, ExtractAppleDoubleFork takes such bytes out of an AppleDouble container, and
 * the Platform functions find either form on disk. Opened files form a chain with one current
 * file, which lasts between calls, so the chain test closes what it opens. Result codes separate
 * bytes that cannot be read as a map (mapReadErr) from a fork that is not there (resFNotFound).
 */
#include "platform/toolkit/resource_map.h"
#include "platform/apple_double.h"

#include <gtest/gtest.h>

#include "platform/big_endian.h"
#include "platform/toolkit/resource_files.h"
#include "platform/result_codes.h"
#include "platform/toolkit/resource_fork_writer.h"
#include "support/temporary_home.h"

namespace {
// The "tabl" resource stands between the "data" ones on purpose: in the parsed map the entries
// come grouped by type, so it moves to the end. The sample also covers a missing name, data with
// zero bytes in it and data of length 0.
const std::vector<ResourceToWrite> kSample = {
    {FourCC("data"), 128, "Hero Prefs", "prefs text"},
    {FourCC("tabl"), 200, std::nullopt, std::string("\x00\x01\x00\x02", 4)},
    {FourCC("data"), 129, "Hero Data", "data text"},
    {FourCC("data"), 130, std::nullopt, ""},
};

// The length comes from the entry because the data has no terminator and may hold zero bytes, as
// the "tabl" sample does.
std::string DataOf(const ResourceFork& fork, const ResourceMapEntry& entry) {
    return std::string(reinterpret_cast<const char*>(fork.DataOf(entry)), entry.dataSize);
}
}  // namespace

TEST(ResourceMap, ReadsTypesInOrderWithIDsNamesAndData) {
    ResourceFork fork;
    ASSERT_EQ(ParseResourceFork(BuildResourceFork(kSample), &fork), noErr);
    ASSERT_EQ(fork.entries.size(), 4u);
    struct Expected {
        OSType type;
        int16_t id;
        bool hasName;
        const char* name;
        std::string data;
    };
    const Expected expected[] = {
        {FourCC("data"), 128, true, "Hero Prefs", "prefs text"},
        {FourCC("data"), 129, true, "Hero Data", "data text"},
        {FourCC("data"), 130, false, "", ""},
        {FourCC("tabl"), 200, false, "", std::string("\x00\x01\x00\x02", 4)},
    };
    // The expected order is 128, 129, 130, then 200: types in order of first appearance, and
    // within a type the order in which the resources were given.
    for (size_t i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const ResourceMapEntry& entry = fork.entries[i];
        EXPECT_EQ(entry.type, expected[i].type);
        EXPECT_EQ(entry.id, expected[i].id);
        EXPECT_EQ(entry.hasName, expected[i].hasName);
        EXPECT_EQ(entry.name, expected[i].name);
        EXPECT_EQ(DataOf(fork, entry), expected[i].data);
    }
}

TEST(ResourceMap, AnEmptyMapHoldsNoResources) {
    ResourceFork fork;
    ASSERT_EQ(ParseResourceFork(BuildResourceFork({}), &fork), noErr);
    EXPECT_TRUE(fork.entries.empty());
}

// Each damage is refused as a whole; the sanitizer build shows that nothing
// outside the bytes is read on the way.
TEST(ResourceMap, DamagedForksAreRefused) {
    const std::vector<uint8_t> good = BuildResourceFork(kSample);
    // The offsets below follow the layout of the fork. The word at 4 gives the start of the map,
    // and the type list stands 28 bytes into it. That list is a 2-byte count followed by 8 bytes
    // for each type, so with the sample's two types the first reference starts 2 + 2 * 8 = 18
    // bytes after the list does. Adding a third type to kSample would move it and make the
    // reference damages hit other bytes.
    const uint32_t mapStart = ReadBigEndian32(good.data() + 4);
    const uint32_t typeList = mapStart + 28;
    const uint32_t firstReference = typeList + 2 + 2 * 8;
    struct Damage {
        const char* what;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    const Damage damages[] = {
        {"data past the end", 8, {0x7F, 0xFF, 0xFF, 0xFF}},
        {"map past the end", 12, {0x00, 0x01, 0x00, 0x00}},
        {"map offset past the end", 4, {0xFF, 0xFF, 0xFF, 0xF0}},
        {"map too short for its header", 12, {0, 0, 0, 10}},
        {"type list outside the map", mapStart + 24, {0xFF, 0xF0}},
        {"more types than the map holds", typeList, {0x7F, 0xFF}},
        {"reference list outside the map", typeList + 2 + 6, {0xFF, 0x00}},
        {"more references than the map holds", typeList + 2 + 4, {0x40, 0x00}},
        {"name outside the map", firstReference + 2, {0x7F, 0x00}},
        {"length outside the data", firstReference + 5, {0xFF, 0xFF, 0xF0}},
        {"name list near the end, long name", mapStart + 26, {0xFF, 0xF0}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each case starts from a fresh copy, so a refusal can only come from the one damage named
        // in the trace. The bytes are overwritten in place and the size stays the same.
        std::vector<uint8_t> bytes = good;
        std::copy(damage.bytes.begin(), damage.bytes.end(), bytes.begin() + long(damage.offset));
        ResourceFork fork;
        EXPECT_EQ(ParseResourceFork(bytes, &fork), mapReadErr);
        // A refused fork leaves no entries behind, not even those that could be read before the
        // damage was met.
        EXPECT_TRUE(fork.entries.empty());
    }
    // A resource's length that runs past the data.
    std::vector<uint8_t> bytes = good;
    // The first word of the fork is the offset of its data area, and that area begins with the
    // 4-byte length of the first resource. The new length of 0x100000, about a million bytes, is
    // far more than the sample holds.
    WriteBigEndian32(bytes.data() + ReadBigEndian32(good.data()), 0x100000);
    ResourceFork fork;
    EXPECT_EQ(ParseResourceFork(bytes, &fork), mapReadErr);
    // Every truncation of the fork.
    for (size_t size = 0; size < good.size(); size += 7) {
        SCOPED_TRACE(size);
        // The cut lengths are 0, 7, 14 and so on below the full size, so an empty fork is refused
        // as well.
        EXPECT_EQ(ParseResourceFork(std::vector<uint8_t>(good.begin(), good.begin() + long(size)), &fork),
                  mapReadErr);
    }
}

TEST(ResourceMap, ReferenceListsThatRepeatTheSameBytesAreRefused) {
    // One hundred types whose lists all point at the same hundred
    // references: each list fits the map, but together they would make ten
    // thousand entries of a map that holds a hundred.
    std::vector<ResourceToWrite> resources;
    // Adding t to the four-character code changes its last byte only: 'a' is 97, and 97 + 99 = 196
    // still fits in a byte. This gives one hundred distinct types with one resource each.
    for (int t = 0; t < 100; t++) resources.push_back({FourCC("aaaa") + uint32_t(t), 128, std::nullopt, "x"});
    std::vector<uint8_t> bytes = BuildResourceFork(resources);
    const uint32_t typeList = ReadBigEndian32(bytes.data() + 4) + 28;
    for (int t = 0; t < 100; t++) {
        uint8_t* item = bytes.data() + typeList + 2 + 8 * t;
        // Counts are stored less one, so 99 claims one hundred references. The offset written
        // after it is that of the first type's list; the first pass writes that value back
        // unchanged, so later passes still read the right one.
        WriteBigEndian16(item + 4, 99);
        WriteBigEndian16(item + 6, ReadBigEndian16(bytes.data() + typeList + 2 + 6));
    }
    ResourceFork fork;
    EXPECT_EQ(ParseResourceFork(bytes, &fork), mapReadErr);
}

TEST(ResourceMap, AppleDoubleEntries) {
    const std::vector<uint8_t> fork = BuildResourceFork(kSample);
    std::vector<uint8_t> out;
    EXPECT_EQ(ExtractAppleDoubleFork(BuildAppleDouble(fork), &out), noErr);
    EXPECT_EQ(out, fork);
    EXPECT_EQ(ExtractAppleDoubleFork(BuildAppleDouble({}), &out), resFNotFound);
    std::vector<uint8_t> file = BuildAppleDouble(fork);
    // The entry count stands at byte 24 and the first entry at 26: its kind there, its offset at
    // 30 and its length at 34. Changing the kind leaves a well-formed file without a resource
    // fork, hence resFNotFound. The later changes, a length one byte too long and a count of 1000,
    // make the file itself unreadable, hence mapReadErr.
    WriteBigEndian32(file.data() + 26, 9);  // only Finder information
    EXPECT_EQ(ExtractAppleDoubleFork(file, &out), resFNotFound);
    file = BuildAppleDouble(fork);
    WriteBigEndian32(file.data() + 34, uint32_t(fork.size() + 1));
    EXPECT_EQ(ExtractAppleDoubleFork(file, &out), mapReadErr);
    file = BuildAppleDouble(fork);
    WriteBigEndian16(file.data() + 24, 1000);
    EXPECT_EQ(ExtractAppleDoubleFork(file, &out), mapReadErr);
    EXPECT_EQ(ExtractAppleDoubleFork(std::vector<uint8_t>(fork.begin(), fork.begin() + 30), &out),
              mapReadErr);
}

class ResourceForkFiles : public TemporaryHome {};

TEST_F(ResourceForkFiles, AForkIsReadFromItsCompanion) {
    // A fork can lie in an AppleDouble file named with "._" before the file's name, or as plain
    // fork bytes in a file with ".rsrc" after it. The file itself holds only its data fork here.
    WriteFile(root + "/double", "data fork");
    WriteBytes(root + "/._double", BuildAppleDouble(BuildResourceFork({{FourCC("data"), 1, "a", "x"}})));
    WriteFile(root + "/beside", "data fork");
    WriteBytes(root + "/beside.rsrc", BuildResourceFork({{FourCC("data"), 2, "b", "y"}}));
    WriteFile(root + "/plain", "data fork");
    WriteFile(root + "/damaged", "");
    WriteFile(root + "/._damaged", "not an AppleDouble file at all");

    ResourceFork fork;
    ASSERT_EQ(PlatformReadResourceFork(root + "/double", &fork), noErr);
    EXPECT_EQ(fork.entries.at(0).id, 1);
    ASSERT_EQ(PlatformReadResourceFork(root + "/beside", &fork), noErr);
    EXPECT_EQ(fork.entries.at(0).id, 2);
    // No companion at all means there is no fork, while a companion that cannot be parsed is an
    // error of its own, so callers can tell the two apart.
    EXPECT_EQ(PlatformReadResourceFork(root + "/plain", &fork), resFNotFound);
    EXPECT_EQ(PlatformReadResourceFork(root + "/damaged", &fork), mapReadErr);
    // PlatformReadResourceFile reads the very path it is given and looks for no companion. So
    // "plain" is parsed as a map and refused, and a missing path gives fnfErr where the fork
    // reader would give resFNotFound.
    EXPECT_EQ(PlatformReadResourceFile(root + "/beside.rsrc", &fork), noErr);
    EXPECT_EQ(PlatformReadResourceFile(root + "/plain", &fork), mapReadErr);
    EXPECT_EQ(PlatformReadResourceFile(root + "/missing", &fork), fnfErr);
}

TEST_F(ResourceForkFiles, TheChainSearchesTheCurrentFileThenOlderOnes) {
    WriteBytes(root + "/app.rsrc", BuildResourceFork({{FourCC("data"), 128, "shared", "app"},
                                                      {FourCC("data"), 129, "only app", "app 129"}}));
    WriteFile(root + "/hero", "");
    WriteBytes(root + "/hero.rsrc", BuildResourceFork({{FourCC("data"), 128, "shared", "hero"}}));

    int16_t app = 0, hero = 0;
    ASSERT_EQ(PlatformOpenResourceFile(root + "/app.rsrc", &app), noErr);
    ASSERT_EQ(PlatformOpenResourceFork(root + "/hero", &hero), noErr);
    EXPECT_NE(app, hero);
    EXPECT_EQ(PlatformCurrentResourceFile(), hero);
    EXPECT_TRUE(PlatformResourceFileAttributes(hero) & kMapReadOnly);

    PlatformResource found{};
    // The flag says whether the older files are searched after the current one. Without it, 128 is
    // found in hero, but "only app" is not found until the flag is set.
    ASSERT_EQ(PlatformGetResource(FourCC("data"), 128, false, &found), noErr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(found.data), found.entry->dataSize), "hero");
    EXPECT_EQ(found.homeFile, hero);
    EXPECT_EQ(PlatformGetNamedResource(FourCC("data"), "only app", false, &found), resNotFound);
    EXPECT_EQ(PlatformResourceError(), resNotFound);
    ASSERT_EQ(PlatformGetNamedResource(FourCC("data"), "only app", true, &found), noErr);
    EXPECT_EQ(found.homeFile, app);
    EXPECT_EQ(PlatformCountResources(FourCC("data"), false), 1);
    // Resources with the same type and ID are not merged: one in hero and two in app make 3.
    // Indexes start at 1 and run through the current file first, so index 3 is the second resource
    // of app, with ID 129.
    EXPECT_EQ(PlatformCountResources(FourCC("data"), true), 3);
    ASSERT_EQ(PlatformGetIndexedResource(FourCC("data"), 3, true, &found), noErr);
    EXPECT_EQ(found.entry->id, 129);
    EXPECT_EQ(PlatformGetIndexedResource(FourCC("data"), 4, true, &found), resNotFound);

    // The older file made current no longer sees the newer one.
    ASSERT_EQ(PlatformUseResourceFile(app), noErr);
    ASSERT_EQ(PlatformGetResource(FourCC("data"), 128, true, &found), noErr);
    EXPECT_EQ(found.homeFile, app);
    // An unknown file number fails and leaves the current file as it was.
    EXPECT_EQ(PlatformUseResourceFile(777), resFNotFound);
    EXPECT_EQ(PlatformCurrentResourceFile(), app);

    // Opening a file already open hands out its number again.
    int16_t again = 0;
    ASSERT_EQ(PlatformOpenResourceFork(root + "/hero", &again), noErr);
    EXPECT_EQ(again, hero);

    // Closing the current file makes the one opened before it current.
    ASSERT_EQ(PlatformCloseResourceFile(hero), noErr);
    // Opens are not counted: hero was opened twice, yet one close ends it, and a second close
    // finds no such file.
    EXPECT_EQ(PlatformCurrentResourceFile(), app);
    EXPECT_EQ(PlatformCloseResourceFile(hero), resFNotFound);
    ASSERT_EQ(PlatformCloseResourceFile(app), noErr);
    EXPECT_EQ(PlatformCurrentResourceFile(), 0);
    EXPECT_EQ(PlatformGetResource(FourCC("data"), 128, true, &found), resNotFound);

    int16_t refNum = 0;
    // A failed open sets the number to -1, which differs from the 0 that stands for no current
    // file.
    EXPECT_EQ(PlatformOpenResourceFork(root + "/missing", &refNum), resFNotFound);
    EXPECT_EQ(refNum, -1);
    EXPECT_EQ(PlatformCurrentResourceFile(), 0);
}

// A FIFO (or any item but a regular file) where a resource fork or resource
// file is expected is refused at once: the reader neither waits for a writer
// to open it nor reads it.
TEST_F(ResourceForkFiles, AFifoIsRefusedWithoutWaiting) {
    WriteFile(root + "/piped", "data fork");
    // Nothing opens the other end of these pipes, so a reader that waited for a writer would hang
    // this test instead of failing an expectation.
    ASSERT_EQ(mkfifo((root + "/._piped").c_str(), 0600), 0);
    WriteFile(root + "/beside", "data fork");
    ASSERT_EQ(mkfifo((root + "/beside.rsrc").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((root + "/pipe.rsrc").c_str(), 0600), 0);

    ResourceFork fork;
    EXPECT_EQ(PlatformReadResourceFork(root + "/piped", &fork), mapReadErr);
    EXPECT_EQ(PlatformReadResourceFork(root + "/beside", &fork), mapReadErr);
    EXPECT_EQ(PlatformReadResourceFile(root + "/pipe.rsrc", &fork), mapReadErr);
    // This device never reaches an end, so a reader that took its bytes until the end would not
    // return.
    EXPECT_EQ(PlatformReadResourceFile("/dev/zero", &fork), mapReadErr);
    EXPECT_TRUE(fork.entries.empty());
    int16_t file = 0;
    EXPECT_NE(PlatformOpenResourceFile(root + "/pipe.rsrc", &file), noErr);
    // The 1 is a marker: it is still there afterwards, which shows that a failed read leaves the
    // type untouched.
    OSType type = 1, creator = 1;
    EXPECT_EQ(PlatformReadFinderTypeAndCreator(root + "/piped", &type, &creator), mapReadErr);
    EXPECT_EQ(type, 1u);
}

// The classic type and creator of a file come from the Finder info of its
// AppleDouble companion; only the header, the entry list and the 8 bytes
// are read, and a damaged companion is refused without a read outside it.
TEST_F(ResourceForkFiles, TheFinderInfoOfTheCompanionGivesTypeAndCreator) {
    WriteFile(root + "/Old Hero", "");
    WriteBytes(root + "/._Old Hero",
               BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!"),
                                              BuildResourceFork({{FourCC("data"), 128, "Hero Prefs", "p"}})));
    OSType type = 0, creator = 0;
    ASSERT_EQ(PlatformReadFinderTypeAndCreator(root + "/Old Hero", &type, &creator), noErr);
    EXPECT_EQ(type, FourCC("HERO"));
    EXPECT_EQ(creator, FourCC("RU3!"));
    ResourceFork fork;  // the fork after the Finder info is still found
    ASSERT_EQ(PlatformReadResourceFork(root + "/Old Hero", &fork), noErr);
    EXPECT_EQ(fork.entries.at(0).name, "Hero Prefs");

    WriteFile(root + "/plain", "");
    // Without a companion the result is fnfErr. A companion that has a fork but no Finder info
    // gives resFNotFound.
    EXPECT_EQ(PlatformReadFinderTypeAndCreator(root + "/plain", &type, &creator), fnfErr);
    WriteFile(root + "/forkonly", "");
    WriteBytes(root + "/._forkonly", BuildAppleDouble(BuildResourceFork({{FourCC("data"), 1, "a", "x"}})));
    EXPECT_EQ(PlatformReadFinderTypeAndCreator(root + "/forkonly", &type, &creator), resFNotFound);

    std::vector<uint8_t> good = BuildAppleDoubleWithFinderInfo(FourCC("HERO"), FourCC("RU3!"));
    // Writes the bytes as the companion of "damaged", reads them back and returns the result. On
    // the way it checks that the type keeps its marker value, which holds for every failure below.
    auto damaged = [&](std::vector<uint8_t> bytes) {
        WriteBytes(root + "/._damaged", bytes);
        OSType t = 1, c = 1;
        OSErr result = PlatformReadFinderTypeAndCreator(root + "/damaged", &t, &c);
        EXPECT_EQ(t, 1u);
        return result;
    };
    WriteFile(root + "/damaged", "");
    std::vector<uint8_t> bytes = good;
    bytes[1] = 0xFF;  // not AppleDouble
    EXPECT_EQ(damaged(bytes), mapReadErr);
    bytes = good;
    WriteBigEndian16(bytes.data() + 24, 9000);  // more entries than the file holds
    EXPECT_EQ(damaged(bytes), mapReadErr);
    bytes = good;
    WriteBigEndian32(bytes.data() + 30, 0xFFFFFFF0u);  // the entry lies outside the file
    EXPECT_EQ(damaged(bytes), mapReadErr);
    bytes = good;
    // A length of 4 is less than the 8 bytes needed, but the entry still lies inside the file, so
    // this counts as missing information and not as damage.
    WriteBigEndian32(bytes.data() + 34, 4);  // too short for type and creator
    EXPECT_EQ(damaged(bytes), resFNotFound);
    // Twenty bytes end before the entry count at byte 24.
    EXPECT_EQ(damaged(std::vector<uint8_t>(good.begin(), good.begin() + 20)), mapReadErr);  // cut short
}
