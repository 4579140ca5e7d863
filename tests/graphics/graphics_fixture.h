// Shared by the graphics tests: a fresh graphics state per test, and small helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/array/mxError.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/program.h"

// The value library and the graphics library, as a program starts them.
class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    libmmfileInitialize();
    libsglmInitialize();
  }
  void TearDown() override {
    libsglmTerminate();
    libmmfileTerminate();
  }
};

inline mxArray str(const char* text) { return mxArray::String(text); }
inline mxArray num(double value) { return mxArray::Double(value); }

inline std::vector<double> numbers(const mxArray& a) {
  return std::vector<double>(a.doubles(), a.doubles() + a.numel());
}

// The text of the error `action` raises, or "(no error)".
template <typename Action>
std::string errorText(Action&& action) {
  try {
    action();
  } catch (const mclError& e) {
    return e.what();
  }
  return "(no error)";
}
