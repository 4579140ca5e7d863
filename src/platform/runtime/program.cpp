/*
 * Starts and ends a program around its tables. Modules start in table order before the function
 * table is set; on the way out the tables are cleared first and the modules end in reverse order.
 */
#include "platform/runtime/program.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/value_functions.h"

void mclStartProgram(const mclMainInfo* info) {
  for (int i = 0; i < info->module_count; ++i) info->modules[i].initialize();
  mclSetProgramFunctionTable(info->functions, info->function_count);
}

void mclEndProgram(const mclMainInfo* info) {
  mclSetProgramFunctionTable(nullptr, 0);
  mclSetCurrentLocalFunctionTable(nullptr);
  for (int i = info->module_count - 1; i >= 0; --i) info->modules[i].terminate();
}

void libmmfileInitialize() {
  mclSetLastError("");
  mclRegisterPlatformFunctions(mclValueFunctionTable(), mclValueFunctionCount());
}

void libmmfileTerminate() { mclSetLastError(""); }
