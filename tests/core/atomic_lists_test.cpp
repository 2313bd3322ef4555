/*
 * Checks two list kinds: one that threads caller-owned nodes through the AtomicLink they inherit,
 * and one that allocates a link for each item. Most tests build a list from local nodes and read
 * it back with Walk, which follows First and Next until null. Walks pass over the link held in the
 * list's changing field, and ProbedList sets that field by hand to get the effect without a second
 * thread.
 */
#include "engine/core/atomic_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/memory.h"

namespace {
// The link is the base, so each initializer starts with an empty brace pair for it and then gives
// the name.
struct Node : AtomicLink {
    char name;
};

// Exposes the link being changed, as another thread's change would set it.
class ProbedList : public AtomicListTemplate<Node> {
public:
    void MarkChanging(Node* link) { changing = link; }
};

std::string Walk(const AtomicListTemplate<Node>& list) {
    std::string names;
    for (Node* node = list.First(); node; node = list.Next(node)) names += node->name;
    return names;
}

// Compares by name instead of address, so a node that was never added can serve as the probe.
Boolean SameName(const Node* candidate, const Node* probe, void*) { return candidate->name == probe->name; }
}  // namespace

TEST(AtomicList, AddsAtBothEndsAndRemovesAnywhere) {
    Node a{{}, 'a'}, b{{}, 'b'}, c{{}, 'c'}, d{{}, 'd'};
    AtomicListTemplate<Node> list;
    EXPECT_EQ(list.First(), nullptr);
    list.AddLast(&b);
    list.AddFirst(&a);
    list.AddLast(&c);
    list.AddFirst(&d);
    EXPECT_EQ(Walk(list), "dabc");
    EXPECT_EQ(list.Size(), 4u);
    EXPECT_EQ(list.Last(), &c);

    list.Remove(&a);  // middle
    EXPECT_EQ(Walk(list), "dbc");
    EXPECT_EQ(list.RemoveFirst(), &d);
    EXPECT_EQ(list.RemoveLast(), &c);
    EXPECT_EQ(Walk(list), "b");
    list.Remove(&b);
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_EQ(list.RemoveFirst(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
}

TEST(AtomicList, FindByIdentityOrProcedure) {
    Node a{{}, 'a'}, b{{}, 'b'}, other{{}, 'b'};
    AtomicListTemplate<Node> list;
    list.AddLast(&a);
    list.AddLast(&b);
    // Without a search procedure Find compares addresses, so a different node with the same name
    // is not a match.
    EXPECT_EQ(list.Find(&other), nullptr);
    EXPECT_EQ(list.Find(&b), &b);
    EXPECT_EQ(list.Find(nullptr), nullptr);
    int data = 0;
    list.SetSearchProc(SameName, &data);
    void* stored = nullptr;
    EXPECT_EQ(list.GetSearchProc(&stored), &SameName);
    EXPECT_EQ(stored, &data);
    EXPECT_EQ(list.Find(&other), &b);
}

TEST(AtomicList, WalksStepOverTheLinkBeingChanged) {
    Node a{{}, 'a'}, b{{}, 'b'}, c{{}, 'c'};
    ProbedList list;
    list.AddLast(&a);
    list.AddLast(&b);
    list.AddLast(&c);
    list.MarkChanging(&a);
    // Node a is still linked; it is only passed over because it is marked.
    EXPECT_EQ(list.First(), &b);
    list.MarkChanging(&b);
    // First gives a, then Next(a) steps over b and gives c.
    EXPECT_EQ(Walk(list), "ac");
    EXPECT_EQ(list.Find(&b), nullptr);
    list.MarkChanging(nullptr);
}

TEST(AtomicList, ChangesFromTwoThreadsAllLand) {
    constexpr int kEach = 2000;
    std::vector<Node> nodes(2 * kEach);
    AtomicListTemplate<Node> list;
    // Each thread adds its own half of the nodes, 0 to 1999 here and 2000 to 3999 below, so the
    // list is the only thing they both change.
    std::thread other([&] {
        for (int i = 0; i < kEach; i++) list.AddLast(&nodes[size_t(i)]);
    });
    for (int i = kEach; i < 2 * kEach; i++) list.AddFirst(&nodes[size_t(i)]);
    // The join must come before the checks, or the other thread could still be adding.
    other.join();
    EXPECT_EQ(list.Size(), uint32_t(2 * kEach));
    // Counting by a walk as well catches a link that was lost from the chain although the size
    // counted it.
    uint32_t walked = 0;
    for (Node* node = list.First(); node; node = list.Next(node)) walked++;
    EXPECT_EQ(walked, uint32_t(2 * kEach));
}

TEST(AtomicItemList, ItemsComeAndGoWithTheirLinks) {
    int x = 1, y = 2, z = 3;
    AtomicItemListTemplate<int*> list;
    EXPECT_EQ(list.FirstItem(), nullptr);
    EXPECT_TRUE(list.AddLastItem(&x));
    EXPECT_TRUE(list.AddLastItem(&y));
    EXPECT_TRUE(list.AddLastItem(&x));
    EXPECT_EQ(list.LastItem(), &x);
    EXPECT_TRUE(list.RemoveItem(&x));  // the earlier one
    // The list was x, y, x. Had the later x gone, the first item would still be x.
    EXPECT_EQ(list.FirstItem(), &y);
    EXPECT_FALSE(list.RemoveItem(&z));
    EXPECT_EQ(list.Size(), 2u);

    // Makes the very next allocation fail, which is the one for the new link.
    JX_FailAllocationAfter(0);
    EXPECT_FALSE(list.AddLastItem(&z));
    EXPECT_EQ(list.Size(), 2u);
    int** address = &list.First()->item;
    EXPECT_EQ(list.ItemToLink(address), list.First());
}
