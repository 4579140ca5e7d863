// Fuzz target: any text as a callback string, parsed and run with the program's own function
// table against the program's real window (the graphics model alone, no window system: print
// and the clipboard refuse). Every input starts from a freshly opened window and seed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "frame/program_tables.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"
#include "platform/runtime/callback_string.h"
#include "platform/runtime/program.h"
#include "platform/runtime/runtime.h"
#include "window/Meandrix.h"

namespace {

std::ostringstream console;  // what the strings show is of no interest here

void startOnce() {
  static const bool started = [] {
    setenv("MEANDRIX_DATA_DIR", MEANDRIX_SOURCE_DIR "/resources", 1);
    mclSetConsole(&console);
    mclStartProgram(&_main_info);
    return true;
  }();
  (void)started;
}

void freshWindow() {
  for (graphics::GraphicsObject* figure : graphics::root().children())
    graphics::deleteObject(*figure);
  mclSeedRandom(1);
  mclFeval(mlxMeandrix, 0, {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  startOnce();
  freshWindow();
  console.str("");
  try {
    mclEvalString(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const mclError&) {
    // A string that does not parse, or a call that fails: an ordinary error.
  }
  return 0;
}
