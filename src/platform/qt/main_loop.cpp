#include "platform/qt/main_loop.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

#include "platform/array/array.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/callback_string.h"
#include "platform/runtime/options.h"

namespace {

constexpr const char* kVersion = "0.1.0";

std::uint64_t chooseSeed(const mclOptions& options) {
  if (options.seed) return *options.seed;
  if (const char* text = std::getenv("MEANDRIX_SEED")) {
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(text, &end, 10);
    if (*text && end && *end == '\0') return seed;
  }
  return mclFreshSeed();
}

// Runs one piece of work as an event of the loop: an error that escapes it is shown on the
// console and ends that piece only. Returns false when an error escaped.
template <typename Work>
bool runGuarded(Work&& work) {
  try {
    work();
    return true;
  } catch (const mclError& e) {
    mclConsole() << "Error: " << e.what() << '\n';
  } catch (const std::bad_alloc&) {
    mclConsole() << "Error: Out of memory.\n";
  }
  return false;
}

}  // namespace

int mclMainhg(int argc, const char** argv, mlxFunctionPtr mainFunction, int /*flags*/,
              const mclMainInfo* info) {
  const mclOptionsResult parsed = mclParseOptions(argc, argv);
  const char* program = argc > 0 ? argv[0] : "meandrix";
  if (!parsed.error.empty()) {
    std::cerr << program << ": " << parsed.error << '\n' << mclUsage(program) << '\n';
    return 2;
  }
  const mclOptions& options = parsed.options;
  if (options.help) {
    std::cout << mclHelpText(program);
    return 0;
  }
  if (options.version) {
    std::cout << "meandrix " << kVersion << '\n';
    return 0;
  }

  mclSeedRandom(chooseSeed(options));
  mclStartProgram(info);
  bool ok = runGuarded([&] { mclFeval(mainFunction, 0, {}); });
  if (ok) {
    for (const std::string& text : options.execs)
      ok = runGuarded([&] { mclEvalString(text); }) && ok;
  }
  mclConsole().flush();
  mclEndProgram(info);
  return ok ? 0 : 1;
}
