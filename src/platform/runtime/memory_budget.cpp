/*
 * Reports a memory budget in bytes. It is a positive override set by mclSetMemoryBudget, or else a
 * quarter of physical memory.
 */
#include "platform/runtime/memory_budget.h"

#include <unistd.h>

namespace {

// Without an answer from the system, assume a small school machine.
constexpr double kAssumedPhysicalMemory = 4.0 * 1024 * 1024 * 1024;

double budgetOverride = 0;

double physicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return kAssumedPhysicalMemory;
  return static_cast<double>(pages) * static_cast<double>(pageSize);
}

}  // namespace

double mclMemoryBudget() {
  if (budgetOverride > 0) return budgetOverride;
  // Computed once, on the first call. 16 GiB of memory gives 4 GiB, and the 4 GiB fallback gives 1
  // GiB.
  static const double budget = physicalMemory() / 4;
  return budget;
}

// Zero or a negative value clears the override and brings back the computed budget.
void mclSetMemoryBudget(double bytes) { budgetOverride = bytes > 0 ? bytes : 0; }
