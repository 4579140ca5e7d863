// The main loop with the window: it runs until the user closes the last window, then ends the
// program with the status of start-up and the --exec strings.
#include <QThread>
#include <QTimer>
#include <optional>

#include "platform/qt/main_loop.h"
#include "program_window.h"

namespace {

// Plays the user: closes the program's window once the loop runs. Gives up (ending the loop
// with 99) after half a minute, so that a broken loop fails the test instead of hanging it.
class WindowCloser {
 public:
  WindowCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QThread::currentThread()->loopLevel() == 0) return;  // start-up is still going on
      if (++attempts_ > 3000) return QCoreApplication::exit(99);
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (dynamic_cast<qtui::FigureWindow*>(widget) && widget->isVisible()) {
          closed_ = true;
          timer_.stop();
          widget->close();
          return;
        }
      }
    });
    timer_.start(10);
  }
  bool closed() const { return closed_; }

 private:
  QTimer timer_;
  int attempts_ = 0;
  bool closed_ = false;
};

TEST(MainLoop, EndsWhenTheLastWindowClosesWithTheStatusOfWhatRanBefore) {
  useSourceWindowLayout();
  const qtui::ApplicationScope application(false);
  const struct {
    const char* name;
    std::vector<std::string> execs;
    bool userCloses;
    int status;
  } cases[] = {
      {"the user closes the window", {}, true, 0},
      {"an --exec string failed first", {"nosuchthing"}, true, 1},
      {"an --exec string closes it: no loop at all", {"close(gcf)"}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream console;
    std::ostream* previous = mclSetConsole(&console);
    std::optional<WindowCloser> closer;
    if (c.userCloses) closer.emplace();
    mclOptions options;
    options.seed = 1;
    options.execs = c.execs;
    EXPECT_EQ(mclRunProgram(options, mlxMeandrix, &_main_info), c.status) << console.str();
    if (closer) {
      EXPECT_TRUE(closer->closed());
    }
    mclSetConsole(previous);
  }
}

}  // namespace
