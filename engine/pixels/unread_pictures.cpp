/*
 * Looks a second time at a picture file that failed to load, to tell an absent one from an
 * unusable one, and words the error dialog or the standard error line to match.
 */
#include "engine/pixels/unread_pictures.h"

#include "engine/core/errors.h"
#include "engine/pixels/png_images.h"
#include "engine/text/text_encoding.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"

bool PictureIsMissing(const std::string& path) {
    int32_t width = 0, height = 0;
    return GetPNGDimensions(path.c_str(), &width, &height) == fnfErr;
}

void ReportUnreadPicture(const std::string& path, const char* name, uint8_t fatal) {
    ErrorDialog(PictureIsMissing(path) ? "Image file is missing:" : "Image file is damaged:", name, 0, fatal);
}

// Each round searches from just before the slash found last, so "a/b/c.png" with 2 items goes 9,
// 3, 1 and gives "b/c.png". Too few slashes end in npos and the whole path.
std::string PictureNameInData(const std::string& path, int items) {
    size_t start = path.size();
    for (int i = 0; i < items && start != std::string::npos && start > 0; i++) start = path.rfind('/', start - 1);
    const std::string tail = start == std::string::npos ? path : path.substr(start + 1);
    return ConvertUnicodeToCStr(tail.c_str());
}

void SayPictureGoneWithout(const std::string& path, bool mayBeLeftOut) {
    const bool missing = PictureIsMissing(path);
    if (missing && mayBeLeftOut) return;
    PlatformReportUnusableFile(path, missing ? "there is no such file" : "it is not a PNG picture, or it is damaged");
}
