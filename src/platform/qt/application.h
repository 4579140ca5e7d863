// The QApplication the front end runs in: made here unless one already runs (tests make their
// own), with the look and the quitting rules the program wants whoever made it.
#pragma once

#include <QByteArray>
#include <memory>

class QApplication;

namespace qtui {

class ApplicationScope {
 public:
  // `headless` selects Qt's offscreen platform, which paints exactly as the window does.
  explicit ApplicationScope(bool headless);
  ~ApplicationScope();
  ApplicationScope(const ApplicationScope&) = delete;
  ApplicationScope& operator=(const ApplicationScope&) = delete;

  // Whether a window can be opened at all: headless, or a display to open it on.
  static bool canOpenWindows(bool headless);

 private:
  QByteArray platformBefore_;  // the configuration file is ours alone
  std::unique_ptr<QApplication> owned_;
};

}  // namespace qtui
