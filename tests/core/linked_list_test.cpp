/*
 * Checks the plain doubly linked list, whose nodes derive from Link and belong to the caller, and
 * the item list built on links it allocates and frees itself. Values and Items turn a list into a
 * vector by walking First and Next, so one comparison covers content and order. Searching goes by
 * identity until a procedure is set, and removal of an item uses the same notion of equality.
 */
#include "engine/core/linked_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Node : Link {
    int value;
};

using NodeList = LinkedListTemplate<Node>;

std::vector<int> Values(const NodeList& list) {
    std::vector<int> values;
    for (Node* n = list.First(); n; n = list.Next(n)) values.push_back(n->value);
    return values;
}

// The walk yields links here, not items, so each item is read out of its link.
template <class T>
std::vector<T> Items(const LinkedItemListTemplate<T>& list) {
    std::vector<T> items;
    for (auto* link = list.First(); link; link = list.Next(link)) items.push_back(link->item);
    return items;
}

}  // namespace

TEST(LinkedList, NewListIsEmpty) {
    NodeList list;
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_EQ(list.Size(), 0u);
    // A null probe finds nothing, and below the same holds once a search procedure is set.
    EXPECT_EQ(list.Find(nullptr), nullptr);
    EXPECT_EQ(list.RemoveFirst(), nullptr);
    EXPECT_EQ(list.RemoveLast(), nullptr);

    LinkedItemListTemplate<int*> items;
    EXPECT_EQ(items.FirstItem(), nullptr);
    EXPECT_EQ(items.LastItem(), nullptr);
    int x = 0;
    EXPECT_FALSE(items.RemoveItem(&x));
}

TEST(LinkedList, RemovalFromEachPositionKeepsTheOrderAndBothEnds) {
    // The nodes carry the values 1 to 3, so removing index 1 leaves {1, 3}.
    struct Case {
        int removed;  // index of the node to remove
        std::vector<int> rest;
    } cases[] = {{0, {2, 3}}, {1, {1, 3}}, {2, {1, 2}}};
    for (const Case& c : cases) {
        // New nodes for each case, so no prev or next value is carried over from the case before.
        Node nodes[3] = {};
        NodeList list;
        for (int i = 0; i < 3; i++) {
            nodes[i].value = i + 1;
            list.AddLast(&nodes[i]);
        }
        list.Remove(&nodes[c.removed]);
        EXPECT_EQ(Values(list), c.rest);
        EXPECT_EQ(list.Size(), 2u);
        EXPECT_EQ(list.First()->value, c.rest.front());
        EXPECT_EQ(list.Last()->value, c.rest.back());
        EXPECT_EQ(list.First()->prev, nullptr);
        EXPECT_EQ(list.Last()->next, nullptr);
        // Two nodes remain, so the last must point back at the first. When the middle node goes,
        // this is the prev pointer that Remove has to redirect.
        EXPECT_EQ(list.Last()->prev, list.First());
    }
}

TEST(LinkedList, RemovingTheOnlyLinkEmptiesTheList) {
    Node only = {};
    NodeList list;
    list.AddLast(&only);
    EXPECT_EQ(list.RemoveLast(), &only);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_EQ(list.Size(), 0u);
    // A removed node can be added again. The second round empties the list through Remove instead
    // of RemoveLast, and both ends must be cleared either way.
    list.AddLast(&only);
    list.Remove(&only);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
}

TEST(LinkedList, FindUsesTheSearchProcOrIdentity) {
    Node nodes[3] = {};
    NodeList list;
    for (int i = 0; i < 3; i++) {
        nodes[i].value = 10 * (i + 1);
        list.AddLast(&nodes[i]);
    }
    Node probe = {};
    probe.value = 20;
    // The probe shares its value with nodes[1], but without a procedure only the address counts.
    EXPECT_EQ(list.Find(&probe), nullptr);
    EXPECT_EQ(list.Find(&nodes[1]), &nodes[1]);

    int calls = 0;
    list.SetSearchProc([](const Node* candidate, const Node* p, void* data) -> Boolean {
        ++*static_cast<int*>(data);
        return candidate->value == p->value;
    }, &calls);
    EXPECT_EQ(list.Find(&probe), &nodes[1]);
    // The search stops at the first match: 10 is compared, then 20, and the node with 30 is never
    // reached.
    EXPECT_EQ(calls, 2);
    void* data = nullptr;
    EXPECT_NE(list.GetSearchProc(&data), nullptr);
    EXPECT_EQ(data, &calls);
    // The procedure reads p->value, so a null probe has to be turned away before the procedure is
    // called.
    EXPECT_EQ(list.Find(nullptr), nullptr);
}

TEST(LinkedItemList, ItemsWalkInOrderAndDuplicatesGoEarliestFirst) {
    int a = 1, b = 2, c = 3;
    LinkedItemListTemplate<int*> list;
    for (int* item : {&a, &b, &a, &c}) EXPECT_TRUE(list.AddItem(item));
    EXPECT_EQ(Items(list), (std::vector<int*>{&a, &b, &a, &c}));
    EXPECT_EQ(list.FirstItem(), &a);
    EXPECT_EQ(list.LastItem(), &c);

    // Kept to show that removal unlinks the first link and leaves the others in place, rather than
    // moving items between links.
    auto* secondLink = list.Next(list.First());
    EXPECT_TRUE(list.RemoveItem(&a));
    EXPECT_EQ(Items(list), (std::vector<int*>{&b, &a, &c}));
    EXPECT_EQ(list.First(), secondLink);  // the earlier &a went, its link freed
    EXPECT_TRUE(list.RemoveItem(&a));
    // Both entries for a are gone by now, so a third removal has nothing to match.
    EXPECT_FALSE(list.RemoveItem(&a));
    EXPECT_EQ(Items(list), (std::vector<int*>{&b, &c}));
    EXPECT_EQ(list.Size(), 2u);
}

TEST(LinkedItemList, ItemProcDefinesEquality) {
    std::string apple = "apple", pear = "pear", otherPear = "pear";
    auto sameText = [](std::string* candidate, std::string* probe, void*) -> Boolean {
        return *candidate == *probe;
    };
    // The procedure is given at construction, with no data pointer for it.
    LinkedItemListTemplate<std::string*> list(sameText, nullptr);
    list.AddItem(&apple);
    list.AddItem(&pear);
    EXPECT_TRUE(list.RemoveItem(&otherPear));  // another object, equal by the procedure
    EXPECT_EQ(Items(list), (std::vector<std::string*>{&apple}));
}

TEST(LinkedItemList, FailedLinkLeavesTheListUnchanged) {
    int a = 1, b = 2;
    LinkedItemListTemplate<int*> list;
    list.AddItem(&a);
    // The next allocation is the link for b. It fails, and the list must keep its single item and
    // its count.
    JX_FailAllocationAfter(0);
    EXPECT_FALSE(list.AddLastItem(&b));
    EXPECT_EQ(Items(list), (std::vector<int*>{&a}));
    EXPECT_EQ(list.Size(), 1u);
}

TEST(LinkedItemList, ItemAddressesLeadBackToTheirLinks) {
    int a = 1;
    LinkedItemListTemplate<int*> list;
    list.AddItem(&a);
    auto* link = list.First();
    // The address of the item field inside a link serves as a position in the list. ItemToLink
    // gets from it to the enclosing link, while ToLink and ToItem give back what they are passed.
    int** position = &link->item;
    EXPECT_EQ(list.ItemToLink(position), link);
    EXPECT_EQ(list.ToLink(link), link);
    EXPECT_EQ(list.ToItem(position), position);
}
