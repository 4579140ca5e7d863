// The start-up module: the program's tables, a whole start-up and shut-down, and the built
// program run end to end from the command line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

#include "frame/program_tables.h"
#include "platform/runtime/runtime.h"

namespace {

TEST(ProgramTables, TwelveFunctionsEachWithItsOwnEntry) {
  ASSERT_EQ(_main_info.function_count, 12);
  ASSERT_EQ(_main_info.module_count, 14);
  EXPECT_EQ(_main_info.functions, function_table);
  EXPECT_EQ(_main_info.modules, init_term_table);
  const char* names[] = {"Meandrix", "meandrixsw", "CopyBigImageNA", "guidata",
                         "guihandles", "openfig", "cla", "getgaiawalk",
                         "getwalk", "isvarname", "movegui", "iskeyword"};
  mclSetProgramFunctionTable(function_table, 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_STREQ(function_table[i].name, names[i]);
    EXPECT_EQ(mclFindFunction(names[i]), &function_table[i]) << names[i];
    for (int j = 0; j < i; ++j) EXPECT_NE(function_table[i].function, function_table[j].function);
  }
  // The window's callbacks are found only through its own module's table.
  EXPECT_EQ(mclFindFunction("WalkRedBox_Callback"), nullptr);
  mclSetProgramFunctionTable(nullptr, 0);
}

TEST(ProgramTables, StartAndEndBuildAndFreeEveryConstantOnce) {
  const mclConstantStats before = mclConstantRegistryStats();
  mclStartProgram(&_main_info);
  EXPECT_EQ(mclConstantRegistryStats().built - before.built, 203u);
  mclEndProgram(&_main_info);
  const mclConstantStats after = mclConstantRegistryStats();
  EXPECT_EQ(after.freed - before.freed, 203u);
  EXPECT_EQ(after.live(), before.live());
}

struct ProgramRun {
  std::string output;
  int status;
};

// Runs the built program with `arguments` (already quoted for the shell).
ProgramRun runProgram(const std::string& arguments) {
  const std::string command = std::string("cd \"") + MEANDRIX_TEST_DIR + "\" && \"" +
                              MEANDRIX_BINARY + "\" " + arguments + " 2>&1";
  ProgramRun run{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(EndToEnd, HeadlessWalkWritesTheResultSentence) {
  const ProgramRun run = runProgram(
      "--headless --seed 3 --exec \"meandrixsw('Walk')\" "
      "--exec \"disp(get(findobj('Tag','ResBox'),'String'))\"");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Under the Random Walk model hypothesis, the simulations exceeded "
                            "your target values of 10 steps a total of "),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("nh ="), std::string::npos) << run.output;
}

TEST(EndToEnd, ErrorsAreShownAndTheNextStringStillRuns) {
  const ProgramRun run = runProgram(
      "--headless --exec \"meandrixsw('Walk', 2)\" --exec \"nosuchthing\" "
      "--exec \"Meandrix('pushbutton3_Callback')\"");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("The function \"meandrixsw\" was called with more than the declared "
                            "number of inputs (1)."),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Undefined function or variable \"nosuchthing\"."), std::string::npos);
  EXPECT_NE(run.output.find("pushbutton3 Callback not implemented yet."), std::string::npos);
}

TEST(EndToEnd, CommandLineErrorsAndInformation) {
  EXPECT_EQ(runProgram("--frobnicate").status, 2);
  const ProgramRun help = runProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--exec"), std::string::npos);
  const ProgramRun version = runProgram("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("meandrix ", 0), 0u);
}

}  // namespace
