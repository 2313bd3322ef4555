/*
 * Checks a hash table that chains caller-owned records in buckets, using a hash and a compare
 * procedure supplied by the caller. The last number given to the constructor decides whether equal
 * records are refused (0) or stored together (1). BucketIndex repeats the table's own bucket
 * formula, which lets the tests predict where a record lands and in what order First and Next
 * visit it.
 */
#include "engine/core/hash_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/memory.h"

namespace {
// Key decides hash and equality; serial only tells records with equal keys apart.
struct Record : AtomicLink {
    uint32_t key;
    int serial;
};

uint32_t KeyHash(const Record* record, void*) { return record->key; }
Boolean SameKey(const Record* candidate, const Record* probe, void*) { return candidate->key == probe->key; }

// Must stay in step with the table's formula. Key 5 with 7 buckets gives 83886295 + 10000019 =
// 93886314, and the remainder by 7 is bucket 4.
uint32_t BucketIndex(uint32_t h, uint32_t buckets) { return (h * 0x100002Bu + 10000019u) % buckets; }

using Table = HashTableTemplate<Record>;
}  // namespace

TEST(HashTable, SizesArePrime) {
    // A size is raised to the next prime: 258 becomes 263 and 100 becomes 101. Size 0 gives one
    // bucket, and 1 stays 1 although it is not prime.
    const std::pair<int32_t, uint32_t> sizes[] = {{1, 1}, {2, 2}, {257, 257}, {258, 263}, {100, 101}, {0, 1}};
    for (const auto& [size, buckets] : sizes) {
        Table table(KeyHash, nullptr, SameKey, nullptr, size, 0);
        EXPECT_EQ(table.Length(), buckets) << size;
    }
    // A Pascal string: the leading byte 0x0a is the length, 10.
    const unsigned char name[] = "\x0apixmapLIST";
    Table named(KeyHash, nullptr, SameKey, nullptr, 5, 0, name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(named.name + 1), named.name[0]), "pixmapLIST");
    Table unnamed(KeyHash, nullptr, SameKey, nullptr, 5, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(unnamed.name + 1), unnamed.name[0]),
              "(unnamed HashTableTemplate)");
}

TEST(HashTable, DuplicatesRefusedOrStoredNewestFirst) {
    Record first{{}, 7, 1}, second{{}, 7, 2};
    Table unique(KeyHash, nullptr, SameKey, nullptr, 11, 0);
    EXPECT_TRUE(unique.Add(&first));
    EXPECT_FALSE(unique.Add(&second));
    EXPECT_EQ(unique.count, 1u);
    EXPECT_EQ(unique.Length(), 11u);

    Record third{{}, 7, 3};
    Table many(KeyHash, nullptr, SameKey, nullptr, 11, 1);
    EXPECT_TRUE(many.Add(&first));
    EXPECT_TRUE(many.Add(&second));
    // The probe third is never stored. It matches both records by key, and the newer one is found
    // first.
    EXPECT_EQ(many.Find(&third), &second);
    EXPECT_TRUE(many.Contains(&third));
    EXPECT_FALSE(many.Remove(&third));  // equal, but not the stored record
    EXPECT_TRUE(many.Remove(&second));
    EXPECT_EQ(many.Find(&third), &first);
    EXPECT_FALSE(many.Remove(&second));
    EXPECT_EQ(many.count, 1u);
}

TEST(HashTable, IterationRunsByBucketNewestFirst) {
    Table table(KeyHash, nullptr, SameKey, nullptr, 7, 1);
    std::vector<Record> records(30);
    for (uint32_t i = 0; i < records.size(); i++) {
        records[i].key = i * 13 + 5;
        records[i].serial = int(i);
        ASSERT_TRUE(table.Add(&records[i]));
    }
    std::set<const Record*> seen;
    uint32_t lastBucket = 0;
    // The largest value lets any serial pass as the first of its bucket; it is set again whenever
    // the bucket changes.
    int lastSerialInBucket = INT32_MAX;
    for (Record* record = table.First(); record; record = table.Next(record)) {
        // Insert reports false for a record already in the set, so a record visited twice fails
        // here.
        EXPECT_TRUE(seen.insert(record).second);
        const uint32_t bucket = BucketIndex(record->key, 7);
        ASSERT_GE(bucket, lastBucket);
        if (bucket != lastBucket) lastSerialInBucket = INT32_MAX;
        EXPECT_LT(record->serial, lastSerialInBucket);  // newest first
        lastBucket = bucket;
        lastSerialInBucket = record->serial;
    }
    EXPECT_EQ(seen.size(), records.size());
}

TEST(HashTable, InitializeEmptiesButKeepsTheCompareProcedure) {
    Record a{{}, 1, 0}, probe{{}, 1, 9};
    Table table(KeyHash, nullptr, SameKey, nullptr, 5, 0);
    table.Add(&a);
    EXPECT_TRUE(table.Initialize(20));
    // 20 is raised to the prime 23.
    EXPECT_EQ(table.Length(), 23u);
    EXPECT_EQ(table.count, 0u);
    EXPECT_EQ(table.First(), nullptr);
    Record b{{}, 1, 1};
    table.Add(&b);
    EXPECT_EQ(table.Find(&probe), &b);  // found by key, not identity

    // Without memory for the buckets: two buckets, still comparing by key.
    JX_FailAllocationAfter(0);
    EXPECT_FALSE(table.Initialize(50));
    EXPECT_EQ(table.Length(), 2u);
    table.Add(&a);
    // Record b had the same key, and this table refuses duplicates. Finding a therefore also shows
    // that the failed Initialize had dropped b.
    EXPECT_EQ(table.Find(&probe), &a);
}

TEST(HashTable, BucketFormulaWrapsAt32Bits) {
    // Two keys whose products wrap land where the unsigned formula says.
    Record big{{}, 0xFFFFFFFFu, 0}, small{{}, 3, 0};
    Table table(KeyHash, nullptr, SameKey, nullptr, 257, 0);
    table.Add(&big);
    table.Add(&small);
    // Key 3 gives 60331796, bucket 18. Key 0xFFFFFFFF wraps to 4288190056, bucket 108. The walk
    // must therefore start with the record of key 3.
    uint32_t firstBucket = std::min(BucketIndex(0xFFFFFFFFu, 257), BucketIndex(3, 257));
    EXPECT_EQ(BucketIndex(table.First()->key, 257), firstBucket);
    EXPECT_EQ(table.buckets[BucketIndex(0xFFFFFFFFu, 257)].First(), &big);
}
