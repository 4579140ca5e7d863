/*
 * Names a picture format from a file's extension, ignoring ASCII case, and gives each format's
 * extension back. The extensions compared against come from mclPictureExtension itself, so the two
 * directions always agree.
 */
#include "platform/runtime/picture_format.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

}  // namespace

std::optional<mclPictureFormat> mclPictureFormatOfFile(std::string_view file) {
  // extension() keeps the dot and takes only the last one, so "plot.tar.PDF" gives ".PDF" and so
  // Pdf.
  const std::string extension = std::filesystem::path(file).extension().string();
  for (mclPictureFormat format : {mclPictureFormat::Png, mclPictureFormat::Svg, mclPictureFormat::Pdf})
    if (equalIgnoringAsciiCase(extension, mclPictureExtension(format))) return format;
  return std::nullopt;
}

const char* mclPictureExtension(mclPictureFormat format) {
  switch (format) {
    case mclPictureFormat::Png: return ".png";
    case mclPictureFormat::Pdf: return ".pdf";
    case mclPictureFormat::Svg: break;
  }
  return ".svg";
}
