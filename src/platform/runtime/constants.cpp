#include "platform/runtime/constants.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace {

struct Registry {
  std::unordered_set<const mxArray*> live;
  mclConstantStats stats;
};

Registry& registry() {
  static Registry r;
  return r;
}

mxArray* keep(mxArray value) {
  auto* constant = new mxArray(std::move(value));
  registry().live.insert(constant);
  ++registry().stats.built;
  return constant;
}

}  // namespace

mxArray* mclInitializeString(int length, const char16_t* codes) {
  return keep(mxArray::String16(std::u16string_view(codes, static_cast<std::size_t>(length))));
}

mxArray* mclInitializeString(std::u16string_view text) {
  return mclInitializeString(static_cast<int>(text.size()), text.data());
}

mxArray* mclInitializeDouble(double value) { return keep(mxArray::Double(value)); }

mxArray* mclInitializeDoubleVector(int rows, int cols, const double* values) {
  mxArray a = mxArray::Matrix(static_cast<std::size_t>(rows), static_cast<std::size_t>(cols));
  for (std::size_t i = 0; i < a.numel(); ++i) a.mutableDoubles()[i] = values[i];
  return keep(std::move(a));
}

mxArray* mclInitializeCharVector(int rows, int cols, const char16_t* codes) {
  mxArray a = mxArray::CharMatrix(static_cast<std::size_t>(rows), static_cast<std::size_t>(cols));
  for (std::size_t i = 0; i < a.numel(); ++i) a.mutableChars()[i] = codes[i];
  return keep(std::move(a));
}

mxArray* mclInitializeCellVector(int rows, int cols, mxArray* const* elements) {
  mxArray a = mxArray::Cell(static_cast<std::size_t>(rows), static_cast<std::size_t>(cols));
  for (std::size_t i = 0; i < a.numel(); ++i) a.mutableCellAt(i) = *elements[i];
  return keep(std::move(a));
}

void mxDestroyArray(mxArray* constant) {
  if (!constant) return;
  if (registry().live.erase(constant) == 0) {
    std::fprintf(stderr, "internal error: freeing a module constant that is not live\n");
    std::abort();
  }
  ++registry().stats.freed;
  delete constant;
}

mclConstantStats mclConstantRegistryStats() { return registry().stats; }

bool mclConstantIsLive(const mxArray* constant) { return registry().live.count(constant) != 0; }
