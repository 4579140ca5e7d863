// Times walks of 1,000 positions drawn through mlfGetwalk, one call per walk as the
// simulation calls it, against a bare loop with the same generator writing into a buffer.
// Rounds alternate between the two; the last line gives the ratio of the medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "simulation/getwalk.h"
#include "simulation/walk_thresholds.h"

namespace {

constexpr int kPositions = 1000;
constexpr int kWalksPerRound = 2000;
constexpr int kRounds = 21;

double medianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The plain loop: the same generator and step rule, straight into a buffer.
[[gnu::noinline]] void bareWalk(double* out, int positions, double up) {
  std::int64_t position = 0;
  out[0] = 0;
  for (int k = 1; k < positions; ++k) {
    position += stepFor(mclRandUniform() < up);
    out[k] = static_cast<double>(position);
  }
}

template <typename Body>
double nanosecondsPerStep(Body&& body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  const auto stop = std::chrono::steady_clock::now();
  const double ns = std::chrono::duration<double, std::nano>(stop - start).count();
  return ns / (static_cast<double>(kWalksPerRound) * (kPositions - 1));
}

}  // namespace

int main() {
  InitializeModule_getwalk();
  mclSeedRandom(1);
  const mxArray n = mxArray::Double(kPositions);
  const mxArray p = mxArray::Double(0.5);
  std::vector<double> buffer(kPositions);
  const double up = p.scalar();
  double sink = 0;  // keeps the results alive so nothing is optimised away

  std::vector<double> throughGetwalk, bare;
  for (int round = 0; round < kRounds; ++round) {
    throughGetwalk.push_back(nanosecondsPerStep([&] {
      for (int w = 0; w < kWalksPerRound; ++w) {
        const mxArray y = mlfGetwalk(&n, &p);
        sink += y.doubles()[kPositions - 1];
      }
    }));
    bare.push_back(nanosecondsPerStep([&] {
      for (int w = 0; w < kWalksPerRound; ++w) {
        bareWalk(buffer.data(), kPositions, up);
        sink += buffer[kPositions - 1];
      }
    }));
  }
  TerminateModule_getwalk();

  const double a = medianOf(throughGetwalk), b = medianOf(bare);
  std::printf("getwalk: %.3f ns/step (median of %d rounds of %d walks of %d positions)\n", a,
              kRounds, kWalksPerRound, kPositions);
  std::printf("bare loop: %.3f ns/step\n", b);
  std::printf("(checksum %.0f)\n", sink);
  std::printf("ratio getwalk/bare: %.3f\n", a / b);
  return 0;
}
