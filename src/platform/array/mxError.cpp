#include "platform/array/mxError.h"

#include <cstdio>

void mclRaise(const std::string& message, const std::string& identifier) {
  throw mclError(message, identifier);
}

void mclRaiseOutOfMemory(double bytes) {
  char text[160];
  std::snprintf(text, sizeof text,
                "Out of memory: could not allocate %.0f bytes. Try fewer or shorter walks.", bytes);
  mclRaise(text, "MEANDRIX:nomem");
}
