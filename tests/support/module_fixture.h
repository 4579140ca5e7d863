// Shared set-up for the tests of the window and utility modules: the two platform libraries
// and every module of the program initialised in the program's order, a function table of the
// twelve registered functions for calls by name, the console captured, and small helpers to
// build windows from figure-file text and to read values back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/program_tables.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/figure_file.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/runtime.h"
#include "simulation/getgaiawalk.h"
#include "simulation/getwalk.h"
#include "simulation/meandrixsw.h"
#include "theory/theory_functions.h"
#include "utilities/cla.h"
#include "utilities/iskeyword.h"
#include "utilities/isvarname.h"
#include "utilities/movegui.h"
#include "window/CopyBigImageNA.h"
#include "window/Meandrix.h"
#include "window/guidata.h"
#include "window/guihandles.h"
#include "window/openfig.h"

namespace module_test {

struct Module {
  const char* name;
  void (*initialize)();
  void (*terminate)();
  std::size_t constants;  // how many constants its initialiser builds
};

// The twelve modules in the order of the module table.
inline const Module programModules[] = {
    {"Meandrix", InitializeModule_Meandrix, TerminateModule_Meandrix, 24},
    {"meandrixsw", InitializeModule_meandrixsw, TerminateModule_meandrixsw, 51},
    {"CopyBigImageNA", InitializeModule_CopyBigImageNA, TerminateModule_CopyBigImageNA, 12},
    {"guidata", InitializeModule_guidata, TerminateModule_guidata, 13},
    {"guihandles", InitializeModule_guihandles, TerminateModule_guihandles, 12},
    {"openfig", InitializeModule_openfig, TerminateModule_openfig, 15},
    {"cla", InitializeModule_cla, TerminateModule_cla, 1},
    {"getgaiawalk", InitializeModule_getgaiawalk, TerminateModule_getgaiawalk, 6},
    {"getwalk", InitializeModule_getwalk, TerminateModule_getwalk, 6},
    {"isvarname", InitializeModule_isvarname, TerminateModule_isvarname, 6},
    {"movegui", InitializeModule_movegui, TerminateModule_movegui, 37},
    {"iskeyword", InitializeModule_iskeyword, TerminateModule_iskeyword, 20},
};

// Each named module builds exactly its number of constants and frees every one of them.
inline void expectConstantsBuiltAndFreed(const std::vector<std::string>& names) {
  for (const Module& module : programModules) {
    if (std::find(names.begin(), names.end(), module.name) == names.end()) continue;
    const mclConstantStats before = mclConstantRegistryStats();
    module.initialize();
    const mclConstantStats built = mclConstantRegistryStats();
    EXPECT_EQ(built.built - before.built, module.constants) << module.name;
    EXPECT_EQ(built.live() - before.live(), module.constants) << module.name;
    module.terminate();
    const mclConstantStats after = mclConstantRegistryStats();
    EXPECT_EQ(after.freed - built.freed, module.constants) << module.name;
    EXPECT_EQ(after.live(), before.live()) << module.name;
  }
}

// The text of the error `call` raises, or "no error".
inline std::string errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const mclError& e) {
    return e.what();
  }
  return "no error";
}

// The message a dispatcher entry raises for too many outputs or inputs.
inline std::string countMessage(const std::string& function, int line, const std::string& what,
                                int count) {
  return "Run-time Error: File: " + function + " Line: " + std::to_string(line) +
         " Column: 1 The function \"" + function +
         "\" was called with more than the declared number of " + what + " (" +
         std::to_string(count) + ").";
}

// Calls a dispatcher entry with `nlhs` results requested and the given arguments.
inline std::vector<mxArray> callEntry(mlxFunctionPtr entry, int nlhs,
                                      std::vector<const mxArray*> args) {
  return mclFeval(entry, nlhs, args);
}

inline mxArray text(const char* s) { return mxArray::String(s); }
inline mxArray number(double v) { return mxArray::Double(v); }
inline mxArray row(std::initializer_list<double> values) { return mxArray::Row(values); }

inline std::vector<double> numbersOf(const mxArray& a) {
  return std::vector<double>(a.doubles(), a.doubles() + a.numel());
}

inline mxArray get(const mxArray& h, const char* property) {
  return mlfNGet(h, mxArray::String(property));
}
inline void set(const mxArray& h, const char* property, const mxArray& value) {
  mlfNSet(h, mxArray::String(property), value);
}
inline std::vector<double> numbersOf(const mxArray& h, const char* property) {
  return numbersOf(get(h, property));
}

// A whole figure file around the JSON of its figures.
inline std::string figureFile(const std::string& figures) {
  return R"({"format": "meandrix-figure", "version": 1, "figures": [)" + figures + "]}";
}

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    libmmfileInitialize();
    libsglmInitialize();
    libtheoryInitialize();
    for (const Module& module : programModules) module.initialize();
    mclSetProgramFunctionTable(function_table, 12);
    savedConsole_ = mclSetConsole(&console_);
  }

  void TearDown() override {
    mclSetConsole(savedConsole_);
    mclSetProgramFunctionTable(nullptr, 0);
    mclSetCurrentLocalFunctionTable(nullptr);
    for (std::size_t i = std::size(programModules); i-- > 0;) programModules[i].terminate();
    libsglmTerminate();
    libmmfileTerminate();
  }

  std::string console() const { return console_.str(); }
  void clearConsole() { console_.str(""); }

  // The figure built from the JSON of one figure entry.
  static mxArray window(const std::string& figureJson) {
    const auto figures = graphics::loadFigureText(figureFile(figureJson), "test.fig");
    return mxArray::Double(figures.back()->handle());
  }

  // The handles of a figure's objects of one type, in the order findall lists them.
  static std::vector<double> objectsOfType(const mxArray& fig, const char* type) {
    std::vector<double> found;
    const mxArray all = mlfFindall(fig);
    for (double h : numbersOf(all))
      if (get(number(h), "Type").text() == type) found.push_back(h);
    return found;
  }

 private:
  std::ostringstream console_;
  std::ostream* savedConsole_ = nullptr;
};

}  // namespace module_test
