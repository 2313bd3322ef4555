// The engine's property list in memory: a tree of tags, each with a type, a
// key, a short text value, an optional data block and an ordered list of
// children. Every stored structure of the system passes through it.
//
// Children keep their insertion order. A dictionary filled through these
// operations never holds two children of the same type and key: creating
// one again updates the existing child. Types and keys are compared byte for
// byte. Scalars are held as text and converted only by the typed accessors;
// a missing key never fails a read, it leaves the caller's variable as each
// getter says.
//
// A tag owns its children and its data block. The destructor frees only the
// block and the children list: a caller dropping a whole tree calls
// DeleteChildren on its root first. The children the destructor (or Init)
// leaves alive are detached: each becomes a root of its own, which can be
// deleted, copied or merged without reaching the tag that held it (a tree
// may keep a branch after the loader's root is gone). A tag destroyed while
// its parent lives leaves the parent's list.
//
// Finding a child by type and key takes constant time in a tag of many
// children (an index beside the ordered list), so that a dictionary of
// 32,767 keys reads in linear time.
//
// Keys and values read from and written to text are in plist_text.cpp, with
// the data items (bytes stored as base64 text, optionally compressed and
// enciphered).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/array.h"
#include "engine/data/byte_block.h"
#include "engine/files/file_class.h"
#include "platform/types.h"

class TextBuffer;

// The seven type names, as stored and as written.
constexpr const char* kPlistDict = "dict";
constexpr const char* kPlistArray = "array";
constexpr const char* kPlistString = "string";
constexpr const char* kPlistInteger = "integer";
constexpr const char* kPlistReal = "real";
constexpr const char* kPlistBoolean = "boolean";
constexpr const char* kPlistData = "data";

class PlistTag {
public:
    // A new tag is an empty dictionary with no parent.
    PlistTag();
    ~PlistTag();
    PlistTag(const PlistTag&) = delete;
    PlistTag& operator=(const PlistTag&) = delete;

    // Empties type, key and value, drops the parent, the children (without
    // freeing them: they are detached, each its own root) and the data block.
    void Init();

    // Adds a child, or updates the child of the same type and key of a
    // dictionary (an array always appends). Fatal for a keyed child of an
    // array, for '<' or '>' in the texts, and for a child of a scalar. Types
    // and keys longer than 31 characters are not stored; values keep 255.
    PlistTag* NewTag(const char* type, const char* key, const char* value);
    // The first child of that type and key; made when missing and `create`
    // is set (with the value "0" for numbers, "false/" for booleans, empty
    // otherwise); nil otherwise.
    PlistTag* FindTag(const char* type, const char* key, uint8_t create);
    // FindTag, then the child's value copied into `out` (255 characters);
    // `out` is untouched when there is no child.
    PlistTag* GetTag(const char* type, const char* key, StringPtr out, uint8_t create);

    uint16_t NumChildren() const { return uint16_t(child.size()); }
    PlistTag* GetChild(uint16_t index);
    PlistTag* GetElement(uint16_t index) { return GetChild(index); }
    PlistTag* Parent() const { return parent; }
    void GetName(StringPtr out) const;  // the key, 31 characters
    void GetTagName(StringPtr out) const { GetName(out); }
    void SetName(ConstStringPtr name);  // refused at 32 characters or more
    void GetValue(StringPtr out) const;
    void GetType(StringPtr out) const;
    bool IsType(const char* name) const;

    // Unlinks the tag from its parent and frees it with its children.
    void Delete();
    void DeleteChildren();
    // Deletes the first child of that key, whatever its type; -1 when none.
    int16_t DeleteTag(const char* key);
    // Removes every dictionary and array left without children, deepest first.
    void Cleanup();
    // Makes `dest` a deep copy of this tag: its type, key, value, data block
    // and copies of all the children (the children it had are freed). A copy
    // into this tag itself or one of its descendants does nothing.
    void CopyTo(PlistTag* dest) const;
    // Merges this tag into `dest`: each child updates the matching child of
    // `dest` (or is appended), which then becomes a deep copy of it.
    void AddTo(PlistTag* dest) const;

    // Typed creation; containers return the new (or existing) container.
    PlistTag* NewDictionary(const char* key);
    PlistTag* NewArray(const char* key);
    PlistTag* NewElement();  // an unkeyed dictionary: an array's element
    PlistTag* NewString(const char* key, const char* text);
    PlistTag* NewBoolean(const char* key, uint8_t flag);
    PlistTag* NewShort(const char* key, int16_t value);
    PlistTag* NewChar(const char* key, int8_t value);
    PlistTag* NewLong(const char* key, int32_t value);
    PlistTag* NewRealNumber(const char* key, double value, int8_t decimals);
    PlistTag* NewRGBColor(const char* key, const RGBColor& color);

    PlistTag* FindString(const char* key, uint8_t create) { return FindTag(kPlistString, key, create); }
    PlistTag* FindDictionary(const char* key, uint8_t create) { return FindTag(kPlistDict, key, create); }
    PlistTag* FindNumber(const char* key, uint8_t create) { return FindTag(kPlistInteger, key, create); }
    PlistTag* FindBoolean(const char* key, uint8_t create) { return FindTag(kPlistBoolean, key, create); }
    PlistTag* FindShort(const char* key, uint8_t create) { return FindTag(kPlistInteger, key, create); }
    PlistTag* FindLong(const char* key, uint8_t create) { return FindTag(kPlistInteger, key, create); }
    PlistTag* FindChar(const char* key, uint8_t create) { return FindTag(kPlistInteger, key, create); }
    PlistTag* FindPoint(const char* key, uint8_t create) { return FindTag(kPlistDict, key, create); }
    PlistTag* FindArray(const char* key, uint8_t create) { return FindTag(kPlistArray, key, create); }
    PlistTag* FindData(const char* key, uint8_t create) { return FindTag(kPlistData, key, create); }

    // Typed reads. A missing key (without creation) leaves `out` untouched,
    // except for the two GetString forms, which then give the empty string.
    // A string of 32 characters or more is refused by the 31-character form:
    // `out` is then empty too.
    PlistTag* GetString(const char* key, StringPtr out, uint8_t create);
    PlistTag* GetString255(const char* key, StringPtr out, uint8_t create);
    PlistTag* GetString(const char* key, std::string* out, uint8_t create);
    PlistTag* GetNumber(const char* key, int32_t* out, uint8_t create);
    PlistTag* GetShort(const char* key, int16_t* out, uint8_t create);  // the low 16 bits
    PlistTag* GetChar(const char* key, int8_t* out, uint8_t create);    // the low 8 bits
    PlistTag* GetLong(const char* key, int32_t* out, uint8_t create);
    // "true/" gives 1, "false/" 0; any other text leaves `out` untouched. A
    // boolean made because the key was missing holds `out`'s value.
    PlistTag* GetBoolean(const char* key, uint8_t* out, uint8_t create);
    PlistTag* GetRealNumber(const char* key, double* out, uint8_t create);
    // Dictionaries of "H", "V" / "Left", "Top", "Right", "Bottom" / "Red",
    // "Green", "Blue"; nil and `out` untouched when missing.
    PlistTag* GetPoint(const char* key, Point* out);
    PlistTag* GetRect(const char* key, Rect* out);
    PlistTag* GetRGBColor(const char* key, RGBColor* out);

    // Typed writes, creating the child when missing: 0, or -1 when no child
    // resulted. Texts longer than 31 (255) characters are fatal.
    int16_t SetString(const char* key, const char* text);
    int16_t SetString255(const char* key, const char* text);
    int16_t SetNumber(const char* key, int32_t value);
    int16_t SetShort(const char* key, int16_t value);
    int16_t SetLong(const char* key, int32_t value);
    int16_t SetChar(const char* key, int8_t value);
    int16_t SetBoolean(const char* key, uint8_t flag);
    int16_t SetPoint(const char* key, Point point);

    // The text form (plist_text.cpp). LoadBuffer and the loaders give 0, or
    // -1 for a text they refuse: no "<dict>", cut short before the root's
    // "</dict>", or outside the format (nesting deeper than 256 levels, more
    // than 32,767 children in one tag, names or keys over 31 characters, an
    // array without a key, more tags than one per kPlistBytesPerTag bytes of
    // text). A refused text leaves the tree empty.
    void SaveBuffer(TextBuffer* buffer) const;
    int16_t LoadBuffer(TextBuffer* buffer);
    // Files are replaced whole (through a temporary file and a rename);
    // streams are written from their start and cut at the text's end. Enciphered files run the whole
    // text through the cipher with the key.
    OSErr SaveFile(FileClass* file) const;
    OSErr SaveFile(FILE* stream) const;
    OSErr SaveEncryptedFile(FileClass* file, ConstStringPtr key) const;
    OSErr SaveEncryptedFile(FILE* stream, ConstStringPtr key) const;
    int16_t LoadFile(FileClass* file);
    int16_t LoadFile(FILE* stream);
    int16_t LoadEncryptedFile(FileClass* file, ConstStringPtr key);
    int16_t LoadEncryptedFile(FILE* stream, ConstStringPtr key);
    // Writes the tree to the desktop as name + ".plist"; reads the desktop's
    // "version.plist" into this tree.
    void ExportFile(const char* name) const;
    void ImportFile();

    // Data items (plist_text.cpp): bytes kept as base64 text, compressed
    // first when asked, then enciphered with a non-empty key (the bytes at
    // that step must number at least 32). 0, or -1 when no "data" child
    // could be found or made (SetData) or there is none (GetData: outputs
    // untouched), or -2 for an item that does not decode with the given
    // options (GetData: outputs untouched).
    int16_t SetData(const char* key, const void* bytes, int32_t length, uint8_t compress, const char* cipherKey);
    int16_t SetData(const char* key, const ByteBlock& bytes, uint8_t compress, const char* cipherKey);
    int16_t GetData(const char* key, ByteBlock* bytes, int32_t* length, uint8_t expand, const char* cipherKey);
    // Arrays of 8-bit elements as their bytes, of 16-bit elements as
    // big-endian numbers. LoadArray empties the array when the item is
    // missing or does not decode.
    int16_t SaveArray(const char* key, Array<char>& array, uint8_t compress, const char* cipherKey);
    int16_t SaveArray(const char* key, Array<unsigned char>& array, uint8_t compress, const char* cipherKey);
    int16_t SaveArray(const char* key, Array<int16_t>& array, uint8_t compress, const char* cipherKey);
    int16_t SaveArray(const char* key, Array<uint16_t>& array, uint8_t compress, const char* cipherKey);
    int16_t LoadArray(const char* key, Array<char>* array, uint8_t expand, const char* cipherKey);
    int16_t LoadArray(const char* key, Array<unsigned char>* array, uint8_t expand, const char* cipherKey);
    int16_t LoadArray(const char* key, Array<int16_t>* array, uint8_t expand, const char* cipherKey);
    int16_t LoadArray(const char* key, Array<uint16_t>* array, uint8_t expand, const char* cipherKey);

private:
    friend class PlistReader;
    friend class PlistWriter;

    // The structural part of NewTag, without its checks: update the
    // dictionary's child of that type and key, or append a new child.
    PlistTag* PutChild(const char* type, const char* key, const char* value);
    void RemoveFromParent();
    void SetText(StringPtr field, const char* text, int limit);
    // The first child of that type and key, or nil (no creation).
    PlistTag* Lookup(const char* type, const char* key);
    // Drops the children list without freeing the children, which become
    // roots.
    void DetachChildren();
    // The parent's index no longer holds this tag under its old type and key.
    void TypeOrKeyChanged();
    // Takes the other tag's type and key (telling the parent when they change).
    void TakeTypeAndKeyOf(const PlistTag& other);

    Str31 type{};
    Str31 key{};
    Str255 value{};
    ByteBlock dataBlock;  // the base64 text of a "data" tag
    PlistTag* parent = nullptr;
    // The children in insertion order (grown geometrically: a text of
    // thousands of elements reads in linear time).
    std::vector<PlistTag*> child;
    // With many children: the first child of each type and key, by the two
    // texts length-prefixed one after the other. Built on the first search,
    // kept up to date by appending, dropped by any other change of the list
    // or of a child's type or key.
    std::unique_ptr<std::unordered_map<std::string, PlistTag*>> index;
};

// A root tag that frees its whole tree when it goes.
class PlistRoot : public PlistTag {
public:
    ~PlistRoot() { DeleteChildren(); }
};

// The text reader refuses a text that would make more tags than one per this
// many bytes: the shortest element the writer writes ("<true/>", without its
// indentation and line end) is 7 bytes, so nothing written by it is refused,
// while a text of bare "<a>" elements cannot turn each 3 bytes into a tag of
// several hundred.
constexpr int32_t kPlistBytesPerTag = 7;
