// Numbers as text: the one place where the value layer turns doubles into characters.
//
// snprintf follows the process's C locale (LC_NUMERIC), which a GUI toolkit may set from the
// user's environment; every result here is normalised back to a '.' decimal point, so that
// sprintf, display and str2num agree whatever the locale.
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/array/mxInternal.h"

namespace mx_detail {

namespace {

void normaliseDecimalPoint(std::string& text) {
  const std::lconv* conv = std::localeconv();
  if (!conv || !conv->decimal_point) return;
  const std::string point = conv->decimal_point;
  if (point.empty() || point == ".") return;
  std::string out;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(point, from);
    out.append(text, from, at == std::string::npos ? std::string::npos : at - from);
    if (at == std::string::npos) break;
    out.push_back('.');
    from = at + point.size();
  }
  text.swap(out);
}

template <typename T>
std::string printfOne(const std::string& spec, T value) {
  char small[128];
  const int length = std::snprintf(small, sizeof small, spec.c_str(), value);
  if (length < 0) return std::string();
  if (static_cast<std::size_t>(length) < sizeof small) return std::string(small, length);
  std::vector<char> big(static_cast<std::size_t>(length) + 1);
  std::snprintf(big.data(), big.size(), spec.c_str(), value);
  return std::string(big.data(), length);
}

}  // namespace

std::string printfDouble(const std::string& spec, double value) {
  std::string text = printfOne(spec, value);
  normaliseDecimalPoint(text);
  return text;
}

std::string printfInteger(const std::string& spec, long long value) {
  return printfOne(spec, value);
}

bool isWhole(double value) { return std::isfinite(value) && value == std::floor(value); }

std::string shortestNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  if (isWhole(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace mx_detail
