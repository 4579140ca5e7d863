// Every entry from the Qt event loop into the program (a callback, a paint, a resize, a timer)
// goes through guardedEvent, so that no exception ever crosses Qt: an error is shown on the
// console as "Error: <text>" and the window goes on.
#pragma once

#include <exception>
#include <new>
#include <string>

#include "platform/array/mxError.h"

namespace qtui {

// Shows the error on the console the way the main loop does.
void showEventError(const std::string& text) noexcept;

// Runs `work`; returns false when an error escaped it (and was shown).
template <typename Work>
bool guardedEvent(Work&& work) noexcept {
  try {
    work();
    return true;
  } catch (const mclError& e) {
    showEventError(e.what());
  } catch (const std::bad_alloc&) {
    showEventError("Out of memory.");
  } catch (const std::exception& e) {
    showEventError(e.what());
  } catch (...) {
    showEventError("An unexpected failure stopped the action.");
  }
  return false;
}

}  // namespace qtui
