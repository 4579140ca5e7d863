#include "platform/qt/event_guard.h"

#include "platform/array/display.h"

namespace qtui {
namespace {

EventErrorSink errorSink = nullptr;

}  // namespace

void showEventError(const std::string& text) noexcept {
  try {
    mclConsole() << "Error: " << text << '\n';
    mclConsole().flush();
  } catch (...) {
    // The console itself failed: there is nowhere left to say it.
  }
}

void setEventErrorSink(EventErrorSink sink) { errorSink = sink; }

void sendToEventErrorSink(const std::string& text) noexcept {
  if (!errorSink) return;
  try {
    errorSink(text);
  } catch (...) {
    // The window could not show it; the console has it.
  }
}

}  // namespace qtui
