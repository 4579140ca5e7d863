// The graphics functions callable by name: one table of bodies and counts
// (runtime/platform_function.h), which libsglmInitialize registers.
#pragma once

#include "platform/runtime/functions.h"

namespace graphics {
const mclFunctionTableEntry* platformFunctionTable();
int platformFunctionCount();
}  // namespace graphics
