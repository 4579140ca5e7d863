#include "platform/qt/event_guard.h"

#include "platform/array/display.h"

namespace qtui {

void showEventError(const std::string& text) noexcept {
  try {
    mclConsole() << "Error: " << text << '\n';
    mclConsole().flush();
  } catch (...) {
    // The console itself failed: there is nowhere left to say it.
  }
}

}  // namespace qtui
