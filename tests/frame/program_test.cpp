// The start-up module: the program's tables, a whole start-up and shut-down, and the built
// program run end to end from the command line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "frame/program_tables.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/runtime.h"
#include "simulation/getgaiawalk.h"
#include "simulation/getwalk.h"
#include "simulation/meandrixsw.h"
#include "utilities/cla.h"
#include "utilities/iskeyword.h"
#include "utilities/isvarname.h"
#include "utilities/movegui.h"
#include "window/CopyBigImageNA.h"
#include "window/Meandrix.h"
#include "window/guidata.h"
#include "window/guihandles.h"
#include "window/openfig.h"

namespace {

// The counts are asserted first because the loop below reads twelve entries of function_table.
// Name lookup through mclFindFunction only sees the table once mclSetProgramFunctionTable has
// installed it, so the test installs it here and removes it again at the end.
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
    // The address must be that of the entry inside function_table itself, so a lookup by name
    // lands on exactly this entry.
    EXPECT_EQ(mclFindFunction(names[i]), &function_table[i]) << names[i];
    // Each entry is compared with every earlier one, so no two names can share one function.
    for (int j = 0; j < i; ++j) EXPECT_NE(function_table[i].function, function_table[j].function);
  }
  // The window's callbacks are found only through its own module's table.
  EXPECT_EQ(mclFindFunction("WalkRedBox_Callback"), nullptr);
  // Removing the table again leaves later tests starting with no program table installed.
  mclSetProgramFunctionTable(nullptr, 0);
}

// Every field of the three tables, against the program's list of its functions and modules.
TEST(ProgramTables, EveryEntryAndPairAsListed) {
  // Each entry mirrors the fields of a function table entry, plus the names expected in its local
  // table.
  struct Entry {
    const char* name;
    mlxFunctionPtr function;
    int nargin, nargout;
    const mclLocalFunctionTable* local;
    std::vector<const char*> subfunctions;  // the local table's names, in order
  };
  const std::vector<Entry> expected = {
      {"Meandrix", mlxMeandrix, -1, -1, &_local_function_table_Meandrix, {}},
      {"meandrixsw", mlxMeandrixsw, 1, 0, &_local_function_table_meandrixsw, {}},
      {"CopyBigImageNA", mlxCopyBigImageNA, 1, 0, &_local_function_table_CopyBigImageNA, {}},
      {"guidata", mlxGuidata, 2, 1, &_local_function_table_guidata, {"getParentFigure"}},
      {"guihandles", mlxGuihandles, 1, 1, &_local_function_table_guihandles,
       {"getParentFigure", "createHandles"}},
      {"openfig", mlxOpenfig, 2, 1, &_local_function_table_openfig, {}},
      {"cla", mlxCla, -1, 1, &_local_function_table_cla, {}},
      {"getgaiawalk", mlxGetgaiawalk, 6, 1, &_local_function_table_getgaiawalk, {}},
      {"getwalk", mlxGetwalk, 2, 1, &_local_function_table_getwalk, {}},
      {"isvarname", mlxIsvarname, 1, 1, &_local_function_table_isvarname, {}},
      {"movegui", mlxMovegui, -1, 0, &_local_function_table_movegui, {"get_parent_fig"}},
      {"iskeyword", mlxIskeyword, 1, 1, &_local_function_table_iskeyword, {}},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const mclFunctionTableEntry& entry = function_table[i];
    const Entry& want = expected[i];
    EXPECT_STREQ(entry.name, want.name);
    EXPECT_EQ(entry.function, want.function) << want.name;
    EXPECT_EQ(entry.nargin, want.nargin) << want.name;
    EXPECT_EQ(entry.nargout, want.nargout) << want.name;
    ASSERT_EQ(entry.local_table, want.local) << want.name;
    // For Meandrix only the count of its local table is checked here, and the rest of the loop is
    // skipped for it.
    if (entry.local_table == &_local_function_table_Meandrix) {
      EXPECT_EQ(entry.local_table->count, 21);  // the callbacks, checked with their module
      continue;
    }
    // This is an ASSERT because the loop below indexes the local entries up to the expected count.
    ASSERT_EQ(entry.local_table->count, static_cast<int>(want.subfunctions.size())) << want.name;
    if (want.subfunctions.empty()) {
      // An empty local table has a null entries pointer, not a pointer to an empty array.
      EXPECT_EQ(entry.local_table->entries, nullptr) << want.name;
    }
    for (std::size_t k = 0; k < want.subfunctions.size(); ++k) {
      const mclFunctionTableEntry& sub = entry.local_table->entries[k];
      EXPECT_STREQ(sub.name, want.subfunctions[k]);
      // Every listed subfunction takes one input, gives one output and has no local table of its
      // own.
      EXPECT_EQ(sub.nargin, 1);
      EXPECT_EQ(sub.nargout, 1);
      EXPECT_EQ(sub.local_table, nullptr);
    }
  }

  // The expected start order puts the two libraries first, then one pair for each module in the
  // same order as function_table: 2 + 12 = 14, matching module_count.
  const mclInitTermEntry pairs[] = {
      {libmmfileInitialize, libmmfileTerminate},
      {libsglmInitialize, libsglmTerminate},
      {InitializeModule_Meandrix, TerminateModule_Meandrix},
      {InitializeModule_meandrixsw, TerminateModule_meandrixsw},
      {InitializeModule_CopyBigImageNA, TerminateModule_CopyBigImageNA},
      {InitializeModule_guidata, TerminateModule_guidata},
      {InitializeModule_guihandles, TerminateModule_guihandles},
      {InitializeModule_openfig, TerminateModule_openfig},
      {InitializeModule_cla, TerminateModule_cla},
      {InitializeModule_getgaiawalk, TerminateModule_getgaiawalk},
      {InitializeModule_getwalk, TerminateModule_getwalk},
      {InitializeModule_isvarname, TerminateModule_isvarname},
      {InitializeModule_movegui, TerminateModule_movegui},
      {InitializeModule_iskeyword, TerminateModule_iskeyword},
  };
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    // Failures name the pair counting from 1, so the first pair is reported as "pair 1".
    EXPECT_EQ(init_term_table[i].initialize, pairs[i].initialize) << "pair " << i + 1;
    EXPECT_EQ(init_term_table[i].terminate, pairs[i].terminate) << "pair " << i + 1;
  }

  // The version is 1, and both reserved tables are empty with a null pointer.
  EXPECT_EQ(_main_info.version, 1);
  EXPECT_EQ(_main_info.reserved_count_1, 0);
  EXPECT_EQ(_main_info.reserved_table_1, nullptr);
  EXPECT_EQ(_main_info.reserved_count_2, 0);
  EXPECT_EQ(_main_info.reserved_table_2, nullptr);
}

// The counts are differences from the registry's totals before the start, so constants built or
// freed by other tests in this program do not count. Equal live counts afterwards mean the
// shut-down freed exactly what the start-up built.
TEST(ProgramTables, StartAndEndBuildAndFreeEveryConstantOnce) {
  const mclConstantStats before = mclConstantRegistryStats();
  mclStartProgram(&_main_info);
  EXPECT_EQ(mclConstantRegistryStats().built - before.built, 203u);
  mclEndProgram(&_main_info);
  const mclConstantStats after = mclConstantRegistryStats();
  EXPECT_EQ(after.freed - before.freed, 203u);
  EXPECT_EQ(after.live(), before.live());
}

// This is the captured output of one shell command and its exit code. The status is -1 when the
// pipe could not be opened or the child did not exit normally.
struct ProgramRun {
  std::string output;
  int status;
};

// Runs the built program with `arguments` (already quoted for the shell).
ProgramRun runShell(const std::string& command) {
  // The status stays -1 if popen fails, and the output stays empty.
  ProgramRun run{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  // A command ended by a signal has no exit code and is reported as -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The program runs inside the test folder, and its standard error is merged into the output so
// that error messages can be checked. The arguments are pasted into the shell line as they are, so
// the caller must quote them.
ProgramRun runProgram(const std::string& arguments) {
  return runShell(std::string("cd \"") + MEANDRIX_TEST_DIR + "\" && \"" + MEANDRIX_BINARY +
                  "\" " + arguments + " 2>&1");
}

// The seed is fixed at 3 and the two --exec strings run in order: the walk first, then the display
// of the result box's text.
TEST(EndToEnd, HeadlessWalkWritesTheResultSentence) {
  const ProgramRun run = runProgram(
      "--headless --seed 3 --exec \"meandrixsw('Walk')\" "
      "--exec \"disp(get(findobj('Tag','ResBox'),'String'))\"");
  EXPECT_EQ(run.status, 0) << run.output;
  // The sentence names 10 steps, the TargetBox start value in the window layout.
  EXPECT_NE(run.output.find("Under the Random Walk model hypothesis, the simulations exceeded "
                            "your target values of 10 steps a total of "),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("nh ="), std::string::npos) << run.output;
}

// The first and second strings fail, and the third still prints its text. The run ends with status
// 1 because of the earlier errors.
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

// Numbers typed in callback strings, formatted and shown on the console read and print with a
// '.' whatever the user's locale says.
TEST(EndToEnd, NumbersIgnoreACommaDecimalLocale) {
  // The test is skipped unless the German locale is installed; the grep pattern accepts both
  // "utf8" and "utf-8", in any case.
  if (runShell("locale -a 2>/dev/null | grep -qi '^de_DE.utf-\\?8$'").status != 0)
    GTEST_SKIP() << "de_DE.UTF-8 is not installed (tools/deps.sh makes it)";
  const std::string numbers =
      "--headless --seed 5 --exec \"disp(-1.25)\" "
      "--exec \"set(findobj('Tag','NumWalksBox'),'String','3.5')\" --exec \"meandrixsw('Walk')\" "
      "--exec \"disp(get(findobj('Tag','ResBox'),'String'))\"";
  const ProgramRun run = runProgram(numbers);
  // These are the same arguments with only LC_ALL changed, so the two outputs must match byte for
  // byte.
  const ProgramRun localised = runShell(std::string("cd \"") + MEANDRIX_TEST_DIR +
                                        "\" && LC_ALL=de_DE.UTF-8 \"" + MEANDRIX_BINARY + "\" " +
                                        numbers + " 2>&1");
  EXPECT_EQ(localised.status, 0) << localised.output;
  // -1.25 is printed with a '.' and four decimals, not with a comma.
  EXPECT_NE(localised.output.find("-1.2500"), std::string::npos) << localised.output;
  EXPECT_NE(localised.output.find(" percent of the time"), std::string::npos) << localised.output;
  EXPECT_EQ(localised.output, run.output);
}

TEST(EndToEnd, CommandLineErrorsAndInformation) {
  // An unknown option ends the run with status 2.
  EXPECT_EQ(runProgram("--frobnicate").status, 2);
  // A bad seed in the environment is refused as the option's is.
  for (const char* seed : {"-1", "abc"}) {
    const ProgramRun bad = runShell(std::string("MEANDRIX_SEED=") + seed + " \"" + MEANDRIX_BINARY +
                                    "\" --headless 2>&1");
    EXPECT_EQ(bad.status, 2) << seed;
    EXPECT_NE(bad.output.find("MEANDRIX_SEED needs a whole number from 0 to 18446744073709551615"),
              std::string::npos)
        << bad.output;
  }
  const ProgramRun help = runProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--exec"), std::string::npos);
  const ProgramRun version = runProgram("--version");
  EXPECT_EQ(version.status, 0);
  // rfind with position 0 checks that the output starts with "meandrix ".
  EXPECT_EQ(version.output.rfind("meandrix ", 0), 0u);
}

// The shell starts the program in the background and polls up to 200 times, 0.05 s apart (at most
// 10 s), for "started". It waits 0.2 s more so the walk is under way, sends SIGINT and exits with
// the program's own status.
TEST(EndToEnd, CtrlCStopsALongActionAndTheProgramGoesOn) {
  // A million walks take far longer than the moment between 'started' and Ctrl+C.
  const ProgramRun run = runShell(
      std::string("cd \"") + MEANDRIX_TEST_DIR + "\"; \"" + MEANDRIX_BINARY +
      "\" --headless --exec \"set(findobj('Tag','NumWalksBox'),'String','1000000')\" "
      "--exec \"disp('started')\" --exec \"meandrixsw('Walk')\" --exec \"disp('still here')\" "
      "> interrupt.txt 2>&1 & pid=$!; "
      "for i in $(seq 200); do grep -q started interrupt.txt && break; sleep 0.05; done; "
      "sleep 0.2; kill -INT $pid; wait $pid; status=$?; cat interrupt.txt; exit $status");
  // Status 1 means the interrupted action counted as an error. "still here" shows that the next
  // string still ran after it.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("Error: Interrupted: the action was stopped with Ctrl+C."),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("still here"), std::string::npos) << run.output;
}

// A million walks of the absolute-value model, the slowest to make, as many positions as a
// plot holds: seconds on any machine, well past the half second after which progress shows.
TEST(EndToEnd, ALongRunShowsItsProgressOnATerminalOnly) {
  // The same command line is used twice, once piped and once on a pseudo-terminal.
  const std::string run = std::string("\"") + MEANDRIX_BINARY +
                          "\" --headless --exec \"set(findobj('Tag','NumWalksBox'),'String','1000000')\" "
                          "--exec \"set(findobj('Tag','NumBox'),'String','100')\" "
                          "--exec \"meandrixsw('AbsWalk')\" --exec \"disp('done')\"";
  // Standard error is a pipe here: nothing but the program's own output.
  const ProgramRun piped = runShell(std::string("cd \"") + MEANDRIX_TEST_DIR + "\" && " + run + " 2>&1");
  EXPECT_EQ(piped.status, 0);
  // With standard error piped, no progress text may appear.
  EXPECT_EQ(piped.output.find("walks done"), std::string::npos) << piped.output;
  // On a terminal (a pseudo-terminal from script), the count shows, and is wiped at the end.
  if (runShell("command -v script > /dev/null").status != 0) GTEST_SKIP() << "no script command";
  const std::string script = std::string(MEANDRIX_TEST_DIR) + "/progress_on_terminal.sh";
  // The script sends standard output to /dev/null, so only standard error, where the progress
  // goes, reaches the pseudo-terminal. script -q logs to /dev/null and passes what the terminal
  // shows on to the pipe.
  std::ofstream(script) << run << " > /dev/null\n";
  const ProgramRun onTerminal = runShell(std::string("cd \"") + MEANDRIX_TEST_DIR +
                                         "\" && script -qec 'sh progress_on_terminal.sh' /dev/null");
  EXPECT_EQ(onTerminal.status, 0);
  // The total is written with thousands separators.
  EXPECT_NE(onTerminal.output.find("of 1,000,000 walks done (Ctrl+C stops)"), std::string::npos)
      << onTerminal.output;
  // A carriage return followed by the ANSI erase-to-end-of-line sequence is the wipe of the
  // progress line.
  EXPECT_NE(onTerminal.output.find("\r\033[K"), std::string::npos);
}

// A layout file planted in the current folder is not opened: the program's own is. A layout
// the user names with --layout is, and the program says which file it took.
TEST(EndToEnd, OnlyTheProgramsOwnLayoutOrTheChosenOneIsOpened) {
  // The planted Meandrix.fig sets only Name to "planted", so the shown window name tells which
  // file was opened.
  const std::string folder = std::string(MEANDRIX_TEST_DIR) + "/planted-layout";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/Meandrix.fig")
      << R"({"format": "meandrix-figure", "version": 1, "figures": [{"properties": {"Name": "planted"}}]})";
  const std::string show = " --headless --exec \"disp(get(gcf,'Name'))\" 2>&1";
  const ProgramRun own =
      runShell("cd \"" + folder + "\" && \"" + MEANDRIX_BINARY + "\"" + show);
  const ProgramRun chosen = runShell("cd \"" + folder + "\" && \"" + MEANDRIX_BINARY +
                                     "\" --layout Meandrix.fig" + show);
  // The folder is removed before the checks, so it is gone whether they pass or fail.
  std::filesystem::remove_all(folder);
  EXPECT_EQ(own.status, 0) << own.output;
  // Without --layout the planted file is ignored, and no "Layout:" line is printed.
  EXPECT_EQ(own.output.find("planted"), std::string::npos) << own.output;
  EXPECT_EQ(own.output.find("Layout:"), std::string::npos) << own.output;
  EXPECT_EQ(chosen.status, 0) << chosen.output;
  // With --layout the first line of output names the chosen file, and the planted window is the
  // one opened.
  EXPECT_EQ(chosen.output.rfind("Layout: Meandrix.fig (chosen with --layout)\n", 0), 0u)
      << chosen.output;
  EXPECT_NE(chosen.output.find("planted"), std::string::npos) << chosen.output;
}

// A run that is killed, here during a long action, leaves nothing in the temporary folder.
TEST(EndToEnd, AKilledRunLeavesNoTemporaryFile) {
  // This folder is the run's TMPDIR, emptied and recreated first so that only this run can leave
  // files in it.
  const std::string folder = std::string(MEANDRIX_TEST_DIR) + "/killed-run-tmp";
  // After waiting for "started", SIGTERM ends the program. Anything ls still lists, other than
  // runtime- entries, is printed and fails the test.
  const ProgramRun run = runShell(
      "rm -rf \"" + folder + "\"; mkdir -p \"" + folder + "\"; cd \"" + MEANDRIX_TEST_DIR +
      "\"; TMPDIR=\"" + folder + "\" \"" + MEANDRIX_BINARY +
      "\" --headless --exec \"set(findobj('Tag','NumWalksBox'),'String','1000000')\" "
      "--exec \"disp('started')\" --exec \"meandrixsw('Walk')\" > killed.txt 2>&1 & pid=$!; "
      "for i in $(seq 200); do grep -q started killed.txt && break; sleep 0.05; done; "
      "kill -TERM $pid; wait $pid; ls -A \"" + folder + "\" | grep -v '^runtime-'");
  EXPECT_EQ(run.output, "");  // Qt's runtime folder (runtime-USER) is shared and kept
}

}  // namespace
