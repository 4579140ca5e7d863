// Fuzz target: any text, as a box would hold it, through str2num.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/array/array.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const mxArray number = mlfStr2num(mxArray::String(text));
  // A result is empty or a real matrix; reading every element catches a wrong size.
  double sum = 0;
  for (std::size_t i = 0; i < number.numel(); ++i) sum += number.doubles()[i];
  (void)sum;
  return 0;
}
