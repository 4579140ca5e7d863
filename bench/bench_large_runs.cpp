// Large runs, end to end and in parts: the built program started as a user would start it
// (headless, and in a window when an X server is at hand), timed from start to exit with its
// peak memory, and in this process the cost of one line of the graphics model and of a full
// repaint of a dense plot. Each row is the median of a few runs; a row's runs alternate with
// the others' where they are compared.
//
//   bench_large_runs [--runs N]        (run it under xvfb-run for the window rows)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/line.h"
#include "platform/graphics/registry.h"
#include "platform/qt/plot_canvas.h"
#include "platform/qt/print_picture.h"
#include "platform/render/line_raster.h"
#include "sample_walk.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Measure {
  double seconds = 0;
  double peakMB = 0;
  int status = 0;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Runs the program with `args`, its output thrown away; wall time and the child's peak memory.
Measure runProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string binary = MEANDRIX_BINARY;
  argv.push_back(binary.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);  // or the child would print what is still buffered here
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  Measure m;
  m.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  m.peakMB = usage.ru_maxrss / 1024.0;
  m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return m;
}

std::string setBoxes(long walks, long positions) {
  return "set(findobj('Tag','NumWalksBox'),'String','" + std::to_string(walks) +
         "'); set(findobj('Tag','NumBox'),'String','" + std::to_string(positions) + "')";
}

std::vector<std::string> walkRun(bool headless, long walks, long positions, int presses,
                                 const std::string& print = "") {
  std::vector<std::string> args = {"--seed", "1"};
  if (headless) args.push_back("--headless");
  args.insert(args.end(), {"--exec", setBoxes(walks, positions)});
  for (int i = 0; i < presses; ++i) args.insert(args.end(), {"--exec", "meandrixsw('Walk')"});
  if (!print.empty()) args.insert(args.end(), {"--print", print});
  if (!headless) args.insert(args.end(), {"--exec", "close(gcf)"});
  return args;
}

struct Row {
  std::string what;
  std::vector<std::string> args;
  std::vector<Measure> runs;
  Measure median() const {
    std::vector<double> s, m;
    for (const Measure& r : runs) {
      s.push_back(r.seconds);
      m.push_back(r.peakMB);
    }
    return {::median(s), *std::max_element(m.begin(), m.end()), runs.back().status};
  }
};

// Runs the rows in turn, `runs` rounds, so that each row's runs meet the same load.
void runAlternating(std::vector<Row>& rows, int runs) {
  for (int round = 0; round < runs; ++round)
    for (Row& row : rows) row.runs.push_back(runProgram(row.args));
}

void printRow(const std::string& what, const std::string& measured, const std::string& goal) {
  std::printf("| %-58s | %-30s | %-26s |\n", what.c_str(), measured.c_str(), goal.c_str());
}

std::string secondsAndMB(const Measure& m) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2f s, %.0f MB%s", m.seconds, m.peakMB,
                m.status == 0 ? "" : " (exit status != 0)");
  return text;
}

std::uintmax_t fileSize(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// The cost of one line of the graphics model: plot and hold, as the simulation calls them.
void perLineRow() {
  graphics::resetGraphics();
  const mxArray style = mxArray::String("b"), on = mxArray::String("on");
  std::uint64_t state = 1;
  std::vector<mxArray> walks;
  for (int i = 0; i < 64; ++i) walks.push_back(sampleWalk(100, state));
  constexpr int kLines = 200'000;
  const double before = mlfLinesHeld().bytes;
  const auto start = Clock::now();
  for (int i = 0; i < kLines; ++i) {
    mlfNPlotOnRange(1, 0, walks[i % walks.size()], style);
    mlfHold(on);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double bytes = (mlfLinesHeld().bytes - before) / kLines - 100;  // less one byte a position
  char text[96];
  std::snprintf(text, sizeof text, "%.2f us, %.0f B + 1 B/position", seconds / kLines * 1e6, bytes);
  printRow("per line of the graphics model (walks of 100)", text, "<= 1 us, <= 150 B");
  graphics::resetGraphics();
}

// A full repaint of `walks` walks of `positions` at the default figure size, both drawing
// threads.
void fullRepaintRow(int runs, int walks, std::size_t positions, const std::string& what,
                    const std::string& goal) {
  graphics::Axes& axes = plotSampleWalks(walks, positions);
  const QSize size = qtui::printSizeOf(*axes.figure());
  std::vector<double> times;
  for (int i = 0; i < std::max(runs, 5); ++i) {
    const auto start = Clock::now();
    const QImage picture = qtui::paintAxes(axes, size, 1.0, render::lineDrawingThreads());
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  char text[96];
  std::snprintf(text, sizeof text, "%.0f ms (%dx%d)", median(times), size.width(), size.height());
  printRow(what, text, goal);
  graphics::resetGraphics();
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  const bool window = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
  const std::string folder = std::filesystem::temp_directory_path() / "meandrix-bench";
  std::filesystem::create_directories(folder);

  std::printf("Large runs, %s build, medians of %d runs (peak memory: the largest)\n",
              MEANDRIX_BUILD_TYPE, runs);
  printRow("what", "measured", "goal");
  std::printf("|%s|%s|%s|\n", std::string(60, '-').c_str(), std::string(32, '-').c_str(),
              std::string(28, '-').c_str());

  // Window against headless, alternated.
  std::vector<Row> rows = {{"Walk 10,000 x 1,000 headless", walkRun(true, 10'000, 1'000, 1), {}}};
  if (window) {
    rows.push_back({"Walk 10,000 x 1,000 in a window", walkRun(false, 10'000, 1'000, 1), {}});
    rows.push_back({"Walk 20,000 x 1,000 headless", walkRun(true, 20'000, 1'000, 1), {}});
    rows.push_back({"Walk 20,000 x 1,000 in a window", walkRun(false, 20'000, 1'000, 1), {}});
    rows.push_back({"Walk 100,000 x 100 headless", walkRun(true, 100'000, 100, 1), {}});
    rows.push_back({"Walk 100,000 x 100 in a window", walkRun(false, 100'000, 100, 1), {}});
    // What a window costs whatever the work: opening it on the X server and closing it.
    rows.push_back({"Walk 1 x 10 headless", walkRun(true, 1, 10, 1), {}});
    rows.push_back({"Walk 1 x 10 in a window (the window's own cost)", walkRun(false, 1, 10, 1), {}});
  }
  runAlternating(rows, runs);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Measure m = rows[i].median();
    std::string goal = "-";
    if (i > 0 && i % 2 == 1) {
      char text[64];
      const double ratio = m.seconds / rows[i - 1].median().seconds;
      if (i + 1 < rows.size())
        std::snprintf(text, sizeof text, "<= 1.2 x headless (now %.2f x)", ratio);
      else
        std::snprintf(text, sizeof text, "- (%+.0f ms, %.2f x)",
                      (m.seconds - rows[i - 1].median().seconds) * 1e3, ratio);
      goal = text;
    }
    printRow(rows[i].what, secondsAndMB(m), goal);
  }
  if (!window)
    std::printf("| (no X server: the window rows need one; run under xvfb-run)%*s|\n", 61, "");

  const std::string png = folder + "/dense.png", svg = folder + "/dense.svg";
  std::vector<Row> prints = {
      {"--print PNG of 10,000 x 1,000", walkRun(true, 10'000, 1'000, 1, png), {}},
      {"--print SVG of 10,000 x 1,000", walkRun(true, 10'000, 1'000, 1, svg), {}},
  };
  runAlternating(prints, runs);
  const Measure pngRun = prints[0].median(), svgRun = prints[1].median();
  printRow(prints[0].what, secondsAndMB(pngRun), "-");
  char text[96];
  std::snprintf(text, sizeof text, "%s, %.2f MB", secondsAndMB(svgRun).c_str(),
                fileSize(svg) / 1e6);
  char goal[64];
  std::snprintf(goal, sizeof goal, "<= 1.5 x PNG (%.2f x), <= 10 MB", svgRun.seconds / pngRun.seconds);
  printRow(prints[1].what, text, goal);

  std::vector<Row> large = {
      {"headless 1,000,000 x 100 + PNG", walkRun(true, 1'000'000, 100, 1, png), {}},
      {"headless 1 x 10^8 + PNG", walkRun(true, 1, 100'000'000, 1, png), {}},
      {"headless, 1 press of Walk 100,000 x 100", walkRun(true, 100'000, 100, 1), {}},
      {"headless, 5 presses of Walk 100,000 x 100", walkRun(true, 100'000, 100, 5), {}},
  };
  runAlternating(large, runs);
  printRow(large[0].what, secondsAndMB(large[0].median()), "<= 2.5 s, <= 600 MB");
  printRow(large[1].what, secondsAndMB(large[1].median()), "<= 1 s, <= 1300 MB");
  printRow(large[2].what, secondsAndMB(large[2].median()), "-");
  printRow(large[3].what, secondsAndMB(large[3].median()), "each press as the first");

  // The same large runs without a picture: what making and holding the walks costs apart from
  // drawing them.
  std::vector<Row> unprinted = {
      {"headless 1,000,000 x 100, no picture", walkRun(true, 1'000'000, 100, 1), {}},
      {"headless 1 x 10^8, no picture", walkRun(true, 1, 100'000'000, 1), {}},
  };
  runAlternating(unprinted, runs);
  for (const Row& row : unprinted) printRow(row.what, secondsAndMB(row.median()), "-");

  // In this process: the model's cost per line, and a full repaint.
  if (!window) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  perLineRow();
  fullRepaintRow(runs, 10'000, 1'000, "full repaint of 10,000 x 1,000 lines", "<= 50 ms");
  fullRepaintRow(runs, 100'000, 100, "full repaint of 100,000 x 100 lines", "-");
  return 0;
}
