// The picture files the platform writes (print and --print), and how a file name names one:
// by its extension, in any case.
#pragma once

#include <optional>
#include <string_view>

enum class mclPictureFormat { Png, Svg, Pdf };

// The format that a file name's extension (.png, .svg, .pdf, in any case) names, if any. A name
// that is only an extension (".png") has none.
std::optional<mclPictureFormat> mclPictureFormatOfFile(std::string_view file);

// ".png", ".svg" or ".pdf".
const char* mclPictureExtension(mclPictureFormat format);
