// Guarded lists: the linked lists of engine/core/linked_list.h with a lock
// for code that may run beside the main thread. Every change holds the lock;
// reads hold it unless they run on the thread that made the list, whose
// unlocked walks step over the link being added or removed at that moment.
// The lock may be entered again by its holder (Find walks with First and
// Next while holding it).
//
//     AtomicListTemplate<L>      intrusive list of links L beginning with the
//                                two link pointers
//     AtomicItemListTemplate<T>  list of items that makes and frees its links
#pragma once

#include <mutex>
#include <thread>

#include "engine/core/linked_list.h"

// The base of guarded links: the same two pointers as any link.
using AtomicLink = Link;

template <class L>
class AtomicListTemplate : protected LinkedListTemplate<L> {
    using Base = LinkedListTemplate<L>;

public:
    using SearchProc = typename Base::SearchProc;

    explicit AtomicListTemplate(SearchProc proc = nullptr, void* data = nullptr)
        : ownerTask(std::this_thread::get_id()) {
        SetSearchProc(proc, data);
    }

    void SetSearchProc(SearchProc proc, void* data) {
        std::lock_guard lock(region);
        Base::SetSearchProc(proc, data);
    }
    SearchProc GetSearchProc(void** data) const {
        ReadLock lock(*this);
        return Base::GetSearchProc(data);
    }

    void AddFirst(L* link) {
        std::lock_guard lock(region);
        Changing mark(this, link);
        link->prev = nullptr;
        link->next = this->first;
        if (this->first)
            this->first->prev = link;
        else
            this->last = link;
        this->first = link;
        this->count++;
    }
    void AddLast(L* link) {
        std::lock_guard lock(region);
        Changing mark(this, link);
        Base::AddLast(link);
    }

    L* First() const {
        ReadLock lock(*this);
        return StepOver(this->first);
    }
    L* Last() const {
        ReadLock lock(*this);
        return this->last && this->last == changing ? Base::PrevOf(this->last) : this->last;
    }
    L* Next(const L* link) const {
        ReadLock lock(*this);
        return StepOver(Base::NextOf(link));
    }
    uint32_t Size() const {
        ReadLock lock(*this);
        return this->count;
    }

    // The first link, from the front, that equals the probe (by the search
    // procedure, or by identity without one); nil for none or a nil probe.
    L* Find(const L* probe) const {
        ReadLock lock(*this);
        if (!probe) return nullptr;
        for (L* link = First(); link; link = Next(link)) {
            if (this->searchProc ? this->searchProc(link, probe, this->searchData) : link == probe) return link;
        }
        return nullptr;
    }

    L* RemoveFirst() {
        std::lock_guard lock(region);
        Changing mark(this, this->first);
        return Base::RemoveFirst();
    }
    L* RemoveLast() {
        std::lock_guard lock(region);
        Changing mark(this, this->last);
        return Base::RemoveLast();
    }
    // Unlinks a link, which must be in this list.
    void Remove(L* link) {
        std::lock_guard lock(region);
        Changing mark(this, link);
        Base::Remove(link);
    }

protected:
    // The link being added or removed while a change holds the lock.
    L* changing = nullptr;

private:
    // Marks a link as changing for the length of a change.
    struct Changing {
        Changing(AtomicListTemplate* list, L* link) : list(list) { list->changing = link; }
        ~Changing() { list->changing = nullptr; }
        AtomicListTemplate* list;
    };

    // Holds the lock for a read, unless the reader is the thread that made the list.
    class ReadLock {
    public:
        explicit ReadLock(const AtomicListTemplate& list) : lock(list.region, std::defer_lock) {
            if (std::this_thread::get_id() != list.ownerTask) lock.lock();
        }

    private:
        std::unique_lock<std::recursive_mutex> lock;
    };

    L* StepOver(L* link) const { return link && link == changing ? Base::NextOf(link) : link; }

    std::thread::id ownerTask;
    mutable std::recursive_mutex region;
};

// A guarded list of items: the item list over the guarded list, with the
// same ready-made links.
template <class T>
using AtomicItemLinkTemplate = LinkedItemLinkTemplate<T>;
template <class T>
using AtomicItemListTemplate = LinkedItemListTemplate<T, AtomicListTemplate>;
