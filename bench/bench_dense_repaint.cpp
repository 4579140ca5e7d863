// A full repaint of a dense plot, in parts: 10,000 walks of 1,000 positions at the default
// figure size, painted afresh (counting, smoothing, shading, the parts around the lines), with
// one drawing thread and with two. Prints the median of each over a number of rounds, in wall
// time and in the processor time of all threads (which other work on a shared machine changes
// less).
//
//   bench_dense_repaint [--rounds N] [--walks N] [--positions N]
#include <sys/resource.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/registry.h"
#include "platform/qt/plot_canvas.h"
#include "platform/qt/print_picture.h"
#include "platform/render/line_raster.h"
#include "sample_walk.h"

namespace {

using Clock = std::chrono::steady_clock;

double processorMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double medianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 9;
  long walks = 10'000, positions = 1'000;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--walks") == 0) walks = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--positions") == 0) positions = std::max(2, std::atoi(argv[i + 1]));
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  graphics::Axes& axes = plotSampleWalks(walks, positions);
  const QSize size = qtui::printSizeOf(*axes.figure());
  for (int threads : {1, 2}) {
    std::vector<double> times, processor;
    for (int r = 0; r < rounds; ++r) {
      const auto start = Clock::now();
      const double before = processorMs();
      const QImage picture = qtui::paintAxes(axes, size, 1.0, threads);
      processor.push_back(processorMs() - before);
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("full repaint, %ld x %ld at %dx%d, %d thread(s): %.1f ms (fastest %.1f), "
                "processor %.1f ms\n",
                walks, positions, size.width(), size.height(), threads, medianOf(times),
                *std::min_element(times.begin(), times.end()), medianOf(processor));
  }
  return 0;
}
