#include "engine/files/failure_words.h"

#include "platform/files.h"
#include "platform/result_codes.h"

std::string FailureWords(OSErr code) {
    static const struct {
        OSErr code;
        const char* words;
    } kMeanings[] = {
        {fBsyErr, "file is busy"},         {vLckdErr, "volume is locked"},
        {fLckdErr, "file is locked"},      {wPrErr, "disk write protected"},
        {fnfErr, "file not found"},        {eofErr, "end of file"},
        {fnOpnErr, "file not open"},       {nsvErr, "no such volume"},
        {dskFulErr, "disk full"},          {dirFulErr, "directory full"},
        {permErr, "permission denied"},    {dirNFErr, "not a folder, or a folder on its path is missing"},
        {ioErr, "input/output error"},     {bdNamErr, "bad file name"},
        {tmfoErr, "too many files open"},  {paramErr, "not a file that can be used here"},
        {dupFNErr, "already exists"},      {memFullErr, "out of memory"},
        {mapReadErr, "its resource map is damaged"},
    };
    for (const auto& meaning : kMeanings)
        if (meaning.code == code) return meaning.words;
    return std::string();
}

namespace {
// A folder that could not be used because something else bears its name
// says so: the code alone does not tell it from a missing folder on the way.
bool IsItemOtherThanFolder(const std::string& path) {
    PlatformItemInfo item{};
    return PlatformGetItemInfo(path, &item) == noErr && !item.isFolder;
}
}  // namespace

std::string FailureDetail(const std::string& path, OSErr code) {
    // -1 is the searches' own answer when no item matches.
    const std::string words = code == -1                                     ? "not found"
                              : code == dirNFErr && IsItemOtherThanFolder(path) ? "a file, not a folder"
                                                                               : FailureWords(code);
    const std::string number = std::to_string(code);
    return path + ": " + (words.empty() ? "error " + number : words + " (" + number + ")");
}
