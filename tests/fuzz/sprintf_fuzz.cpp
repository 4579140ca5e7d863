// Fuzz target: sprintf with any format and a few arguments.
//
// The input is the format, a zero byte, then the arguments, each a tag byte and its data:
// 'd' and eight bytes for a double, 's' and the text up to the next zero byte for a text,
// 'e' for an empty value. Other tag bytes are skipped.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/array/array.h"

namespace {

constexpr std::size_t kMostArguments = 8;

std::vector<mxArray> argumentsFrom(const std::uint8_t* data, std::size_t size) {
  std::vector<mxArray> args;
  std::size_t i = 0;
  while (i < size && args.size() < kMostArguments) {
    const char tag = static_cast<char>(data[i++]);
    if (tag == 'd' && i + sizeof(double) <= size) {
      double value;
      std::memcpy(&value, data + i, sizeof value);
      i += sizeof value;
      args.push_back(mxArray::Double(value));
    } else if (tag == 's') {
      const std::size_t start = i;
      while (i < size && data[i] != 0) ++i;
      args.push_back(mxArray::String(std::string(reinterpret_cast<const char*>(data + start), i - start)));
      ++i;
    } else if (tag == 'e') {
      args.push_back(mxArray::Empty());
    }
  }
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
  const std::size_t formatLength = end ? static_cast<std::size_t>(end - data) : size;
  const std::string format(reinterpret_cast<const char*>(data), formatLength);
  const std::size_t rest = end ? size - formatLength - 1 : 0;
  try {
    const mxArray text = mlfSprintf(mxArray::String(format), argumentsFrom(data + size - rest, rest));
    (void)text.text();
  } catch (const mclError&) {
    // A format or argument it refuses: an ordinary error.
  }
  return 0;
}
