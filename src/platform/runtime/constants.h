// Module constants: built once by a module's initialiser, freed once by its terminator.
//
// Every constant is built through these constructors and freed through mxDestroyArray, and
// one registry counts both, so tests can check that each constant was freed exactly once.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/array/mxArray.h"

mxArray* mclInitializeString(int length, const char16_t* codes);
mxArray* mclInitializeString(std::u16string_view text);
mxArray* mclInitializeDouble(double value);
mxArray* mclInitializeDoubleVector(int rows, int cols, const double* values);
mxArray* mclInitializeCharVector(int rows, int cols, const char16_t* codes);
// The cell holds its own copies of the elements: each element constant is still freed on its own.
mxArray* mclInitializeCellVector(int rows, int cols, mxArray* const* elements);

// Frees a constant (nullptr is accepted). Freeing one twice, or one the registry never built,
// is a programming error and stops the program with a message.
void mxDestroyArray(mxArray* constant);

struct mclConstantStats {
  std::size_t built = 0;
  std::size_t freed = 0;
  std::size_t live() const { return built - freed; }
};
mclConstantStats mclConstantRegistryStats();
bool mclConstantIsLive(const mxArray* constant);
