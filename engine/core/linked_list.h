// Doubly linked lists for small sets of objects that come and go (open files,
// loaded piece sets, levels, music, screens).
//
// LinkedListTemplate<L> is intrusive: L is a link type that begins with the
// two link pointers `prev` and `next` (derive it from Link, or give it its
// own pointers of type L*). The list never allocates or frees a link.
//
// LinkedItemListTemplate<T> holds items of type T (pointers, in practice):
// it makes a link for each item added and frees it when the item is removed,
// but never owns the items themselves. Walk it through its links:
//
//     for (auto* link = list.First(); link; link = list.Next(link)) use(link->item);
//
// Neither list is guarded: use them from the main thread only. The item list
// can stand on another list template with the same operations (the guarded
// lists of engine/core/atomic_lists.h do).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/core/memory.h"
#include "platform/types.h"

// Base of a link of an intrusive list. Both pointers are set by the list
// whenever the link is added.
struct Link {
    Link* prev;
    Link* next;
};

template <class L>
class LinkedListTemplate {
public:
    // Equality used by Find: answers whether `candidate` matches `probe`.
    using SearchProc = Boolean (*)(const L* candidate, const L* probe, void* data);

    explicit LinkedListTemplate(SearchProc proc = nullptr, void* data = nullptr) { SetSearchProc(proc, data); }
    LinkedListTemplate(const LinkedListTemplate&) = delete;
    LinkedListTemplate& operator=(const LinkedListTemplate&) = delete;

    // A nil procedure makes Find compare links by identity.
    void SetSearchProc(SearchProc proc, void* data) {
        searchProc = proc;
        searchData = data;
    }
    SearchProc GetSearchProc(void** data) const {
        if (data) *data = searchData;
        return searchProc;
    }

    void AddLast(L* link) {
        link->next = nullptr;
        link->prev = last;
        if (last)
            last->next = link;
        else
            first = link;
        last = link;
        count++;
    }

    L* First() const { return first; }
    L* Last() const { return last; }
    L* Next(const L* link) const { return NextOf(link); }
    uint32_t Size() const { return count; }

    // The first link, from the front, that equals the probe; nil for none or
    // for a nil probe.
    L* Find(const L* probe) const {
        if (!probe) return nullptr;
        for (L* link = first; link; link = NextOf(link)) {
            if (searchProc ? searchProc(link, probe, searchData) : link == probe) return link;
        }
        return nullptr;
    }

    // Unlink and answer the first (last) link; nil when the list is empty.
    // The removed link's own pointers are left as they were.
    L* RemoveFirst() {
        L* removed = first;
        if (!removed) return nullptr;
        first = NextOf(removed);
        if (first)
            first->prev = nullptr;
        else
            last = nullptr;
        count--;
        return removed;
    }
    L* RemoveLast() {
        L* removed = last;
        if (!removed) return nullptr;
        last = PrevOf(removed);
        if (last)
            last->next = nullptr;
        else
            first = nullptr;
        count--;
        return removed;
    }

    // Unlinks a link, which must be in this list.
    void Remove(L* link) {
        if (link == first) {
            RemoveFirst();
        } else if (link == last) {
            RemoveLast();
        } else {
            PrevOf(link)->next = link->next;
            NextOf(link)->prev = link->prev;
            count--;
        }
    }

protected:
    // The link pointers may be typed as Link* (links derived from Link).
    static L* NextOf(const L* link) { return static_cast<L*>(link->next); }
    static L* PrevOf(const L* link) { return static_cast<L*>(link->prev); }

    L* first = nullptr;
    L* last = nullptr;
    uint32_t count = 0;
    SearchProc searchProc = nullptr;
    void* searchData = nullptr;
};

// A ready-made link carrying one item.
template <class T>
struct LinkedItemLinkTemplate {
    LinkedItemLinkTemplate* prev;
    LinkedItemLinkTemplate* next;
    T item;

    explicit LinkedItemLinkTemplate(T theItem) : prev(nullptr), next(nullptr), item(theItem) {}
};

template <class T, template <class> class ListTemplate = LinkedListTemplate>
class LinkedItemListTemplate : public ListTemplate<LinkedItemLinkTemplate<T>> {
public:
    using LinkType = LinkedItemLinkTemplate<T>;
    // Equality of items: answers whether `candidate` matches `probe`.
    using ItemProc = Boolean (*)(T candidate, T probe, void* data);

    explicit LinkedItemListTemplate(ItemProc proc = nullptr, void* data = nullptr) { SetSearchItemProc(proc, data); }

    // The list owns its links (not the items): links left in it are freed.
    ~LinkedItemListTemplate() {
        while (LinkType* link = this->RemoveFirst()) FreeLink(link);
    }

    // A nil procedure makes items compare with ==.
    void SetSearchItemProc(ItemProc proc, void* data) {
        itemProc = proc;
        itemData = data;
        this->SetSearchProc(SearchItemProc, this);
    }

    static Boolean SearchItemProc(const LinkType* candidate, const LinkType* probe, void* itemList) {
        auto* list = static_cast<const LinkedItemListTemplate*>(itemList);
        if (list->itemProc) return list->itemProc(candidate->item, probe->item, list->itemData);
        return candidate->item == probe->item;
    }

    Boolean AddItem(T item) { return AddLastItem(item); }

    // Appends a new link holding the item; false, with the list unchanged,
    // when no link can be made.
    Boolean AddLastItem(T item) {
        void* block = JX_NewPtr(sizeof(LinkType));
        if (!block) return false;
        this->AddLast(new (block) LinkType(item));
        return true;
    }

    // Removes and frees the first link whose item equals the given one;
    // false when there is none.
    Boolean RemoveItem(T item) {
        LinkType probe(item);
        LinkType* link = this->Find(&probe);
        if (!link) return false;
        this->Remove(link);
        FreeLink(link);
        return true;
    }

    // The item of the first (last) link; a zero item when the list is empty.
    T FirstItem() const {
        const LinkType* link = this->First();
        return link ? link->item : T{};
    }
    T LastItem() const {
        const LinkType* link = this->Last();
        return link ? link->item : T{};
    }

    // The link that holds the item at this address.
    LinkType* ItemToLink(T* itemAddress) const {
        return reinterpret_cast<LinkType*>(reinterpret_cast<char*>(itemAddress) - offsetof(LinkType, item));
    }
    LinkType* ToLink(void* pointer) const { return static_cast<LinkType*>(pointer); }
    T* ToItem(void* pointer) const { return static_cast<T*>(pointer); }

private:
    static void FreeLink(LinkType* link) {
        link->~LinkType();
        JX_DisposePtr(link);
    }

    ItemProc itemProc = nullptr;
    void* itemData = nullptr;
};
