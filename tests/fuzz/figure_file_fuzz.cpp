// Fuzz target: any bytes as the text of a figure file. Whatever loads is deleted again, so
// every input starts from the root alone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/array/mxError.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/figure_file.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    libsglmInitialize();
    return true;
  }();
  (void)started;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    for (graphics::Figure* figure : graphics::loadFigureText(text, "fuzz.fig"))
      graphics::deleteObject(*figure);
  } catch (const mclError&) {
    // A file it refuses: an ordinary error, and nothing was created.
  }
  if (graphics::liveObjectCount() != 1) __builtin_trap();  // something was left behind
  return 0;
}
