// The platform's own command-line options, read before the program starts (like a toolkit's
// options): the program itself always starts with no arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct mclOptions {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::optional<std::uint64_t> seed;  // --seed, else MEANDRIX_SEED; none: a fresh seed
  std::vector<std::string> execs;  // callback strings to run after start-up, in order
  std::string grabFile;            // PNG of the window as shown
  std::string printFile;           // the figure without controls; format by extension
                                   // (picture_format.h)
  std::string layoutFile;          // a window layout the user chose instead of the program's
};

struct mclOptionsResult {
  mclOptions options;
  std::string error;  // empty when the command line is good
};

// Reads the command line, and the environment variable MEANDRIX_SEED when there is no --seed
// (a bad one is an error worded as the option's).
mclOptionsResult mclParseOptions(int argc, const char* const argv[]);
std::string mclUsage(const char* program);
std::string mclHelpText(const char* program);
