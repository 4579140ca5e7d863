// The walk generators: invariants, the draws they consume, the order in which their inputs are
// read, and their dispatcher entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "simulation/getgaiawalk.h"
#include "simulation/getwalk.h"
#include "simulation/walk_thresholds.h"

namespace {

class Walks : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeModule_getwalk();
    InitializeModule_getgaiawalk();
    mclSeedRandom(42);
  }
  void TearDown() override {
    TerminateModule_getgaiawalk();
    TerminateModule_getwalk();
  }
};

std::string errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const mclError& e) {
    return e.what();
  }
  return "no error";
}

// Start 0, steps of exactly +1 or -1, so parity follows the position.
void expectWalk(const mxArray& y, std::size_t n) {
  ASSERT_EQ(y.rows(), 1u);
  ASSERT_EQ(y.cols(), n);
  EXPECT_EQ(y.doubles()[0], 0);
  for (std::size_t k = 1; k < n; ++k) {
    ASSERT_EQ(std::fabs(y.doubles()[k] - y.doubles()[k - 1]), 1) << "step " << k;
    ASSERT_EQ(std::fmod(std::fabs(y.doubles()[k]), 2), k % 2) << "parity at " << k;
  }
}

TEST_F(Walks, InvariantsAndExtremeProbabilities) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    mxArray p;
    int direction;  // +1 always up, -1 always down, 0 either
  };
  const std::vector<Row> rows = {
      {mxArray::Double(0.5), 0},  {mxArray::Double(1), 1},   {mxArray::Double(2), 1},
      {mxArray::Double(0), -1},   {mxArray::Double(-1), -1}, {mxArray::Double(nan), -1},
      {mxArray::Empty(), -1},     {mxArray::Row({0.9, nan}), -1},
  };
  for (const Row& row : rows) {
    for (double n : {1.0, 2.0, 7.0, 1000.0}) {
      const mxArray count = mxArray::Double(n);
      const mxArray y = mlfGetwalk(&count, &row.p);
      expectWalk(y, static_cast<std::size_t>(n));
      if (row.direction != 0 && n > 1) {
        EXPECT_EQ(y.doubles()[y.numel() - 1], row.direction * (n - 1));
      }
    }
  }
}

// Each walk notes its smallest and largest position, which max and the plot then trust.
TEST_F(Walks, EveryWalkNotesItsExactRange) {
  const mxArray half = mxArray::Double(0.5), up = mxArray::Double(1), down = mxArray::Double(0);
  const mxArray bound = mxArray::Double(3), lowBound = mxArray::Double(-3);
  const mxArray counts[] = {mxArray::Double(1), mxArray::Double(2), mxArray::Double(9),
                            mxArray::Double(2000), mxArray::Row({3, 6})};
  for (const mxArray& n : counts) {
    for (const mxArray* p : {&half, &up, &down}) {
      const mxArray walks[] = {mlfGetwalk(&n, p),
                               mlfGetgaiawalk(&n, p, &down, &up, &bound, &lowBound)};
      for (const mxArray& y : walks) {
        ASSERT_TRUE(y.wholeRange().has_value()) << y.numel();
        const double* v = y.doubles();
        EXPECT_EQ(y.wholeRange()->lo, *std::min_element(v, v + y.numel())) << y.numel();
        EXPECT_EQ(y.wholeRange()->hi, *std::max_element(v, v + y.numel())) << y.numel();
      }
    }
  }
}

// A walk written straight into a line's form is the walk the platform function makes from the
// same draws, whatever width its numbers need.
TEST_F(Walks, WholeWalksAreTheSameWalks) {
  const mxArray half = mxArray::Double(0.5), up = mxArray::Double(1), mostlyUp = mxArray::Double(0.9);
  const mxArray bound = mxArray::Double(3), lowBound = mxArray::Double(-3);
  const mxArray down = mxArray::Double(0.1), rise = mxArray::Double(0.9);
  const struct {
    std::size_t positions;
    const mxArray* p;
  } cases[] = {{1, &half}, {2, &half}, {100, &half}, {300, &up}, {5000, &half}, {70000, &mostlyUp}};
  for (const auto& c : cases) {
    for (const bool gaia : {false, true}) {
      const mxArray n = mxArray::Double(double(c.positions));
      mclSeedRandom(11);
      const mxArray expected = gaia ? mlfGetgaiawalk(&n, c.p, &down, &rise, &bound, &lowBound)
                                    : mlfGetwalk(&n, c.p);
      const double next = mclRandUniform();
      mclSeedRandom(11);
      graphics::WholeNumbers walk = gaia ? wholeGetgaiawalk(c.positions, c.p, &down, &rise, &bound, &lowBound)
                                         : wholeGetwalk(c.positions, c.p);
      EXPECT_EQ(mclRandUniform(), next) << c.positions;  // the same draws were taken
      ASSERT_EQ(walk.size(), c.positions);
      EXPECT_EQ(walk.lo(), expected.wholeRange()->lo);
      EXPECT_EQ(walk.hi(), expected.wholeRange()->hi);
      EXPECT_EQ(walk.type(), graphics::wholeTypeFor(walk.lo(), walk.hi())) << c.positions;
      const graphics::YType type = walk.type();
      const std::unique_ptr<std::byte[]> numbers = walk.release();
      for (std::size_t i = 0; i < c.positions; ++i) {
        const std::byte* at = numbers.get() + i * graphics::bytesOf(type);
        std::int32_t value = 0;
        if (type == graphics::YType::Int8) value = *reinterpret_cast<const std::int8_t*>(at);
        if (type == graphics::YType::Int16) value = *reinterpret_cast<const std::int16_t*>(at);
        if (type == graphics::YType::Int32) value = *reinterpret_cast<const std::int32_t*>(at);
        ASSERT_EQ(value, expected.doubles()[i]) << c.positions << " at " << i;
      }
    }
  }
}

TEST_F(Walks, OneDrawPerStepAndNoneForOnePosition) {
  const mxArray p = mxArray::Double(0.5);
  const mxArray one = mxArray::Double(1);
  const mxArray five = mxArray::Double(5);

  mclSeedRandom(7);
  EXPECT_EQ(mlfGetwalk(&one).numel(), 1u);  // p is never read for a single position
  const mxArray walk = mlfGetwalk(&five, &p);
  const double next = mclRandUniform();

  mclSeedRandom(7);
  double position = 0;
  for (int k = 1; k < 5; ++k) {
    position += mclRandUniform() < 0.5 ? 1 : -1;
    EXPECT_EQ(walk.doubles()[k], position);
  }
  EXPECT_EQ(mclRandUniform(), next);  // exactly four draws were taken
}

TEST_F(Walks, BadLengthsAndMissingInputs) {
  const mxArray p = mxArray::Double(0.5);
  const std::string badIndex = "Subscript indices must either be real positive integers or logicals.";
  for (double n : {0.0, -3.0, 2.5}) {
    const mxArray count = mxArray::Double(n);
    EXPECT_EQ(errorOf([&] { mlfGetwalk(&count, &p); }), badIndex) << n;
  }
  const mxArray huge = mxArray::Double(1e12);
  EXPECT_EQ(errorOf([&] { mlfGetwalk(&huge, &p); }).rfind("Out of memory", 0), 0u);
  const mxArray two = mxArray::Double(2);
  // The first step draws before it compares with p: the missing p is found after one draw.
  mclSeedRandom(5);
  mclRandUniform();
  const double second = mclRandUniform();
  mclSeedRandom(5);
  EXPECT_EQ(errorOf([&] { mlfGetwalk(&two); }), "Input argument \"p\" is undefined.");
  EXPECT_EQ(mclRandUniform(), second);
  EXPECT_EQ(errorOf([&] { mlfGetwalk(nullptr, &p); }), "Input argument \"n\" is undefined.");
}

TEST_F(Walks, GaiaReadsOnlyWhatAStepNeeds) {
  const mxArray three = mxArray::Double(3), half = mxArray::Double(0.5);
  const mxArray one = mxArray::Double(1);
  const mxArray upper = mxArray::Double(10), lower = mxArray::Double(-10);
  // Inside a wide band only pzero, upbound and lowbound are read.
  EXPECT_EQ(errorOf([&] { mlfGetgaiawalk(&three, &half, nullptr, nullptr, &upper, &lower); }),
            "no error");
  EXPECT_EQ(errorOf([&] { mlfGetgaiawalk(&three, &half, &half, &half, nullptr, &lower); }),
            "Input argument \"upbound\" is undefined.");
  EXPECT_EQ(errorOf([&] { mlfGetgaiawalk(&three, nullptr, &half, &half, &upper, &lower); }),
            "Input argument \"pzero\" is undefined.");
  // Standing above an upper bound of -1 at the start: pup is needed, lowbound is not.
  const mxArray minusOne = mxArray::Double(-1);
  EXPECT_EQ(errorOf([&] { mlfGetgaiawalk(&three, &half, nullptr, &half, &minusOne, nullptr); }),
            "Input argument \"pup\" is undefined.");
  EXPECT_EQ(errorOf([&] { mlfGetgaiawalk(&three, &half, &one, &half, &minusOne, nullptr); }),
            "no error");
  // Below a lower bound of 1 at the start: pdown is needed.
  EXPECT_EQ(errorOf([&] { mlfGetgaiawalk(&three, &half, &half, nullptr, &upper, &one); }),
            "Input argument \"pdown\" is undefined.");
}

TEST_F(Walks, GaiaStaysNearItsBandAndBoundsAreStrict) {
  const mxArray n = mxArray::Double(5000), half = mxArray::Double(0.5);
  const mxArray zero = mxArray::Double(0), one = mxArray::Double(1);
  const mxArray upper = mxArray::Double(2), lower = mxArray::Double(-2);
  const mxArray y = mlfGetgaiawalk(&n, &half, &zero, &one, &upper, &lower);
  expectWalk(y, 5000);
  for (std::size_t k = 0; k < y.numel(); ++k) ASSERT_LE(std::fabs(y.doubles()[k]), 3);

  // A walk standing exactly on the upper bound uses pzero (here always up); once above it,
  // pup (here always down) takes over.
  const mxArray six = mxArray::Double(6), farBelow = mxArray::Double(-5);
  const mxArray z = mlfGetgaiawalk(&six, &one, &zero, &one, &zero, &farBelow);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(z.doubles()[k], k % 2) << k;
}

TEST_F(Walks, DispatcherChecksCountsAndStoresTheResult) {
  const mxArray n = mxArray::Double(3), p = mxArray::Double(1), extra = mxArray::Double(0);
  const mxArray* args[] = {&n, &p, &extra};
  mxArray out[2];
  EXPECT_EQ(errorOf([&] { mlxGetwalk(2, out, 3, args); }),
            "Run-time Error: File: getwalk Line: 1 Column: 1 The function \"getwalk\" was "
            "called with more than the declared number of outputs (1).");
  EXPECT_EQ(errorOf([&] { mlxGetwalk(1, out, 3, args); }),
            "Run-time Error: File: getwalk Line: 1 Column: 1 The function \"getwalk\" was "
            "called with more than the declared number of inputs (2).");
  const mxArray* gaiaArgs[] = {&n, &p, &p, &p, &p, &p, &p};
  EXPECT_EQ(errorOf([&] { mlxGetgaiawalk(2, out, 7, gaiaArgs); }),
            "Run-time Error: File: getgaiawalk Line: 1 Column: 1 The function \"getgaiawalk\" "
            "was called with more than the declared number of outputs (1).");
  EXPECT_EQ(errorOf([&] { mlxGetgaiawalk(1, out, 7, gaiaArgs); }),
            "Run-time Error: File: getgaiawalk Line: 1 Column: 1 The function \"getgaiawalk\" "
            "was called with more than the declared number of inputs (6).");
  mlxGetwalk(0, out, 2, args);  // no result requested, yet the walk is handed over
  EXPECT_EQ(out[0].numel(), 3u);
  EXPECT_EQ(out[0].doubles()[2], 2);
}

// The loops compare each draw or position with one precomputed number; that must give the
// answer of the platform's one-truth-value comparison for every kind of value, including NaN,
// empty, infinite, multi-element, logical and text values.
TEST(WalkThresholds, AgreeWithThePlatformsComparisons) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  mxArray flag = mxArray::LogicalMatrix(1, 2);
  flag.mutableDoubles()[1] = 1;
  const std::vector<mxArray> values = {
      mxArray::Double(0.5),        mxArray::Double(0),           mxArray::Double(-0.0),
      mxArray::Double(1),          mxArray::Double(-3),          mxArray::Double(2.5),
      mxArray::Double(nan),        mxArray::Double(inf),         mxArray::Double(-inf),
      mxArray::Empty(),            mxArray::Matrix(0, 3),        mxArray::Row({0.2, 0.7}),
      mxArray::Row({3, -1, 2}),    mxArray::Column({0.9, nan}),  mxArray::Row({inf, 1}),
      mxArray::Logical(true),      flag,                         mxArray::String("a"),
      mxArray::Matrix(2, 2),
  };
  // Draws lie in (0, 1); positions are whole numbers.
  const std::vector<double> draws = {1e-9, 0.1, 0.2, 0.5, 0.7, 0.9, 1 - 1e-9};
  const std::vector<double> positions = {-5, -3, -1, 0, 1, 2, 3, 5, 96, 98};
  for (const mxArray& value : values) {
    for (double r : draws)
      EXPECT_EQ(r < upThreshold(value), mclLtBool(mxArray::Double(r), value)) << r;
    for (double y : positions) {
      EXPECT_EQ(y > aboveThreshold(value), mclGtBool(mxArray::Double(y), value)) << y;
      EXPECT_EQ(y < belowThreshold(value), mclLtBool(mxArray::Double(y), value)) << y;
    }
  }
  // Values that cannot be compared fail as the comparison does.
  for (const mxArray& odd : {mxArray::Cell(1, 1), mxArray::Struct()}) {
    EXPECT_NE(errorOf([&] { upThreshold(odd); }), "no error");
    EXPECT_NE(errorOf([&] { aboveThreshold(odd); }), "no error");
  }
}

TEST(WalkModules, EachBuildsAndFreesItsConstants) {
  struct Module {
    void (*initialize)();
    void (*terminate)();
  };
  for (const Module& module : {Module{InitializeModule_getwalk, TerminateModule_getwalk},
                               Module{InitializeModule_getgaiawalk, TerminateModule_getgaiawalk}}) {
    const mclConstantStats before = mclConstantRegistryStats();
    module.initialize();
    EXPECT_EQ(mclConstantRegistryStats().built - before.built, 6u);
    module.terminate();
    EXPECT_EQ(mclConstantRegistryStats().freed - before.freed, 6u);
    EXPECT_EQ(mclConstantRegistryStats().live(), before.live());
  }
}

}  // namespace
