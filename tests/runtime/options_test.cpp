// The platform's command-line options.
#include <gtest/gtest.h>

#include "platform/runtime/options.h"

namespace {

mclOptionsResult parse(std::vector<const char*> words) {
  words.insert(words.begin(), "meandrix");
  return mclParseOptions(static_cast<int>(words.size()), words.data());
}

TEST(Options, GoodCommandLines) {
  const mclOptionsResult r = parse({"--headless", "--seed", "42", "--exec", "meandrixsw('Walk')",
                                    "--exec=disp(1)", "--print", "out.svg", "--grab=w.png"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.execs, (std::vector<std::string>{"meandrixsw('Walk')", "disp(1)"}));
  EXPECT_EQ(r.options.printFile, "out.svg");
  EXPECT_EQ(r.options.grabFile, "w.png");
  EXPECT_TRUE(parse({}).error.empty());
  EXPECT_TRUE(parse({"--help"}).options.help);
  EXPECT_TRUE(parse({"--version"}).options.version);
}

TEST(Options, BadCommandLines) {
  struct Row {
    std::vector<const char*> words;
    const char* expected;
  };
  const std::vector<Row> rows = {
      {{"--frobnicate"}, "unknown option: --frobnicate"},
      {{"walk"}, "unknown option: walk"},
      {{"--seed"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--seed", "1.5"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--exec"}, "--exec needs a value"},
      {{"--print", "out.bmp"}, "--print needs a file ending in .png, .svg or .pdf: out.bmp"},
  };
  for (const Row& row : rows) EXPECT_EQ(parse(row.words).error, row.expected);
}

}  // namespace
