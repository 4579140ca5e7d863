#include "platform/array/mxError.h"

#include <cmath>
#include <cstdio>

namespace {

// Error texts quote what files, boxes and command lines hold, and reach the terminal: control
// characters in them (an escape sequence can clear or retitle the terminal, a carriage return
// can overwrite the line) are written as \xNN. Line breaks and tabs stay.
std::string printable(const std::string& message) {
  std::string out;
  out.reserve(message.size());
  char escaped[8];
  for (std::size_t i = 0; i < message.size(); ++i) {
    const auto c = static_cast<unsigned char>(message[i]);
    const auto next = i + 1 < message.size() ? static_cast<unsigned char>(message[i + 1]) : 0;
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) {
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {  // C1 controls, U+0080 to U+009F
      std::snprintf(escaped, sizeof escaped, "\\u%04X", next);
      out += escaped;
      ++i;
    } else {
      out.push_back(message[i]);
    }
  }
  return out;
}

}  // namespace

void mclRaise(const std::string& message, const std::string& identifier) {
  throw mclError(printable(message), identifier);
}

void mclArgumentError(std::string_view function, std::string_view problem) {
  std::string text(function);
  text.append(": ").append(problem).append(".");
  mclRaise(text);
}

std::string mclOutOfMemoryText(double bytes) {
  std::string text = mclOutOfMemory;
  if (!(bytes > 0)) return text;
  // Sizes read best in the largest unit that keeps a number of a few digits.
  static const char* const units[] = {"bytes", "KB", "MB", "GB", "TB", "PB"};
  int unit = 0;
  while (std::isfinite(bytes) && bytes >= 1024 && unit < 5) {
    bytes /= 1024;
    ++unit;
  }
  char size[64];
  if (std::isfinite(bytes) && bytes < 1e6)
    std::snprintf(size, sizeof size, "%.3g %s", bytes, units[unit]);
  else
    std::snprintf(size, sizeof size, "more than any machine has");
  return text + " It asked for " + size + ".";
}

void mclRaiseOutOfMemory(double bytes) { mclRaise(mclOutOfMemoryText(bytes), "platform:outOfMemory"); }
