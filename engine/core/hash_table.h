// A hash table of intrusive records: an array of guarded lists used as
// buckets, with a caller's hash procedure and equality procedure. Records
// begin with the two link pointers, are in at most one table at a time, and
// keep their hash while stored. The table owns its buckets, never the records.
//
// A new record goes first in its bucket; First and Next visit the buckets in
// increasing order and each bucket from its newest record.
#pragma once

#include <cstdint>
#include <new>

#include "engine/core/atomic_lists.h"
#include "engine/math/math_utils.h"
#include "engine/core/memory.h"
#include "engine/text/strings.h"

inline constexpr unsigned char kUnnamedHashTable[] = "\x1b(unnamed HashTableTemplate)";

template <class T>
class HashTableTemplate {
public:
    using Bucket = AtomicListTemplate<T>;
    using HashProc = uint32_t (*)(const T* record, void* data);
    using CompProc = typename Bucket::SearchProc;

    // A size below 1 counts as 1. A name of 32 or more characters leaves the
    // name empty.
    HashTableTemplate(HashProc hashProc, void* hashData, CompProc compProc, void* compData, int32_t size,
                      uint8_t allowDuplicates, ConstStringPtr name = kUnnamedHashTable)
        : allowDuplicates(allowDuplicates) {
        Initialize(size);
        SetHashProc(hashProc, hashData);
        SetCompProc(compProc, compData);
        CopyString(name, this->name);
    }
    ~HashTableTemplate() { ReleaseBuckets(); }
    HashTableTemplate(const HashTableTemplate&) = delete;
    HashTableTemplate& operator=(const HashTableTemplate&) = delete;

    // Empties the table (records are dropped, not freed) and makes 1 bucket
    // for size 1, else the smallest prime number of buckets not below size.
    // Keeps the compare procedure. When the buckets cannot be had, falls back
    // to 2 buckets and returns false.
    bool Initialize(int32_t size) {
        void* compData = nullptr;
        const CompProc compProc = buckets ? buckets[0].GetSearchProc(&compData) : nullptr;
        ReleaseBuckets();
        count = 0;
        const uint32_t wanted = size <= 1 ? 1 : FindPrime(uint32_t(size));
        if (MakeBuckets(wanted, compProc, compData)) return true;
        MakeBuckets(2, compProc, compData);
        return false;
    }

    void SetHashProc(HashProc proc, void* data) {
        hashProc = proc;
        hashData = data;
    }
    void SetCompProc(CompProc proc, void* data) {
        for (uint32_t i = 0; i < bucketCount; i++) buckets[i].SetSearchProc(proc, data);
    }

    // The number of buckets, not of records.
    uint32_t Length() const { return bucketCount; }

    // False when duplicates are not allowed and an equal record is stored.
    bool Add(T* record) {
        Bucket* bucket = BucketOf(record);
        if (!bucket || (!allowDuplicates && Contains(record))) return false;
        bucket->AddFirst(record);
        count++;
        return true;
    }

    // The newest stored record equal to the probe (the probe itself, when
    // stored, without a compare procedure); nil for none.
    T* Find(const T* probe) const {
        const Bucket* bucket = BucketOf(probe);
        return bucket ? bucket->Find(probe) : nullptr;
    }
    bool Contains(const T* probe) const { return Find(probe) != nullptr; }

    // Unlinks the given record, which must be the stored one; false, with the
    // table unchanged, when that record is not stored here.
    bool Remove(T* record) {
        Bucket* bucket = BucketOf(record);
        if (!bucket || !Holds(*bucket, record)) return false;
        bucket->Remove(record);
        count--;
        return true;
    }

    T* First() const { return FirstFromBucket(0); }
    T* Next(const T* record) const {
        const Bucket* bucket = BucketOf(record);
        if (!bucket) return nullptr;
        if (T* next = bucket->Next(record)) return next;
        return FirstFromBucket(uint32_t(bucket - buckets) + 1);
    }

    Str31 name{};
    Bucket* buckets = nullptr;
    uint32_t bucketCount = 0;
    uint32_t count = 0;
    HashProc hashProc = nullptr;
    void* hashData = nullptr;
    uint8_t allowDuplicates = 0;

private:
    // The bucket of a record: (h x (2^24 + 43) + 10000019) mod 2^32, mod the
    // number of buckets. Nil when there are no buckets.
    Bucket* BucketOf(const T* record) const {
        if (bucketCount == 0) return nullptr;
        const uint32_t h = hashProc ? hashProc(record, hashData) : 0;
        return &buckets[(h * 16777259u + 10000019u) % bucketCount];
    }

    T* FirstFromBucket(uint32_t index) const {
        for (; index < bucketCount; index++) {
            if (T* record = buckets[index].First()) return record;
        }
        return nullptr;
    }

    static bool Holds(const Bucket& bucket, const T* record) {
        for (const T* link = bucket.First(); link; link = bucket.Next(link)) {
            if (link == record) return true;
        }
        return false;
    }

    bool MakeBuckets(uint32_t n, CompProc compProc, void* compData) {
        void* block = JX_NewPtr(size_t(n) * sizeof(Bucket));
        if (!block) return false;
        buckets = static_cast<Bucket*>(block);
        for (uint32_t i = 0; i < n; i++) new (&buckets[i]) Bucket(compProc, compData);
        bucketCount = n;
        return true;
    }

    void ReleaseBuckets() {
        while (bucketCount > 0) buckets[--bucketCount].~Bucket();
        JX_DisposePtr(buckets);
        buckets = nullptr;
    }
};
