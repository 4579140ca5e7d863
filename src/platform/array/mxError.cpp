#include "platform/array/mxError.h"

#include <cmath>
#include <cstdio>

void mclRaise(const std::string& message, const std::string& identifier) {
  throw mclError(message, identifier);
}

void mclRaiseOutOfMemory(double bytes) {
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
  mclRaise(std::string("Out of memory: could not allocate ") + size +
               ". Try fewer or shorter walks.",
           "MEANDRIX:nomem");
}
