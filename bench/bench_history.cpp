// Cost that must not grow with history. The real program runs with its real window through the
// Qt front end (offscreen), as a user's presses reach it, and this driver times:
//
//   1. 1,000 default Walk presses: the median of the first 20 against that of the last 20
//      (goal: the same within noise);
//   2. a one-walk press after 10^6 lines are in the plot (goal: under 50 ms), then Clear and
//      closing that window;
//   3. opening layouts of 1,000 to 9,999 controls and an axes, the most one window holds
//      (goal: time linear in their size), and refusing one of 100,000.
//
// Pictures are painted between presses (untimed), as the window would.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/program_tables.h"
#include "platform/array/display.h"
#include "platform/array/random.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/registry.h"
#include "platform/qt/application.h"
#include "platform/qt/front_end.h"
#include "platform/runtime/callback_string.h"
#include "platform/runtime/runtime.h"
#include "window/Meandrix.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double millisecondsOf(Work&& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double medianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void run(const std::string& callback) { mclEvalString(callback); }

void setBox(const char* tag, const char* text) {
  run(std::string("set(findobj('Tag','") + tag + "'),'String','" + text + "')");
}

void pressesAgainstHistory() {
  constexpr int kPresses = 1000, kSample = 20;
  std::vector<double> times;
  for (int i = 0; i < kPresses; ++i) {
    times.push_back(millisecondsOf([] { run("meandrixsw('Walk')"); }));
    qtui::FrontEnd::flush();
  }
  const double first = medianOf({times.begin(), times.begin() + kSample});
  const double last = medianOf({times.end() - kSample, times.end()});
  std::printf("default Walk press: presses 1-%d median %.2f ms, presses %d-%d median %.2f ms "
              "(ratio %.2f; goal: the same within noise)\n",
              kSample, first, kPresses - kSample + 1, kPresses, last, last / first);
  run("meandrixsw('Clear')");
}

void pressAfterAMillionLines() {
  setBox("NumBox", "2");
  setBox("NumWalksBox", "1000000");
  const double filling = millisecondsOf([] { run("meandrixsw('Walk')"); });
  qtui::FrontEnd::flush();
  setBox("NumBox", "50");
  setBox("NumWalksBox", "1");
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    times.push_back(millisecondsOf([] { run("meandrixsw('Walk')"); }));
    qtui::FrontEnd::flush();
  }
  std::printf("one-walk press after 10^6 lines: median of 5 %.2f ms (goal: under 50 ms; "
              "drawing the 10^6 lines took %.0f ms)\n",
              medianOf(times), filling);
  const double clear = millisecondsOf([] { run("meandrixsw('Clear')"); });
  qtui::FrontEnd::flush();
  std::printf("Clear of 10^6 + 5 lines: %.2f ms\n", clear);

  setBox("NumWalksBox", "1000000");
  setBox("NumBox", "2");
  run("meandrixsw('Walk')");
  qtui::FrontEnd::flush();
  const double close = millisecondsOf([] {
    run("close(gcf)");
    qtui::FrontEnd::flush();
  });
  std::printf("closing the window with 10^6 lines: %.2f ms\n", close);
}

std::string layoutWith(int controls) {
  std::ostringstream text;
  text << R"({"format": "meandrix-figure", "version": 1, "figures": [{"properties": )"
       << R"({"Position": [100, 100, 800, 600]}, "children": [)"
       << R"({"type": "axes", "properties": {"Position": [0.1, 0.1, 0.5, 0.8]}})";
  for (int i = 0; i < controls; ++i)
    text << R"(, {"type": "uicontrol", "properties": {"Style": ")"
         << (i % 10 == 0 ? "frame" : i % 2 ? "edit" : "text") << R"(", "Tag": "Box)" << i
         << R"(", "String": ")" << i << R"(", "Position": [)" << (i % 40) * 20 << ", "
         << (i / 40) % 30 * 20 << ", 18, 18]}}";
  text << "]}]}";
  return text.str();
}

void layoutsOfManyControls() {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "meandrix-bench-layout.fig";
  for (int controls : {1000, 2000, 5000, 9999}) {  // with the axes, up to the most a window holds
    std::ofstream(file) << layoutWith(controls);
    const double open = millisecondsOf([&] {
      run("openfig('" + file.string() + "','new')");
      qtui::FrontEnd::flush();
    });
    std::printf("layout of %6d controls: opened and shown in %8.1f ms, %.1f us per control\n",
                controls, open, 1000 * open / controls);
    run("close(gcf)");
    qtui::FrontEnd::flush();
  }
  // More controls than one window can paint: refused before anything is made.
  std::ofstream(file) << layoutWith(100000);
  std::string error;
  const double refused = millisecondsOf([&] {
    try {
      run("openfig('" + file.string() + "','new')");
    } catch (const mclError& e) {
      error = e.what();
    }
  });
  std::printf("layout of 100000 controls: refused in %.1f ms (%s)\n", refused,
              error.substr(error.rfind(": ") + 2).c_str());
  std::filesystem::remove(file);
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each result as soon as it is known
  setenv("MEANDRIX_DATA_DIR", MEANDRIX_SOURCE_DIR "/resources", 1);
  qtui::ApplicationScope application(true);
  std::ostringstream console;  // the result box's handle, shown after every press
  mclSetConsole(&console);
  mclSeedRandom(1);
  mclStartProgram(&_main_info);
  {
    qtui::FrontEnd frontEnd;
    mclFeval(mlxMeandrix, 0, {});
    qtui::FrontEnd::flush();
    pressesAgainstHistory();
    pressAfterAMillionLines();
    layoutsOfManyControls();
  }
  mclEndProgram(&_main_info);
  return 0;
}
