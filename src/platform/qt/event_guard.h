// Every entry from the Qt event loop into the program (a callback, a paint, a resize, a timer)
// goes through guardedEvent, so that no exception ever crosses Qt: an error is shown on the
// console as "Error: <text>", handed to the window's error sink (the front end shows it in the
// window), and the window goes on.
#pragma once

#include <exception>
#include <new>
#include <string>

#include "platform/array/mxError.h"
#include "platform/runtime/errors.h"

namespace qtui {

// Shows the error on the console the way the main loop does.
void showEventError(const std::string& text) noexcept;

// Where errors of guarded events go besides the console (nullptr: nowhere). The front end
// sets it to show them in a window.
using EventErrorSink = void (*)(const std::string& text);
void setEventErrorSink(EventErrorSink sink);
void sendToEventErrorSink(const std::string& text) noexcept;

// Runs `work`; returns false when an error escaped it. The error is shown on the console and
// then handed to `onError` (whose own errors are dropped).
template <typename Work, typename OnError>
bool guardedEvent(Work&& work, OnError&& onError) noexcept {
  try {
    work();
    return true;
  } catch (...) {
    std::string text;
    try {
      text = mclFailureText(std::current_exception());
    } catch (...) {
      text = mclOutOfMemory;  // no memory left to say more
    }
    showEventError(text);
    try {
      onError(text);
    } catch (...) {
      // Nowhere left to say it: the console has it.
    }
  }
  return false;
}

// The same, with the error handed to the sink.
template <typename Work>
bool guardedEvent(Work&& work) noexcept {
  return guardedEvent(std::forward<Work>(work), [](const std::string& text) { sendToEventErrorSink(text); });
}

}  // namespace qtui
