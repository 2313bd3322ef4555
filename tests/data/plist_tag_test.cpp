/*
 * Checks the property-list tree in memory: tags that hold a type, a key and a value, or children
 * when they are dictionaries or arrays. A test builds a small root, changes it through the New,
 * Set, Delete, Copy and Add calls, and reads it back by key or by index. Dictionaries replace a
 * child of the same type and key, while arrays append. Ownership matters throughout: destroying a
 * tag detaches its children but does not free them, so a tree needs DeleteChildren() before its
 * root goes.
 */
#include "engine/data/plist_tag.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fatal_error.h"

namespace {
// The first byte is the length and the characters follow, so the text needs no closing zero.
std::string Text(ConstStringPtr text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

std::string ValueOf(const PlistTag* tag) {
    Str255 value;
    tag->GetValue(value);
    return Text(value);
}

std::string TypeOf(const PlistTag* tag) {
    Str31 type;
    tag->GetType(type);
    return Text(type);
}

std::string KeyOf(const PlistTag* tag) {
    Str31 key;
    tag->GetName(key);
    return Text(key);
}

// A root that frees its tree when the test ends.
struct Tree : PlistTag {
    // Destroying a tag leaves its children alive, so without this call the test would leak them.
    ~Tree() { DeleteChildren(); }
};
}  // namespace

TEST(PlistTree, ADictionaryHoldsOneChildPerTypeAndKey) {
    Tree root;
    root.NewString("Name", "a");
    // Same type and key as the tag before, so its value is replaced; the integer below differs in
    // type and gets a child of its own.
    root.NewString("Name", "b");
    ASSERT_EQ(root.NumChildren(), 1);
    EXPECT_EQ(ValueOf(root.GetChild(0)), "b");
    root.NewLong("Name", 5);
    ASSERT_EQ(root.NumChildren(), 2);
    EXPECT_EQ(TypeOf(root.GetChild(1)), "integer");
    EXPECT_EQ(root.GetChild(2), nullptr);
    EXPECT_EQ(root.NewElement(), root.NewElement());  // the one unkeyed dictionary
    EXPECT_EQ(root.NumChildren(), 3);
}

TEST(PlistTree, ArraysAppendUnkeyedElements) {
    Tree root;
    PlistTag* array = root.NewArray("List");
    array->NewString("", "same");
    array->NewString("", "same");
    PlistTag* element = array->NewElement();
    EXPECT_EQ(array->NumChildren(), 3);
    EXPECT_EQ(TypeOf(element), "dict");
    EXPECT_EQ(KeyOf(element), "");
    EXPECT_NE(array->NewElement(), element);
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { array->NewString("Key", "x"); }, &text));
    EXPECT_EQ(text, "Error:  PlistTag::NewTag() failed because array children can't have names.\n");
}

TEST(PlistTree, NewTagRefusesAngleBracketsAndChildrenOfScalars) {
    const struct {
        const char *type, *key, *value, *message;
    } cases[] = {
        {"str<ng", "K", "v", "Illegal character '<' or '>' in type string."},
        {"string", "K>", "v", "Illegal character '<' or '>' in name string."},
        {"string", "K", "<v>", "Illegal character '<' or '>' in value string."},
    };
    for (const auto& c : cases) {
        Tree root;
        std::string text;
        EXPECT_TRUE(EndsInFatalError([&] { root.NewTag(c.type, c.key, c.value); }, &text));
        EXPECT_EQ(text, std::string("Error:  ") + c.message + "\nPlistTag::NewTag()\n");
    }
    Tree root;
    PlistTag* scalar = root.NewString("S", "x");
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { scalar->NewString("T", "y"); }, &text));
    EXPECT_EQ(text, "Error:  Can't create a plist child from a \"string\" tag.\nPlistTag::NewTag()\n");
}

TEST(PlistTree, LongTextsAreNotStoredOrAreCut) {
    Tree root;
    // A 32-character key exceeds the 31 a Str31 holds and is dropped whole, leaving an empty key,
    // while a value of 300 is cut to the 255 its length byte can count.
    PlistTag* tag = root.NewString(std::string(32, 'k').c_str(), std::string(300, 'v').c_str());
    EXPECT_EQ(KeyOf(tag), "");
    EXPECT_EQ(ValueOf(tag), std::string(255, 'v'));
    EXPECT_EQ(root.SetString("S", std::string(31, 's').c_str()), 0);
    // The setters are stricter than NewString(): one character over the limit, 32 or 256, ends the
    // program instead of being dropped or cut.
    EXPECT_TRUE(EndsInFatalError([&] { root.SetString("S", std::string(32, 's').c_str()); }));
    EXPECT_TRUE(EndsInFatalError([&] { root.SetString255("S", std::string(256, 's').c_str()); }));
}

TEST(PlistTree, NumbersReadAsTheCLibraryReadsThem) {
    const struct {
        const char* value;
        int32_t number;
    } cases[] = {{"12abc", 12}, {"abc", 0}, {"", 0}, {" -7", -7}, {"70000", 70000}};
    // Reading skips leading blanks, takes a sign and digits and stops at the first other
    // character, so "12abc" gives 12; no digits give 0. The preset 99 shows that the 0 was really
    // written.
    for (const auto& c : cases) {
        Tree root;
        root.NewTag("integer", "N", c.value);
        int32_t number = 99;
        EXPECT_NE(root.GetNumber("N", &number, 0), nullptr);
        EXPECT_EQ(number, c.number) << c.value;
    }
    Tree root;
    // 70000 is 0x11170. The short keeps the low 16 bits, 0x1170 or 4464, and the char the low 8,
    // 0x70; neither is clamped to its range.
    root.NewLong("N", 70000);
    int16_t shortNumber = 0;
    int8_t charNumber = 0;
    root.GetShort("N", &shortNumber, 0);
    root.GetChar("N", &charNumber, 0);
    EXPECT_EQ(shortNumber, 4464);
    EXPECT_EQ(charNumber, int8_t(0x70));
    double real = 0;
    root.NewRealNumber("R", 3.14159, 2);
    root.GetRealNumber("R", &real, 0);
    EXPECT_DOUBLE_EQ(real, 3.14);
}

TEST(PlistTree, MissingKeysLeaveTheCallersVariables) {
    Tree root;
    // The 0 passed last asks for no tag to be made when the key is missing. The number, the flag,
    // the point and the Str255 keep their old contents, but the Str31 and the std::string come
    // back empty, so a default cannot be preset in those two.
    int32_t number = 5;
    Str255 text255 = "\x03" "old";
    Str31 text31 = "\x03" "old";
    std::string text = "old";
    uint8_t flag = 1;
    Point point{1, 2};
    EXPECT_EQ(root.GetNumber("X", &number, 0), nullptr);
    EXPECT_EQ(root.GetString255("X", text255, 0), nullptr);
    EXPECT_EQ(root.GetString("X", text31, 0), nullptr);
    EXPECT_EQ(root.GetString("X", &text, 0), nullptr);
    EXPECT_EQ(root.GetBoolean("X", &flag, 0), nullptr);
    EXPECT_EQ(root.GetPoint("X", &point), nullptr);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(Text(text255), "old");
    EXPECT_EQ(text31[0], 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(point.v, 1);
    EXPECT_EQ(root.NumChildren(), 0);
}

TEST(PlistTree, ABooleanMadeByAMissingKeyHoldsThePresetValue) {
    Tree root;
    uint8_t flag = 1;
    // With 1 as the last argument the missing tag is made from the variable's present value, here
    // 1. FindBoolean() has no variable to take it from and makes a false one.
    PlistTag* made = root.GetBoolean("X", &flag, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(ValueOf(made), "true/");
    EXPECT_EQ(ValueOf(root.FindBoolean("Y", 1)), "false/");
    root.SetBoolean("X", 0);
    root.GetBoolean("X", &flag, 0);
    EXPECT_EQ(flag, 0);
    // A value that is neither true nor false leaves the caller's variable alone, so the 7 stays.
    root.NewTag("boolean", "Z", "maybe");
    flag = 7;
    root.GetBoolean("Z", &flag, 0);
    EXPECT_EQ(flag, 7);
}

TEST(PlistTree, AStringTooLongForTheShortFormIsRefusedNotFatal) {
    Tree root;
    root.SetString255("Long", std::string(40, 'x').c_str());
    Str31 name = "\x03" "old";
    EXPECT_FALSE(EndsInFatalError([&] { root.GetString("Long", name, 0); }));
    EXPECT_EQ(name[0], 0);
}

TEST(PlistTree, CompoundValues) {
    Tree root;
    root.SetPoint("P", Point{-3, 7});
    Point point{};
    ASSERT_NE(root.GetPoint("P", &point), nullptr);
    EXPECT_EQ(point.v, -3);
    EXPECT_EQ(point.h, 7);
    root.NewRGBColor("C", RGBColor{0xFFFF, 0x8000, 0});
    RGBColor color{};
    ASSERT_NE(root.GetRGBColor("C", &color), nullptr);
    EXPECT_EQ(color.red, 0xFFFF);
    EXPECT_EQ(color.green, 0x8000);
    // Color parts are stored as signed shorts: 0xFFFF is written as -1 and turned back into 0xFFFF
    // on reading.
    EXPECT_EQ(ValueOf(root.FindDictionary("C", 0)->FindNumber("Red", 0)), "-1");
    PlistTag* rect = root.NewDictionary("R");
    // A Rect is listed top, left, bottom, right, hence {2, 1, 4, 3} from Left 1, Top 2, Right 3
    // and Bottom 4.
    for (auto [key, number] : {std::pair{"Left", 1}, {"Top", 2}, {"Right", 3}, {"Bottom", 4}}) rect->SetShort(key, number);
    Rect bounds{};
    ASSERT_NE(root.GetRect("R", &bounds), nullptr);
    EXPECT_TRUE(bounds == (Rect{2, 1, 4, 3}));
}

TEST(PlistTree, DeletingAndCleaningUp) {
    Tree root;
    root.NewString("K", "1");
    root.NewLong("K", 2);
    // Both children have the key K and differ in type. DeleteTag() takes no type and removes the
    // first in order, the string; a key that is not present gives -1.
    EXPECT_EQ(root.DeleteTag("K"), 0);
    ASSERT_EQ(root.NumChildren(), 1);
    EXPECT_EQ(TypeOf(root.GetChild(0)), "integer");
    EXPECT_EQ(root.DeleteTag("none"), -1);

    root.NewArray("Empty");
    root.NewDictionary("Outer")->NewDictionary("Inner");
    root.NewDictionary("Kept")->NewString("S", "x");
    // Cleanup() drops empty containers and those that become empty by it: Outer goes because its
    // one child, Inner, is empty. The integer K and Kept remain.
    root.Cleanup();
    ASSERT_EQ(root.NumChildren(), 2);
    EXPECT_EQ(KeyOf(root.GetChild(1)), "Kept");
}

TEST(PlistTree, CopiesAreDeepAndKeepDataItems) {
    Tree source, copy;
    PlistTag* settings = source.NewDictionary("Settings");
    settings->NewLong("Level", 3);
    const uint8_t bytes[] = {1, 2, 3};
    settings->SetData("Blob", bytes, 3, 0, "");
    copy.NewString("Old", "dropped");
    // CopyTo() replaces what the destination held, so Old goes. The copy is made of new tags whose
    // parent is the destination, which lets both trees be freed on their own.
    source.CopyTo(&copy);
    ASSERT_EQ(copy.NumChildren(), 1);
    PlistTag* copied = copy.FindDictionary("Settings", 0);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, settings);
    EXPECT_EQ(copied->Parent(), &copy);
    ByteBlock data;
    ASSERT_EQ(copied->GetData("Blob", &data, nullptr, 0, ""), 0);
    EXPECT_EQ(data.size(), 3u);
    settings->CopyTo(settings->FindNumber("Level", 0));  // into itself: refused
    EXPECT_EQ(settings->NumChildren(), 2);
}

TEST(PlistTree, AddToMergesIntoTheDestination) {
    Tree source, dest;
    source.NewLong("A", 1);
    source.NewDictionary("D")->NewLong("X", 1);
    dest.NewLong("A", 9);
    dest.NewString("B", "kept");
    dest.NewDictionary("D")->NewLong("Y", 2);
    // A is updated from 9 to 1, and B, unknown to the source, stays; with D that makes three
    // children.
    source.AddTo(&dest);
    ASSERT_EQ(dest.NumChildren(), 3);
    int32_t a = 0;
    dest.GetNumber("A", &a, 0);
    EXPECT_EQ(a, 1);
    PlistTag* merged = dest.FindDictionary("D", 0);
    ASSERT_EQ(merged->NumChildren(), 1);  // the copy replaces the dictionary's children
    EXPECT_EQ(KeyOf(merged->GetChild(0)), "X");
}

// A level keeps a branch after the loader's tree is gone: a child that
// outlives its root is a root of its own. Its Delete() must not look for it
// in the freed root's list (which ended the program), and CopyTo and AddTo
// must not walk the freed root (the sanitizer build sees any such read).
TEST(PlistTree, AChildOutlivingItsRootIsARootOfItsOwn) {
    auto* loaderRoot = new PlistTag;
    PlistTag* params = loaderRoot->NewDictionary("Piece Params");
    params->NewLong("Speed", 4);
    PlistTag* kept = loaderRoot->NewDictionary("Kept");
    kept->NewString("Name", "spider");
    delete loaderRoot;  // frees the root and its list, not the children
    EXPECT_EQ(params->Parent(), nullptr);
    EXPECT_EQ(kept->Parent(), nullptr);

    Tree copy, merged;
    EXPECT_FALSE(EndsInFatalError([&] { params->CopyTo(&copy); }));
    int32_t speed = 0;
    copy.GetNumber("Speed", &speed, 0);
    EXPECT_EQ(speed, 4);
    merged.NewLong("Other", 1);
    EXPECT_FALSE(EndsInFatalError([&] { params->AddTo(&merged); }));
    EXPECT_EQ(merged.NumChildren(), 2);
    // These calls end the two detached trees, which no Tree destructor would reach.
    EXPECT_FALSE(EndsInFatalError([&] { params->Delete(); }));
    EXPECT_FALSE(EndsInFatalError([&] { kept->Delete(); }));

    // Init() detaches the children it leaves alive in the same way.
    Tree reused;
    PlistTag* child = reused.NewDictionary("Child");
    child->NewLong("N", 1);
    reused.Init();
    EXPECT_EQ(reused.NumChildren(), 0);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_FALSE(EndsInFatalError([&] { child->Delete(); }));

    // A tag destroyed while its parent lives leaves the parent's list.
    Tree parent;
    parent.NewLong("A", 1);
    PlistTag* gone = parent.NewDictionary("Gone");
    parent.NewLong("B", 2);
    delete gone;
    ASSERT_EQ(parent.NumChildren(), 2);
    EXPECT_EQ(KeyOf(parent.GetChild(1)), "B");
    EXPECT_EQ(parent.FindDictionary("Gone", 0), nullptr);
}

// A dictionary of many keys is searched through its index; every change of
// the list or of a child's key keeps the answers those of a walk in order.
TEST(PlistTree, AWideDictionaryFindsItsKeysInOrderThroughEveryChange) {
    Tree root;
    const int count = 2000;
    for (int i = 0; i < count; i++) root.NewLong(("K" + std::to_string(i)).c_str(), i);
    ASSERT_EQ(root.NumChildren(), count);
    for (int i = 0; i < count; i += 97) {
        PlistTag* found = root.FindNumber(("K" + std::to_string(i)).c_str(), 0);
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(found, root.GetChild(uint16_t(i)));
    }
    root.NewLong("K5", 55);  // updates, does not append
    EXPECT_EQ(root.NumChildren(), count);
    EXPECT_EQ(ValueOf(root.GetChild(5)), "55");
    EXPECT_EQ(root.FindString("K5", 0), nullptr);  // the type counts too
    EXPECT_EQ(root.FindNumber("k5", 0), nullptr);  // and the case of the key

    // Removing index 10 moves the later children down by one, so a search for K11 must now lead to
    // 10.
    EXPECT_EQ(root.DeleteTag("K10"), 0);
    EXPECT_EQ(root.FindNumber("K10", 0), nullptr);
    EXPECT_EQ(KeyOf(root.GetChild(10)), "K11");
    EXPECT_EQ(root.FindNumber("K11", 0), root.GetChild(10));

    // Renaming a child: found under its new key, not its old one; when two
    // children share a type and key the first in order is the one found.
    const unsigned char k20[] = "\x03K20";
    // Index 1000 now holds K1001, since K10 is gone. Renamed to K20 it shares that key with the
    // tag at 19, which is found first; once that one is deleted, the renamed tag has moved to 999
    // and is found instead.
    root.GetChild(1000)->SetName(k20);
    EXPECT_EQ(root.FindNumber("K1001", 0), nullptr);
    EXPECT_EQ(root.FindNumber("K20", 0), root.GetChild(19));
    root.GetChild(19)->Delete();
    EXPECT_EQ(root.FindNumber("K20", 0), root.GetChild(999));

    // A copy into a child changes its key in its parent's index too.
    PlistTag* target = root.GetChild(500);
    // Read from the tag rather than written out, as two deletions have shifted the numbers: index
    // 500 holds K502.
    const std::string oldKey = KeyOf(target);
    Tree source;
    // The literal is split because \x05F would be read as one longer hex escape.
    source.SetName(reinterpret_cast<const unsigned char*>("\x05" "Fresh"));
    source.NewLong("X", 1);
    // The target takes over the source's name, type and children, so a number tag becomes the
    // dictionary Fresh while staying the same object.
    source.CopyTo(target);
    EXPECT_EQ(root.FindNumber(oldKey.c_str(), 0), nullptr);
    EXPECT_EQ(root.FindDictionary("Fresh", 0), target);

    // A new child is found at once; a cleared list finds nothing.
    root.NewString("Late", "x");
    EXPECT_EQ(root.FindString("Late", 0), root.GetChild(uint16_t(root.NumChildren() - 1)));
    root.DeleteChildren();
    EXPECT_EQ(root.FindNumber("K1", 0), nullptr);
    root.NewLong("K1", 1);
    EXPECT_EQ(root.FindNumber("K1", 0), root.GetChild(0));
}
