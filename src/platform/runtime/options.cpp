/*
 * Turns the command line into an mclOptions record, or into the first error met, and takes the
 * seed from the environment when no --seed was given. Each word is matched by name. Options that
 * take a value read it after '=' in the same word, or as the next word, which the loop then skips.
 * A bad word stops parsing at once, so the options read before it stay in the result beside the
 * error text. mclUsage and mclHelpText build the text shown for a bad command line and for --help.
 */
#include "platform/runtime/options.h"

#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/runtime/picture_format.h"

namespace {

// Read only when no --seed was given and neither --help nor --version was asked for.
constexpr const char* kSeedVariable = "MEANDRIX_SEED";

// The one reading of a seed, from the command line or the environment: decimal digits only,
// from 0 to the largest 64-bit number.
std::optional<std::uint64_t> parseSeed(const char* text) {
  // Null and empty text both give no seed, so an empty value is never read as 0.
  if (!text || !*text) return std::nullopt;
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(*c - '0');
    // Checked before multiplying so the sum never wraps: value * 10 + digit stays in range exactly
    // when value <= (largest - digit) / 10, in integer division.
    if (value > (kLargest - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string badSeed(std::string_view source) {
  return std::string(source) + " needs a whole number from 0 to 18446744073709551615";
}

}  // namespace

mclOptionsResult mclParseOptions(int argc, const char* const argv[]) {
  mclOptionsResult result;
  mclOptions& o = result.options;
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Options that take a value accept it as the next word or after '='.
    std::string_view name = arg;
    const char* value = nullptr;
    // Only words starting with "--" are split at '=', so "-h=x" is an unknown option; value then
    // points into argv itself, just after the '='.
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = argv[i] + eq + 1;
    }
    const auto takeValue = [&]() -> const char* {
      if (value) return value;
      // Takes the next word even when it looks like an option, so "--exec --headless" runs the
      // text "--headless"; the ++i keeps the loop from reading that word again.
      if (i + 1 < argc) return argv[++i];
      return nullptr;
    };
    if (name == "--headless") {
      o.headless = true;
    } else if (name == "--help" || name == "-h") {
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else if (name == "--seed") {
      // A repeated --seed keeps the last one, and an empty value after '=' is refused like any bad
      // one.
      o.seed = parseSeed(takeValue());
      if (!o.seed) {
        result.error = badSeed(name);
        return result;
      }
    } else if (name == "--exec" || name == "--grab" || name == "--print" || name == "--layout") {
      const char* text = takeValue();
      if (!text) {
        result.error = std::string(name) + " needs a value";
        return result;
      }
      if (name == "--exec") {
        // Each --exec adds to the list, while a repeated --grab, --layout or --print keeps only
        // the last value.
        o.execs.emplace_back(text);
      } else if (name == "--grab") {
        o.grabFile = text;
      } else if (name == "--layout") {
        // An empty name, as in "--layout=", is refused here, whereas --grab takes it as given.
        if (!*text) {
          result.error = "--layout needs a file name";
          return result;
        }
        o.layoutFile = text;
      } else {
        if (!mclPictureFormatOfFile(text)) {
          result.error = "--print needs a file ending in .png, .svg or .pdf: " + std::string(text);
          return result;
        }
        o.printFile = text;
      }
    } else {
      result.error = "unknown option: " + std::string(arg);
      return result;
    }
  }
  // The environment's seed, read as the option's, when the option is absent (and unset or
  // empty means absent).
  const char* seedText = std::getenv(kSeedVariable);
  // Skipped for --help and --version so that a bad variable cannot block them; a bad value leaves
  // the seed unset and sets the error.
  if (!o.seed && !o.help && !o.version && seedText && *seedText) {
    o.seed = parseSeed(seedText);
    if (!o.seed) result.error = badSeed(kSeedVariable);
  }
  return result;
}

std::string mclUsage(const char* program) {
  return std::string("usage: ") + program +
         " [--headless] [--seed N] [--layout FILE.fig] [--exec STRING]... [--grab FILE.png]"
         " [--print FILE.png|.svg|.pdf]"
         " [--help] [--version]";
}

std::string mclHelpText(const char* program) {
  return mclUsage(program) +
         "\n\n"
         "Meandrix draws many random walks and counts how often they run past a target.\n"
         "Without options it opens its window.\n\n"
         "Options:\n"
         "  --headless        no window system: start, run the --exec strings, then end\n"
         "  --seed N          seed of the random stream (default: a fresh seed each run;\n"
         "                    the environment variable MEANDRIX_SEED is used when this is absent)\n"
         "  --layout FILE     open the window from FILE instead of the program's own layout;\n"
         "                    its callbacks run as the program's own do, so use only a file\n"
         "                    you trust (the current folder is never searched for one)\n"
         "  --exec STRING     run STRING after start-up as if a control had fired it, e.g.\n"
         "                    --exec \"meandrixsw('Walk')\"; may be repeated, runs in order\n"
         "  --grab FILE       after the --exec strings, save a PNG of the window as shown\n"
         "  --print FILE      after the --exec strings, print the figure without its controls\n"
         "                    to FILE; the format follows the extension (.png, .svg, .pdf)\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n\n"
         "Exit status: 0 when no error escaped, 1 when one did, 2 for a bad command line.\n";
}
