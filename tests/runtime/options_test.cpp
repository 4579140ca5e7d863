// The platform's command-line options.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/runtime/options.h"
#include "platform/runtime/picture_format.h"

namespace {

// Every seed error ends with this text, whether the seed came from --seed or MEANDRIX_SEED;
// 18446744073709551615 is the largest 64-bit unsigned value (2^64 − 1), so the rows that add one
// to it must be refused rather than wrap.
constexpr const char* kSeedError = "needs a whole number from 0 to 18446744073709551615";

// Sets MEANDRIX_SEED (nullptr: unsets it) for the life of the scope.
class SeedVariable {
 public:
  // setenv with overwrite 1 replaces any value already set, so each row sees exactly the value it
  // names.
  explicit SeedVariable(const char* value) {
    if (value)
      setenv("MEANDRIX_SEED", value, 1);
    else
      unsetenv("MEANDRIX_SEED");
  }
  // The destructor always unsets the variable rather than restoring an earlier value, so a value
  // set outside the test is gone once the scope ends.
  ~SeedVariable() { unsetenv("MEANDRIX_SEED"); }
};

// mclParseOptions takes argc/argv, whose first word is the program's name and is not an option;
// the vector is taken by value, so the caller's word list is left as it was.
mclOptionsResult parse(std::vector<const char*> words) {
  words.insert(words.begin(), "meandrix");
  return mclParseOptions(static_cast<int>(words.size()), words.data());
}

TEST(Options, GoodCommandLines) {
  // The variable is unset so that the seed of 42 can only have come from the --seed option.
  const SeedVariable none(nullptr);
  // Both spellings of a valued option are used here, "--exec value" and "--exec=value", and both
  // land in execs in command-line order.
  const mclOptionsResult r = parse({"--headless", "--seed", "42", "--exec", "meandrixsw('Walk')",
                                    "--exec=disp(1)", "--print", "out.svg", "--grab=w.png",
                                    "--layout", "mine.fig"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.execs, (std::vector<std::string>{"meandrixsw('Walk')", "disp(1)"}));
  EXPECT_EQ(r.options.printFile, "out.svg");
  EXPECT_EQ(r.options.grabFile, "w.png");
  EXPECT_EQ(r.options.layoutFile, "mine.fig");
  EXPECT_TRUE(parse({}).error.empty());
  EXPECT_TRUE(parse({"--help"}).options.help);
  EXPECT_TRUE(parse({"--version"}).options.version);
}

TEST(Options, BadCommandLines) {
  struct Row {
    std::vector<const char*> words;
    const char* expected;
  };
  // The seed rows cover a missing value, a negative, a fraction, a leading space before the minus,
  // and one past the 64-bit maximum; "--layout" with no word after it and "--layout=" with an
  // empty value get different messages.
  const std::vector<Row> rows = {
      {{"--frobnicate"}, "unknown option: --frobnicate"},
      {{"walk"}, "unknown option: walk"},
      {{"--seed"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--seed", "1.5"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--seed", " -1"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--seed=18446744073709551616"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--exec"}, "--exec needs a value"},
      {{"--layout"}, "--layout needs a value"},
      {{"--layout="}, "--layout needs a file name"},
      {{"--print", "out.bmp"}, "--print needs a file ending in .png, .svg or .pdf: out.bmp"},
  };
  const SeedVariable none(nullptr);
  for (const Row& row : rows) EXPECT_EQ(parse(row.words).error, row.expected);
}

// The seed is read the same way from --seed and from MEANDRIX_SEED; the option wins.
TEST(Options, TheSeedVariableIsReadAsTheOption) {
  struct Row {
    const char* variable;  // nullptr: unset
    std::vector<const char*> words;
    std::optional<std::uint64_t> seed;
    std::string error;
  };
  // An empty variable counts as unset; a valid --seed wins even over an invalid variable ("abc"
  // with 3 gives 3); an invalid --seed is reported even when the variable is valid; and with
  // --help an invalid variable raises no error.
  const std::vector<Row> rows = {
      {nullptr, {}, std::nullopt, ""},
      {"", {}, std::nullopt, ""},  // set but empty: as if unset
      {"7", {}, 7u, ""},
      {"18446744073709551615", {}, 18446744073709551615u, ""},
      {"-1", {}, std::nullopt, std::string("MEANDRIX_SEED ") + kSeedError},
      {"abc", {}, std::nullopt, std::string("MEANDRIX_SEED ") + kSeedError},
      {"1.5", {}, std::nullopt, std::string("MEANDRIX_SEED ") + kSeedError},
      {"18446744073709551616", {}, std::nullopt, std::string("MEANDRIX_SEED ") + kSeedError},
      {"abc", {"--seed", "3"}, 3u, ""},
      {"7", {"--seed", "-1"}, std::nullopt, std::string("--seed ") + kSeedError},
      {"abc", {"--help"}, std::nullopt, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.variable ? row.variable : "(unset)");
    // Built inside the loop, so the previous row's destructor has unset the variable before this
    // row sets its own.
    const SeedVariable variable(row.variable);
    const mclOptionsResult r = parse(row.words);
    EXPECT_EQ(r.error, row.error);
    // The seed is only compared when no error is expected, since a failed parse leaves it
    // unspecified.
    if (row.error.empty()) {
      EXPECT_EQ(r.options.seed, row.seed);
    }
  }
}

// --print and print() name a picture's format by the same reading of the file name.
TEST(Options, PictureFileNamesInAnyCase) {
  const SeedVariable none(nullptr);
  struct Row {
    const char* file;
    std::optional<mclPictureFormat> format;
  };
  // The extension is matched in any case, a dot in a directory name is ignored
  // ("run.2/walks.pDf"), and a name that is only an extension (".png") or has no dot names no
  // format.
  const std::vector<Row> rows = {
      {"out.png", mclPictureFormat::Png}, {"OUT.PNG", mclPictureFormat::Png},
      {"a/b.Svg", mclPictureFormat::Svg}, {"run.2/walks.pDf", mclPictureFormat::Pdf},
      {"out.bmp", std::nullopt},          {"walks", std::nullopt},
      {".png", std::nullopt},             {"png", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    EXPECT_EQ(mclPictureFormatOfFile(row.file), row.format);
    const mclOptionsResult r = parse({"--print", row.file});
    // --print accepts a file exactly when mclPictureFormatOfFile finds a format for it.
    EXPECT_EQ(r.error.empty(), row.format.has_value()) << r.error;
  }
}

}  // namespace
