#include "platform/qt/main_loop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <iostream>

#include "platform/array/array.h"
#include "platform/graphics/figure_file.h"
#include "platform/qt/application.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/front_end.h"
#include "platform/qt/terminal_progress.h"
#include "platform/qt/grab.h"
#include "platform/qt/print.h"
#include "platform/runtime/callback_string.h"
#include "platform/runtime/interrupt.h"

namespace {

constexpr int kLongestWaitForWindowsMs = 2000;

// The window system maps new windows in its own time: the --exec strings should find the
// windows on screen, as a user would. Bounded, in case the window system never answers.
void waitUntilWindowsAreShown() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < kLongestWaitForWindowsMs) {
    bool allShown = true;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->windowHandle() && !widget->windowHandle()->isExposed())
        allShown = false;
    if (allShown) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

// The main window function opens its layout under its own name: that name's .fig is the
// program's layout, which only --layout replaces and the current folder never does.
std::string programLayoutName(mlxFunctionPtr mainFunction, const mclMainInfo* info) {
  for (int i = 0; info && i < info->function_count; ++i)
    if (info->functions[i].function == mainFunction) return std::string(info->functions[i].name) + ".fig";
  return {};
}

}  // namespace

int mclRunProgram(const mclOptions& options, mlxFunctionPtr mainFunction, const mclMainInfo* info) {
  if (!qtui::ApplicationScope::canOpenWindows(options.headless)) {
    std::cerr << "meandrix: there is no display to open the window on; "
                 "set DISPLAY, or run with --headless.\n";
    return 1;
  }
  const qtui::ApplicationScope application(options.headless);
  mclSeedRandom(options.seed ? *options.seed : mclFreshSeed());
  graphics::setProgramLayout(programLayoutName(mainFunction, info), options.layoutFile);
  mclStartProgram(info);
  mclInstallInterruptHandler();
  bool ok = true;
  {
    qtui::FrontEnd frontEnd(options.headless);  // its windows go before the model does
    ok = qtui::guardedEvent([&] { mclFeval(mainFunction, 0, {}); });
    qtui::FrontEnd::flush();
    if (!options.headless) waitUntilWindowsAreShown();
    if (ok) {
      for (const std::string& text : options.execs) {
        ok = qtui::guardedEvent([&] {
               const mclActionScope action;  // Ctrl+C stops this string, not the program
               mclEvalString(text);
             }) && ok;
        qtui::endTerminalProgress();
        mclConsole().flush();  // what each string showed is out before the next one runs
      }
    }
    if (!options.grabFile.empty())
      ok = qtui::guardedEvent([&] { qtui::grabCurrentFigure(frontEnd, options.grabFile); }) && ok;
    if (!options.printFile.empty())
      ok = qtui::guardedEvent([&] { mclPrintFigureToFile(options.printFile); }) && ok;
    mclConsole().flush();
    if (!options.headless && qtui::FrontEnd::anyFigureVisible()) QApplication::exec();
  }
  mclConsole().flush();
  mclEndProgram(info);
  return ok ? 0 : 1;
}

int mclMainhg(int argc, const char** argv, mlxFunctionPtr mainFunction, int /*flags*/,
              const mclMainInfo* info) {
  const mclOptionsResult parsed = mclParseOptions(argc, argv);
  const char* program = argc > 0 ? argv[0] : "meandrix";
  if (!parsed.error.empty()) {
    std::cerr << program << ": " << parsed.error << '\n' << mclUsage(program) << '\n';
    return 2;
  }
  if (parsed.options.help) {
    std::cout << mclHelpText(program);
    return 0;
  }
  if (parsed.options.version) {
    std::cout << "meandrix " << MEANDRIX_VERSION << '\n';
    return 0;
  }
  return mclRunProgram(parsed.options, mainFunction, info);
}
