// Conversions between the platform's 16-bit character codes and UTF-8.
#pragma once

#include <string>
#include <string_view>

std::u16string mxUtf8ToUtf16(std::string_view utf8);
std::string mxUtf16ToUtf8(std::u16string_view utf16);
