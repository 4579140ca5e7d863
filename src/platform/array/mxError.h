// The one error type of the platform. Every user-visible failure, from a bad index to an
// unknown property, is an mclError carrying its text; it travels as a C++ exception to the
// nearest try block or to the main loop, which shows the text on the console.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class mclError : public std::runtime_error {
 public:
  explicit mclError(const std::string& message, std::string identifier = {})
      : std::runtime_error(message), identifier_(std::move(identifier)) {}
  const std::string& identifier() const { return identifier_; }

 private:
  std::string identifier_;
};

// Raises an mclError. Every error of the platform leaves through here.
[[noreturn]] void mclRaise(const std::string& message, const std::string& identifier = {});

// Raises the error of a bad argument, worded the one way every function's are:
// "<function>: <problem>.", as in "get: expected a handle and a property name."
[[noreturn]] void mclArgumentError(std::string_view function, std::string_view problem);

// The one out-of-memory text: mclOutOfMemory and, when the size of the request that failed is
// known (bytes > 0), " It asked for 1.5 GB."
inline constexpr char mclOutOfMemory[] = "Out of memory: the action could not finish.";
std::string mclOutOfMemoryText(double bytes = 0);

// Raises the platform's out-of-memory error for a request of `bytes` bytes.
[[noreturn]] void mclRaiseOutOfMemory(double bytes);
