// The tables through which the platform knows the program.
#pragma once

#include "platform/runtime/program.h"

extern const mclFunctionTableEntry function_table[12];
extern const mclInitTermEntry init_term_table[14];
extern const mclMainInfo _main_info;
