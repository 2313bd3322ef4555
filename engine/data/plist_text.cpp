// The text form of a property-list tree, its files, and the data items kept
// in it.
//
// The text is the body of an XML property list without its heading: it
// begins with the root's "<dict>", one element per line, each line indented
// by tabs (one per level, at most 31) and ended by a carriage return, except
// the last. "&", "<" and ">" in keys and values are written as "&amp;",
// "&lt;" and "&gt;".
//
// The reader skips everything before the first "<dict>" (an XML heading, a
// document type, a "plist" element) and nothing after the root's "</dict>"
// is read. A text is refused (the tree left empty) when it has no "<dict>",
// ends before the root's "</dict>", or lies outside what the writer can
// write back. Repeated keys of the same type in a dictionary update the earlier
// child; an element without a key line takes the key of the last key line in
// its dictionary; elements of arrays have no keys; text between elements is
// ignored; an element of another name becomes a tag of that type.
#include <cstring>
#include <string>

#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "engine/core/errors.h"
#include "engine/data/base64.h"
#include "engine/data/cipher.h"
#include "engine/data/compression.h"
#include "engine/files/file_finding.h"
#include "engine/text/strings.h"
#include "platform/big_endian.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"

namespace {
constexpr int kDeepestNesting = 256;
constexpr uint32_t kMostChildren = 32767;

// The writer's state: the indentation of the current line, and whether the
// root (whose key is never written) is being written.
Str255 tabsStr;
uint8_t firstTag;

const unsigned char kTab[] = {1, '\t'};

void WriteEscaped(TextBuffer* buffer, ConstStringPtr text) {
    for (int i = 1; i <= text[0]; i++) {
        switch (text[i]) {
            case '&': buffer->WriteText("&amp;"); break;
            case '<': buffer->WriteText("&lt;"); break;
            case '>': buffer->WriteText("&gt;"); break;
            default: buffer->WriteChar(text[i]);
        }
    }
}

std::string Unescaped(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); i++) {
        if (text.compare(i, 5, "&amp;") == 0) {
            plain += '&';
            i += 4;
        } else if (text.compare(i, 4, "&lt;") == 0) {
            plain += '<';
            i += 3;
        } else if (text.compare(i, 4, "&gt;") == 0) {
            plain += '>';
            i += 3;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string TextOf(ConstStringPtr field) { return std::string(reinterpret_cast<const char*>(field + 1), field[0]); }

void CipherKeyOf(const char* cipherKey, StringPtr key) { CToPStr(cipherKey, key); }
}  // namespace

class PlistWriter {
public:
    static void WriteTag(const PlistTag& tag, TextBuffer* buffer) {
        bool container = tag.IsType(kPlistDict) || tag.IsType(kPlistArray);
        if (tag.IsType(kPlistArray) && tag.key[0] == 0)
            ErrorDialog("PlistTag::WriteTag() failed because an array was unnamed.", "", 0, 1);
        int added = 0;
        // A child of a dictionary always gets its key line, even an empty
        // one: without it the reader would give it the key read before it.
        bool inDictionary = tag.parent && tag.parent->IsType(kPlistDict);
        if ((tag.key[0] != 0 || inDictionary) && !firstTag) {
            if (AddString(kTab, tabsStr) == 0) added++;
            buffer->WriteText(tabsStr);
            buffer->WriteText("<key>");
            WriteEscaped(buffer, tag.key);
            buffer->WriteText("</key>\r");
        }
        firstTag = 0;
        if (tag.parent && tag.parent->IsType(kPlistArray) && AddString(kTab, tabsStr) == 0) added++;
        buffer->WriteText(tabsStr);
        if (tag.IsType(kPlistBoolean)) {
            buffer->WriteChar('<');
            buffer->WriteText(tag.value);
            buffer->WriteText(">\r");
        } else if (tag.type[0] != 0) {
            WriteElementName(buffer, "<", tag.type);
            if (!container) {
                if (!tag.IsType(kPlistData))
                    WriteEscaped(buffer, tag.value);
                else if (tag.dataBlock)
                    buffer->WriteData(tag.dataBlock.data(), int32_t(tag.dataBlock.size()));
                WriteElementName(buffer, "</", tag.type);
            }
            buffer->WriteChar('\r');
        }
        for (uint32_t i = 0; i < tag.child.size(); i++) WriteTag(*tag.child[i], buffer);
        if (container) {
            buffer->WriteText(tabsStr);
            WriteElementName(buffer, "</", tag.type);
            buffer->WriteChar('\r');
        }
        tabsStr[0] = uint8_t(tabsStr[0] - added);
    }

private:
    static void WriteElementName(TextBuffer* buffer, const char* opening, ConstStringPtr type) {
        buffer->WriteText(opening);
        buffer->WriteText(type);
        buffer->WriteChar('>');
    }
};

class PlistReader {
public:
    // At most one tag per kPlistBytesPerTag bytes of the text.
    explicit PlistReader(TextBuffer* text)
        : buffer(text), tagsLeft(text->DataSize() > 0 ? text->DataSize() / kPlistBytesPerTag : 0) {}

    enum class End { closed, endOfText, refused };

    End ReadTag(PlistTag* tag, int depth) {
        std::string currentKey;
        while (buffer->FindChar('<', 1) >= 0) {
            if (Peek() == '/') {
                buffer->OffsPos(1);
                if (ReadName() == TextOf(tag->type)) return End::closed;
                continue;
            }
            std::string name = ReadName();
            if (name.empty()) continue;
            // Booleans are written as <true/> and <false/> only: an element
            // named "boolean" could not be written back as it was read.
            if (name.size() > 31 || name == kPlistBoolean || name.find('\0') != std::string::npos)
                return End::refused;
            if (name == "key") {
                SkipClosingBracketAndTabs();
                currentKey = Unescaped(ReadUpTo("<"));
                if (currentKey.size() > 31) return End::refused;
                continue;
            }
            const char* key = tag->IsType(kPlistArray) ? "" : currentKey.c_str();
            if (tagsLeft-- <= 0) return End::refused;
            if (name == "true/" || name == "false/") {
                tag->PutChild(kPlistBoolean, key, name.c_str());
            } else {
                PlistTag* made = tag->PutChild(name.c_str(), key, "");
                if (Peek() == '>') buffer->OffsPos(1);
                if (buffer->Read() < buffer->DataEnd() && Peek() != '<') ReadContents(made);
                if (made->IsType(kPlistDict) || made->IsType(kPlistArray)) {
                    if ((made->IsType(kPlistArray) && made->key[0] == 0) || depth >= kDeepestNesting)
                        return End::refused;
                    End end = ReadTag(made, depth + 1);
                    if (end != End::closed) return end;
                }
            }
            if (tag->child.size() > kMostChildren) return End::refused;
        }
        return End::endOfText;
    }

private:
    uint8_t Peek() const { return buffer->Read() < buffer->DataEnd() ? *buffer->Read() : 0; }

    // An element name: up to a line end, a tab, "<", ">" or the end.
    std::string ReadName() {
        Str255 name;
        buffer->ReadText(name);
        return TextOf(name);
    }

    // The text up to (not including) the first of the stop characters, a 0
    // byte (texts in the tree end there anyway) or the end.
    std::string ReadUpTo(const char* stops) {
        uint8_t* from = buffer->Read();
        while (buffer->Read() < buffer->DataEnd() && !std::strchr(stops, Peek())) buffer->OffsPos(1);
        return std::string(reinterpret_cast<const char*>(from), size_t(buffer->Read() - from));
    }

    void SkipClosingBracketAndTabs() {
        if (Peek() == '>') buffer->OffsPos(1);
        while (buffer->Read() < buffer->DataEnd() && Peek() == '\t') buffer->OffsPos(1);
    }

    void ReadContents(PlistTag* made) {
        if (made->IsType(kPlistData)) {
            uint8_t* start = buffer->Read();
            while (buffer->Read() < buffer->DataEnd() && !buffer->CheckSkipChar(Peek())) buffer->OffsPos(1);
            uint32_t length = uint32_t(buffer->Read() - start);
            made->dataBlock = ByteBlock::Allocate(length);
            if (made->dataBlock) std::memcpy(made->dataBlock.data(), start, length);
        } else {
            // Values keep at most 254 characters, counted once unescaped.
            std::string text = Unescaped(ReadUpTo("<\r\n\t")).substr(0, 254);
            made->SetText(made->value, text.c_str(), 255);
        }
    }

    TextBuffer* buffer;
    int32_t tagsLeft;
};

void PlistTag::SaveBuffer(TextBuffer* buffer) const {
    buffer->Init(TextBuffer::kGrowthStep);
    tabsStr[0] = 0;
    firstTag = 1;
    PlistWriter::WriteTag(*this, buffer);
    firstTag = 0;
    if (buffer->DataSize() > 0 && buffer->DataEnd()[-1] == '\r') {
        buffer->EndPos();
        buffer->OffsPos(-1);
        buffer->DeleteChars(1);
    }
}

int16_t PlistTag::LoadBuffer(TextBuffer* buffer) {
    DeleteChildren();
    buffer->SetPos(0);
    buffer->AddSkipChar('<');
    buffer->AddSkipChar('>');
    for (uint8_t c : {uint8_t(' '), uint8_t(','), uint8_t(';'), uint8_t(0xCA)}) buffer->RemoveSkipChar(c);
    const unsigned char rootElement[] = "\x06<dict>";
    if (buffer->FindText(rootElement, 1, 1, 1) < 0) return -1;
    SetText(type, kPlistDict, 31);
    if (PlistReader(buffer).ReadTag(this, 1) != PlistReader::End::closed) {
        DeleteChildren();
        return -1;
    }
    return 0;
}

OSErr PlistTag::SaveFile(FileClass* file) const {
    TextBuffer buffer;
    SaveBuffer(&buffer);
    return buffer.SaveFile(file);
}

OSErr PlistTag::SaveFile(FILE* stream) const {
    TextBuffer buffer;
    SaveBuffer(&buffer);
    return buffer.SaveFile(stream);
}

OSErr PlistTag::SaveEncryptedFile(FileClass* file, ConstStringPtr key) const {
    TextBuffer buffer;
    SaveBuffer(&buffer);
    buffer.CryptData(key);
    return buffer.SaveFile(file);
}

OSErr PlistTag::SaveEncryptedFile(FILE* stream, ConstStringPtr key) const {
    TextBuffer buffer;
    SaveBuffer(&buffer);
    buffer.CryptData(key);
    return buffer.SaveFile(stream);
}

namespace {
// Deciphers a whole file's text; a text too short to have been enciphered
// is refused rather than handed to the cipher.
bool Decipher(TextBuffer* buffer, ConstStringPtr key) {
    if (buffer->DataSize() < kCryptMinimumLength) return false;
    buffer->CryptData(key);
    return true;
}
}  // namespace

int16_t PlistTag::LoadFile(FileClass* file) {
    TextBuffer buffer;
    if (buffer.LoadFile(file) != noErr) {
        DeleteChildren();
        return -1;
    }
    return LoadBuffer(&buffer);
}

int16_t PlistTag::LoadFile(FILE* stream) {
    TextBuffer buffer;
    // Only a file is read to its end: a FIFO or device could keep the
    // reader waiting for ever.
    if ((stream && !PlatformStreamIsRegularFile(stream)) || buffer.LoadFile(stream, 0) != noErr) {
        DeleteChildren();
        return -1;
    }
    return LoadBuffer(&buffer);
}

int16_t PlistTag::LoadEncryptedFile(FileClass* file, ConstStringPtr key) {
    TextBuffer buffer;
    if (buffer.LoadFile(file) != noErr || !Decipher(&buffer, key)) {
        DeleteChildren();
        return -1;
    }
    return LoadBuffer(&buffer);
}

int16_t PlistTag::LoadEncryptedFile(FILE* stream, ConstStringPtr key) {
    TextBuffer buffer;
    if ((stream && !PlatformStreamIsRegularFile(stream)) || buffer.LoadFile(stream, 0) != noErr || !Decipher(&buffer, key)) {
        DeleteChildren();
        return -1;
    }
    return LoadBuffer(&buffer);
}

void PlistTag::ExportFile(const char* name) const {
    if (!name) return;
    if (!FSRefIsValid(desktopFOLD.ref)) FindDesktopFolder(&desktopFOLD);
    Str255 fileName;
    CToPStr(name, fileName);
    if (fileName[0] > 31) fileName[0] = 31;
    const unsigned char extension[] = "\x06.plist";
    AddString(extension, fileName);
    FileClass file;
    if (FindFile(&file, fileName, &desktopFOLD, kAnyCode, FourCC("TEXT"), kAnyItem) == noErr) {
        OSErr result = DeleteFile(&file);
        if (result == fBsyErr) ErrorDialog("The output file is open.", std::to_string(result).c_str(), 0, 1);
        else if (result != noErr) ErrorDialog("Deleting the old file failed.", std::to_string(result).c_str(), 0, 0);
    }
    OSErr result = CreateFile(&file, fileName, &desktopFOLD);
    if (result == dupFNErr) {
        UniqueFileName(fileName, &desktopFOLD, 1);
        result = CreateFile(&file, fileName, &desktopFOLD);
    }
    if (result != noErr) {
        // Nothing was made to write into: report it and stop here.
        ErrorDialog("Unable to create an output file.", std::to_string(result).c_str(), 0, 0);
        return;
    }
    if (OpenFile(&file, 1, 0) != noErr) return;
    SaveFile(&file);
    CloseFile(&file);
}

void PlistTag::ImportFile() {
    FileClass file;
    if (FindFile(&file, "version.plist", &desktopFOLD) != noErr) {
        AlertDialog("Couldn't find the specified plist file.", "", "OK");
        return;
    }
    if (OpenFile(&file, 1, 0) != noErr) {
        AlertDialog("Couldn't open the specified plist file.", "", "OK");
        return;
    }
    LoadFile(&file);
    CloseFile(&file);
}

int16_t PlistTag::SetData(const char* dataKey, const void* bytes, int32_t length, uint8_t compress,
                          const char* cipherKey) {
    if (length < 0 || (length > 0 && !bytes)) return -1;
    PlistTag* tag = FindData(dataKey, 1);
    if (!tag) return -1;
    ByteBlock block;
    if (compress) {
        block = CompressData(bytes, length);
        if (!block) ErrorDialog("Fatal memory error!", "PlistTag::SetData()", 0, 1);
    } else {
        block = ByteBlock::Allocate(uint32_t(length));
        if (!block) ErrorDialog("Fatal memory error!", "PlistTag::SetData()", 0, 1);
        if (length) std::memcpy(block.data(), bytes, size_t(length));
    }
    if (!block) return -1;
    if (cipherKey && *cipherKey) {
        Str255 key;
        CipherKeyOf(cipherKey, key);
        CryptData(block.data(), int32_t(block.size()), key);
    }
    ByteBlock text = ByteBlock::Allocate(base64_encodeSizeNeeded(block.size()) + 1);
    if (!text) {
        ErrorDialog("Fatal memory error!", "PlistTag::SetData()", 0, 1);
        return -1;
    }
    int32_t written = base64_encode(block.data(), reinterpret_cast<char*>(text.data()), int32_t(block.size()), -1);
    text.Truncate(uint32_t(written));
    tag->dataBlock = std::move(text);
    return 0;
}

int16_t PlistTag::SetData(const char* dataKey, const ByteBlock& bytes, uint8_t compress, const char* cipherKey) {
    return SetData(dataKey, bytes.data(), int32_t(bytes.size()), compress, cipherKey);
}

int16_t PlistTag::GetData(const char* dataKey, ByteBlock* bytes, int32_t* length, uint8_t expand,
                          const char* cipherKey) {
    PlistTag* tag = FindData(dataKey, 0);
    if (!tag) return -1;
    uint32_t textLength = tag->dataBlock ? tag->dataBlock.size() : 0;
    ByteBlock decoded = ByteBlock::Allocate(base64_decodeSizeNeeded(textLength));
    if (!decoded) ErrorDialog("Fatal memory error!", "PlistTag::GetData()", 0, 1);
    if (!decoded) return -1;
    int32_t count = textLength ? base64_decode(reinterpret_cast<const char*>(tag->dataBlock.data()), decoded.data(),
                                               int32_t(textLength), int32_t(decoded.size()))
                               : 0;
    if (count < 0) return -2;
    decoded.Truncate(uint32_t(count));
    if (cipherKey && *cipherKey) {
        if (count < kCryptMinimumLength) return -2;  // no enciphered item is this short
        Str255 key;
        CipherKeyOf(cipherKey, key);
        CryptData(decoded.data(), count, key);
    }
    if (expand) {
        ExpandFailure failure = ExpandFailure::none;
        ByteBlock expanded = ExpandData(decoded.data(), decoded.size(), &failure);
        if (!expanded) {
            if (failure == ExpandFailure::outOfMemory) ErrorDialog("Fatal memory error!", "PlistTag::GetData()", 0, 1);
            return -2;
        }
        decoded = std::move(expanded);
    }
    if (length) *length = int32_t(decoded.size());
    *bytes = std::move(decoded);
    return 0;
}

namespace {
template <class T>
ByteBlock BytesOfArray(Array<T>& array) {
    ByteBlock block = ByteBlock::Allocate(uint32_t(array.Size() * sizeof(T)));
    if (!block) ErrorDialog("Fatal memory error!", "PlistTag::SaveArray()", 0, 1);
    for (uint32_t i = 0; block && i < array.Size(); i++) {
        if constexpr (sizeof(T) == 2)
            WriteBigEndian16(block.data() + 2 * i, uint16_t(array[i]));
        else
            block.data()[i] = uint8_t(array[i]);
    }
    return block;
}

template <class T>
int16_t LoadArrayItem(PlistTag* tag, const char* key, Array<T>* array, uint8_t expand, const char* cipherKey) {
    ByteBlock bytes;
    int16_t result = tag->GetData(key, &bytes, nullptr, expand, cipherKey);
    uint32_t count = result == 0 ? bytes.size() / sizeof(T) : 0;
    array->ManualInit(count);
    array->SetName("(*array)");
    for (uint32_t i = 0; i < count; i++) {
        if constexpr (sizeof(T) == 2)
            (*array)[i] = T(ReadBigEndian16(bytes.data() + 2 * i));
        else
            (*array)[i] = T(bytes.data()[i]);
    }
    return result;
}
}  // namespace

int16_t PlistTag::SaveArray(const char* key, Array<char>& array, uint8_t compress, const char* cipherKey) {
    return SetData(key, BytesOfArray(array), compress, cipherKey);
}
int16_t PlistTag::SaveArray(const char* key, Array<unsigned char>& array, uint8_t compress, const char* cipherKey) {
    return SetData(key, BytesOfArray(array), compress, cipherKey);
}
int16_t PlistTag::SaveArray(const char* key, Array<int16_t>& array, uint8_t compress, const char* cipherKey) {
    return SetData(key, BytesOfArray(array), compress, cipherKey);
}
int16_t PlistTag::SaveArray(const char* key, Array<uint16_t>& array, uint8_t compress, const char* cipherKey) {
    return SetData(key, BytesOfArray(array), compress, cipherKey);
}
int16_t PlistTag::LoadArray(const char* key, Array<char>* array, uint8_t expand, const char* cipherKey) {
    return LoadArrayItem(this, key, array, expand, cipherKey);
}
int16_t PlistTag::LoadArray(const char* key, Array<unsigned char>* array, uint8_t expand, const char* cipherKey) {
    return LoadArrayItem(this, key, array, expand, cipherKey);
}
int16_t PlistTag::LoadArray(const char* key, Array<int16_t>* array, uint8_t expand, const char* cipherKey) {
    return LoadArrayItem(this, key, array, expand, cipherKey);
}
int16_t PlistTag::LoadArray(const char* key, Array<uint16_t>* array, uint8_t expand, const char* cipherKey) {
    return LoadArrayItem(this, key, array, expand, cipherKey);
}
