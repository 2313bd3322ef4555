/*
 * Keeps a property list as a tree of tags, each with a type, key and value held as length-prefixed
 * strings, an optional data block and a list of children. The New calls go through NewTag, which
 * checks its input, to PutChild, which reuses or adds a child; the Get calls search through
 * FindTag and convert the value's text. Lookup walks a short list and builds a hash index for a
 * long one. That index is shared state: whatever removes a child or changes a listed child's type
 * or key must drop it. Delete frees a tag with its whole subtree.
 */
#include "engine/data/plist_tag.h"

#include <cstring>
#include <utility>
#include <string>

#include "engine/core/errors.h"
#include "engine/text/string_classes.h"
#include "engine/text/string_numbers.h"
#include "engine/text/strings.h"

namespace {
bool Holds(ConstStringPtr field, const char* text) { return EqualStr(text ? text : "", field); }

bool HasAngleBracket(const char* text) { return text && (std::strchr(text, '<') || std::strchr(text, '>')); }

std::string TextOf(ConstStringPtr field) { return std::string(reinterpret_cast<const char*>(field + 1), field[0]); }

// Below this many children a walk of the list is as quick as the index.
constexpr size_t kIndexedFrom = 16;

// The index's name of a type and key: each length-prefixed, one after the
// other, so that two pairs share a name exactly when both texts match.
std::string IndexName(ConstStringPtr type, ConstStringPtr key) {
    // Type "ab" with key "c" gives 2, ab, 1, c, while "a" with "bc" gives 1, a, 2, bc, so the two
    // cannot collide.
    std::string name(reinterpret_cast<const char*>(type), size_t(type[0]) + 1);
    name.append(reinterpret_cast<const char*>(key), size_t(key[0]) + 1);
    return name;
}

// The same from C strings; false when one is too long to equal any field.
bool IndexName(const char* type, const char* key, std::string* name) {
    const size_t typeLength = std::strlen(type), keyLength = std::strlen(key);
    if (typeLength > 255 || keyLength > 255) return false;
    name->assign(1, char(typeLength));
    name->append(type, typeLength);
    name->push_back(char(keyLength));
    name->append(key, keyLength);
    return true;
}

// The value FindTag gives a tag it has to make. Type must not be nil, since strcmp reads it.
const char* DefaultValueOf(const char* type) {
    if (std::strcmp(type, kPlistInteger) == 0 || std::strcmp(type, kPlistReal) == 0) return "0";
    // A boolean made by a search must be one the text form keeps: "false/"
    // is written as <false/> and read back as a boolean.
    if (std::strcmp(type, kPlistBoolean) == 0) return "false/";
    return "";
}
}  // namespace

// A new tag starts as a dictionary, one of the two types NewTag accepts as a parent.
PlistTag::PlistTag() {
    Init();
    SetText(type, kPlistDict, 31);
}

PlistTag::~PlistTag() {
    // A tag destroyed without Delete() while its parent lives leaves its
    // parent's list rather than stay there freed.
    if (parent) {
        std::vector<PlistTag*>& siblings = parent->child;
        // Runs from the end so that an erase does not shift entries still to be checked.
        for (size_t i = siblings.size(); i-- > 0;)
            if (siblings[i] == this) siblings.erase(siblings.begin() + ptrdiff_t(i));
        parent->index.reset();
    }
    // The children are only let go, not freed; DeleteChildren has to run first if they are to go
    // too.
    DetachChildren();
}

// Empties the tag without freeing its children. The index must be dropped before parent is
// cleared, because it is reached through parent.
void PlistTag::Init() {
    TypeOrKeyChanged();  // a parent that still lists this tag finds it by walking
    type[0] = key[0] = value[0] = 0;
    parent = nullptr;
    DetachChildren();
    dataBlock = ByteBlock();
}

void PlistTag::DetachChildren() {
    // A child that already names another parent keeps it; only links pointing back here are cut.
    for (PlistTag* kid : child)
        if (kid && kid->parent == this) kid->parent = nullptr;
    child.clear();
    index.reset();
}

// Call this after changing the type or key of a tag that may have a parent. The parent's next
// Lookup then rebuilds its index if it still has 16 children or more.
void PlistTag::TypeOrKeyChanged() {
    if (parent) parent->index.reset();
}

void PlistTag::TakeTypeAndKeyOf(const PlistTag& other) {
    // Equal type and key leave the parent's index valid, so it is kept and need not be rebuilt.
    if (EqualStr(type, other.type, true, true) && EqualStr(key, other.key, true, true)) return;
    CopyString(other.type, type);
    CopyString(other.key, key);
    TypeOrKeyChanged();
}

// Finds the first child with this type and key, nil arguments counting as empty text. With 15
// children it compares them in turn; from 16 on it asks the index, building it on first use.
PlistTag* PlistTag::Lookup(const char* findType, const char* findKey) {
    findType = findType ? findType : "";
    findKey = findKey ? findKey : "";
    if (child.size() < kIndexedFrom) {
        for (PlistTag* kid : child)
            if (Holds(kid->type, findType) && Holds(kid->key, findKey)) return kid;
        return nullptr;
    }
    if (!index) {
        index = std::make_unique<std::unordered_map<std::string, PlistTag*>>();
        index->reserve(child.size());
        // emplace keeps the first child of each name: the one a walk finds.
        for (PlistTag* kid : child) index->emplace(IndexName(kid->type, kid->key), kid);
    }
    std::string name;
    if (!IndexName(findType, findKey, &name)) return nullptr;
    auto found = index->find(name);
    return found == index->end() ? nullptr : found->second;
}

// Stores C text behind a length byte, nil as empty. A 40-character key with limit 31 leaves the
// field as it was, while a 300-character value with limit 255 is cut to 255. It does not drop the
// parent's index, so code that renames a listed tag must do that itself.
void PlistTag::SetText(StringPtr field, const char* text, int limit) {
    size_t length = text ? std::strlen(text) : 0;
    if (length > 255) length = 255;
    if (int(length) > limit) {
        if (limit < 255) return;  // a type or key that does not fit is not stored
        length = size_t(limit);
    }
    field[0] = uint8_t(length);
    if (length) std::memcpy(field + 1, text, length);
}

bool PlistTag::IsType(const char* name) const { return Holds(type, name); }

// Adds a child or updates one. An array always gets a new child, as its elements may repeat; any
// other tag reuses the child that has the same type and key, so setting a key twice leaves one
// entry. For a reused data child only the value is written.
PlistTag* PlistTag::PutChild(const char* childType, const char* childKey, const char* childValue) {
    bool element = IsType(kPlistArray);
    PlistTag* result = element ? nullptr : Lookup(childType, childKey);
    if (result && std::strcmp(childType, kPlistData) == 0) {
        SetText(result->value, childValue, 255);
        return result;
    }
    const bool made = !result;
    if (made) result = new PlistTag;
    // A found child already holds this type and key: only its value changes.
    SetText(result->type, childType, 31);
    // A dictionary added to an array skips this and keeps the empty key and value it was made
    // with.
    if (!(element && std::strcmp(childType, kPlistDict) == 0)) {
        SetText(result->key, childKey, 31);
        SetText(result->value, childValue, 255);
    }
    // Comes after type and key are set, because the index entry is built from them. emplace leaves
    // an earlier child of the same name in place, which matches what a walk would find.
    if (made) {
        child.push_back(result);
        result->parent = this;
        if (index) index->emplace(IndexName(result->type, result->key), result);
    }
    return result;
}

// The checked way to add a child: it reports a named array child, angle brackets in any of the
// three texts, and a parent that is neither dictionary nor array, then leaves the work to
// PutChild. newType must not be nil, since it goes to strcmp.
PlistTag* PlistTag::NewTag(const char* newType, const char* newKey, const char* newValue) {
    if (IsType(kPlistArray) && newKey && *newKey)
        ErrorDialog("PlistTag::NewTag() failed because array children can't have names.", "", 0, 1);
    // Outside an array, an existing data child is updated here and returned at once.
    if (!IsType(kPlistArray) && std::strcmp(newType, kPlistData) == 0) {
        if (PlistTag* existing = FindTag(newType, newKey, 0)) {
            SetText(existing->value, newValue, 255);
            return existing;
        }
    }
    if (HasAngleBracket(newType))
        ErrorDialog("Illegal character '<' or '>' in type string.", "PlistTag::NewTag()", 0, 1);
    if (HasAngleBracket(newKey))
        ErrorDialog("Illegal character '<' or '>' in name string.", "PlistTag::NewTag()", 0, 1);
    if (HasAngleBracket(newValue))
        ErrorDialog("Illegal character '<' or '>' in value string.", "PlistTag::NewTag()", 0, 1);
    if (!IsType(kPlistDict) && !IsType(kPlistArray)) {
        std::string message = "Can't create a plist child from a \"" + TextOf(type) + "\" tag.";
        ErrorDialog(message.c_str(), "PlistTag::NewTag()", 0, 1);
    }
    return PutChild(newType, newKey, newValue);
}

// Searches first and adds a tag only when create is nonzero. A missing integer "Speed" is then
// made with the value "0", a missing string with empty text.
PlistTag* PlistTag::FindTag(const char* findType, const char* findKey, uint8_t create) {
    if (PlistTag* found = Lookup(findType, findKey)) return found;
    if (!create) return nullptr;
    PlistTag* made = NewTag(findType, findKey, DefaultValueOf(findType));
    if (!made) ErrorDialog("NewTag() failed!", "", 0, 1);
    return made;
}

// Copies the value out as text. When no tag is found, out is left untouched, unlike in GetString,
// which empties it.
PlistTag* PlistTag::GetTag(const char* findType, const char* findKey, StringPtr out, uint8_t create) {
    PlistTag* tag = FindTag(findType, findKey, create);
    if (!tag && create) AlertDialog("Error:  FindTag() couldn't make a new tag.", findKey, "OK");
    if (tag) CopyString255(tag->value, out);
    return tag;
}

// The parameter hides the member of the same name, so here index is a position in the child list.
// A position past the end gives nil.
PlistTag* PlistTag::GetChild(uint16_t index) { return index < child.size() ? child[index] : nullptr; }

void PlistTag::GetName(StringPtr out) const { CopyString(key, out); }

void PlistTag::SetName(ConstStringPtr name) {
    // A zero result from CopyString counts as a changed key, and only then is the parent's index
    // dropped.
    if (CopyString(name, key) == 0) TypeOrKeyChanged();
}

void PlistTag::GetValue(StringPtr out) const { CopyString255(value, out); }

void PlistTag::GetType(StringPtr out) const { CopyString(type, out); }

// Unlinks the tag but does not free it. Every entry that points to it is erased, going backwards
// so that no position is skipped, and the index is dropped because it may still hold the pointer.
void PlistTag::RemoveFromParent() {
    if (!parent) return;
    bool found = false;
    for (size_t i = parent->child.size(); i-- > 0;) {
        if (parent->child[i] == this) {
            parent->child.erase(parent->child.begin() + ptrdiff_t(i));
            found = true;
        }
    }
    parent->index.reset();
    if (!found) ErrorDialog("Parent tag's child list does not contain \"this\"!", "PlistTag::Delete()", 0, 1);
    parent = nullptr;
}

// Leaves the parent first, then frees the descendants, then itself. The tag must have been made
// with new, and no pointer to it or its descendants may be used afterwards.
void PlistTag::Delete() {
    RemoveFromParent();
    DeleteChildren();
    delete this;
}

void PlistTag::DeleteChildren() {
    for (uint32_t i = 0; i < child.size(); i++) {
        // Cutting the link first keeps the child's destructor from erasing it from the list this
        // loop is walking, which would shift the next sibling into its place and skip it.
        child[i]->parent = nullptr;
        child[i]->DeleteChildren();
        delete child[i];
    }
    child.clear();
    index.reset();
}

// Deletes the first child with this key, whatever its type. Returns 0 on success and -1 when no
// child has the key.
int16_t PlistTag::DeleteTag(const char* findKey) {
    for (uint32_t i = 0; i < child.size(); i++) {
        if (Holds(child[i]->key, findKey)) {
            child[i]->Delete();
            // Must return at once: Delete has taken the entry out of the list being walked.
            return 0;
        }
    }
    return -1;
}

// Removes empty dictionaries and arrays from the bottom up. If A holds only the empty dictionary
// B, B goes first, which leaves A empty, so A goes too. The tag it is called on stays, even when
// it ends up empty.
void PlistTag::Cleanup() {
    // Counting down matters because Delete erases the entry at i; those still to be visited keep
    // their positions.
    for (uint32_t i = child.size(); i-- > 0;) {
        PlistTag* tag = child[i];
        tag->Cleanup();
        if (tag->child.size() == 0 && (tag->IsType(kPlistDict) || tag->IsType(kPlistArray))) tag->Delete();
    }
}

void PlistTag::CopyTo(PlistTag* dest) const {
    // A copy into this tag or into one of its own descendants would consume
    // what it copies.
    for (const PlistTag* above = dest; above; above = above->parent)
        if (above == this) return;
    // From here dest becomes a deep copy: its type, key, value, data block and children are all
    // replaced, while its place in its own parent stays.
    dest->TakeTypeAndKeyOf(*this);
    CopyString255(value, dest->value);
    // The old block goes first, so if the new one cannot be allocated dest has a nil block rather
    // than outdated data.
    dest->dataBlock = ByteBlock();
    if (dataBlock) {
        dest->dataBlock = ByteBlock::Allocate(dataBlock.size());
        if (dest->dataBlock) std::memcpy(dest->dataBlock.data(), dataBlock.data(), dataBlock.size());
    }
    dest->DeleteChildren();
    dest->child.resize(child.size());
    for (uint32_t i = 0; i < child.size(); i++) {
        PlistTag* copy = new PlistTag;
        dest->child[i] = copy;
        // Set before the recursion, so that the copy's change of type and key reaches dest and
        // drops its index.
        copy->parent = dest;
        child[i]->CopyTo(copy);
    }
}

// Merges this tag into dest. Children of dest that have no counterpart stay, and so does its data
// block. Adding A=1 and B=2 to a dictionary with B=5 and C=3, all integers, gives B=2, C=3, A=1.
void PlistTag::AddTo(PlistTag* dest) const {
    for (const PlistTag* above = dest; above; above = above->parent)
        if (above == this) return;
    dest->TakeTypeAndKeyOf(*this);
    CopyString255(value, dest->value);
    for (uint32_t i = 0; i < child.size(); i++) {
        const PlistTag* from = child[i];
        PlistTag* into = dest->NewTag(TextOf(from->type).c_str(), TextOf(from->key).c_str(), TextOf(from->value).c_str());
        // NewTag has found or made the counterpart, and CopyTo now replaces its whole content, so
        // the merge goes one level deep. When this tag is an array, dest has become one too and
        // each child is appended.
        from->CopyTo(into);
    }
}

PlistTag* PlistTag::NewDictionary(const char* newKey) { return NewTag(kPlistDict, newKey, ""); }

PlistTag* PlistTag::NewArray(const char* newKey) { return NewTag(kPlistArray, newKey, ""); }

// Meant for arrays, where each call adds a dictionary. In a dictionary a second call would return
// the first one, since both have the empty key.
PlistTag* PlistTag::NewElement() { return NewTag(kPlistDict, "", ""); }

PlistTag* PlistTag::NewString(const char* newKey, const char* text) { return NewTag(kPlistString, newKey, text); }

PlistTag* PlistTag::NewBoolean(const char* newKey, uint8_t flag) {
    return NewTag(kPlistBoolean, newKey, flag ? "true/" : "false/");
}

PlistTag* PlistTag::NewShort(const char* newKey, int16_t number) { return NewLong(newKey, number); }

PlistTag* PlistTag::NewChar(const char* newKey, int8_t number) { return NewLong(newKey, number); }

PlistTag* PlistTag::NewLong(const char* newKey, int32_t number) {
    return NewTag(kPlistInteger, newKey, std::to_string(number).c_str());
}

PlistTag* PlistTag::NewRealNumber(const char* newKey, double number, int8_t decimals) {
    return NewTag(kPlistReal, newKey, TextOf(StrDoub(number, decimals)).c_str());
}

// Channels go in as signed shorts, so 65535 is written as "-1"; GetRGBColor turns it back.
PlistTag* PlistTag::NewRGBColor(const char* newKey, const RGBColor& color) {
    PlistTag* dict = NewDictionary(newKey);
    dict->NewShort("Red", int16_t(color.red));
    dict->NewShort("Green", int16_t(color.green));
    dict->NewShort("Blue", int16_t(color.blue));
    return dict;
}

// out is written in either case: with the value, or with empty text when there is no tag or the
// copy is refused.
PlistTag* PlistTag::GetString(const char* findKey, StringPtr out, uint8_t create) {
    PlistTag* tag = FindTag(kPlistString, findKey, create);
    // A value too long for the caller's string is refused like a missing one:
    // it may come from a damaged file.
    if (!tag || CopyString(tag->value, out) != 0) out[0] = 0;
    return tag;
}

PlistTag* PlistTag::GetString255(const char* findKey, StringPtr out, uint8_t create) {
    return GetTag(kPlistString, findKey, out, create);
}

PlistTag* PlistTag::GetString(const char* findKey, std::string* out, uint8_t create) {
    PlistTag* tag = FindTag(kPlistString, findKey, create);
    *out = tag ? TextOf(tag->value) : std::string();
    return tag;
}

// *out keeps its value when no tag is found, so a caller can preset a default.
PlistTag* PlistTag::GetNumber(const char* findKey, int32_t* out, uint8_t create) {
    PlistTag* tag = FindTag(kPlistInteger, findKey, create);
    if (tag) JX_StringToNum(tag->value, *out);
    return tag;
}

PlistTag* PlistTag::GetShort(const char* findKey, int16_t* out, uint8_t create) {
    int32_t number = 0;
    PlistTag* tag = GetNumber(findKey, &number, create);
    // Keeps the low 16 bits: 65535 becomes -1 and 70000 becomes 4464.
    if (tag) *out = int16_t(uint16_t(uint32_t(number)));
    return tag;
}

PlistTag* PlistTag::GetChar(const char* findKey, int8_t* out, uint8_t create) {
    int32_t number = 0;
    PlistTag* tag = GetNumber(findKey, &number, create);
    // Keeps the low 8 bits, so 200 becomes -56.
    if (tag) *out = int8_t(uint8_t(uint32_t(number)));
    return tag;
}

PlistTag* PlistTag::GetLong(const char* findKey, int32_t* out, uint8_t create) {
    return GetNumber(findKey, out, create);
}

PlistTag* PlistTag::GetBoolean(const char* findKey, uint8_t* out, uint8_t create) {
    // Searches without creating, because a tag made by FindTag would hold "false/"; the next line
    // makes it from the caller's *out instead. A value that is neither "true/" nor "false/" leaves
    // *out unchanged.
    PlistTag* tag = FindTag(kPlistBoolean, findKey, 0);
    if (!tag) return create ? NewBoolean(findKey, *out) : nullptr;
    if (Holds(tag->value, "true/")) *out = 1;
    else if (Holds(tag->value, "false/")) *out = 0;
    return tag;
}

PlistTag* PlistTag::GetRealNumber(const char* findKey, double* out, uint8_t create) {
    PlistTag* tag = FindTag(kPlistReal, findKey, create);
    if (tag) PStringToDouble(tag->value, *out);
    return tag;
}

// Each coordinate is read on its own, so one that is missing keeps the caller's value. GetRect
// works the same way for its four sides.
PlistTag* PlistTag::GetPoint(const char* findKey, Point* out) {
    PlistTag* dict = FindDictionary(findKey, 0);
    if (dict) {
        dict->GetShort("H", &out->h, 0);
        dict->GetShort("V", &out->v, 0);
    }
    return dict;
}

PlistTag* PlistTag::GetRect(const char* findKey, Rect* out) {
    PlistTag* dict = FindDictionary(findKey, 0);
    if (dict) {
        dict->GetShort("Left", &out->left, 0);
        dict->GetShort("Top", &out->top, 0);
        dict->GetShort("Right", &out->right, 0);
        dict->GetShort("Bottom", &out->bottom, 0);
    }
    return dict;
}

PlistTag* PlistTag::GetRGBColor(const char* findKey, RGBColor* out) {
    PlistTag* dict = FindDictionary(findKey, 0);
    if (dict) {
        // The channels are stored as signed 16-bit numbers.
        for (auto [name, channel] : {std::pair{"Red", &out->red}, {"Green", &out->green}, {"Blue", &out->blue}}) {
            // Preloads the current channel, so a colour that lacks this entry keeps it.
            int16_t number = int16_t(*channel);
            dict->GetShort(name, &number, 0);
            *channel = uint16_t(number);
        }
    }
    return dict;
}

int16_t PlistTag::SetString(const char* setKey, const char* text) {
    if (std::strlen(text) > 31)
        ErrorDialog("PlistTag::SetString() is limited to 31 characters.  Use SetString255() instead.", text, 0, 1);
    // Passes 1 for create, so a new key can be set like an existing one; -1 is returned only if no
    // tag comes back.
    PlistTag* tag = FindString(setKey, 1);
    if (!tag) return -1;
    SetText(tag->value, text, 255);
    return 0;
}

int16_t PlistTag::SetString255(const char* setKey, const char* text) {
    if (std::strlen(text) > 255) ErrorDialog("PlistTag::SetString255() is limited to 255 characters.", text, 0, 1);
    PlistTag* tag = FindString(setKey, 1);
    if (!tag) return -1;
    SetText(tag->value, text, 255);
    return 0;
}

// SetShort, SetLong and SetChar widen their numbers and end here. The number is stored as decimal
// text, -5 as "-5", the form NewLong writes.
int16_t PlistTag::SetNumber(const char* setKey, int32_t number) {
    PlistTag* tag = FindNumber(setKey, 1);
    if (!tag) return -1;
    SetText(tag->value, std::to_string(number).c_str(), 255);
    return 0;
}

int16_t PlistTag::SetShort(const char* setKey, int16_t number) { return SetNumber(setKey, number); }

int16_t PlistTag::SetLong(const char* setKey, int32_t number) { return SetNumber(setKey, number); }

int16_t PlistTag::SetChar(const char* setKey, int8_t number) { return SetNumber(setKey, number); }

int16_t PlistTag::SetBoolean(const char* setKey, uint8_t flag) {
    PlistTag* tag = FindBoolean(setKey, 1);
    if (!tag) return -1;
    SetText(tag->value, flag ? "true/" : "false/", 255);
    return 0;
}

// Stores the two coordinates under the names GetPoint reads, H and V, in a dictionary of their
// own.
int16_t PlistTag::SetPoint(const char* setKey, Point point) {
    PlistTag* dict = FindDictionary(setKey, 1);
    if (!dict) return -1;
    dict->SetShort("H", point.h);
    dict->SetShort("V", point.v);
    return 0;
}
