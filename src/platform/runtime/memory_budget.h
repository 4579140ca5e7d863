// The memory a session lets its plots hold: a quarter of the computer's physical memory, so
// that a run can never drive the machine out of memory and lose what is on screen.
#pragma once

// In bytes.
double mclMemoryBudget();

// Replaces the budget (0 goes back to the computer's): for tests of what happens at the edge.
void mclSetMemoryBudget(double bytes);
