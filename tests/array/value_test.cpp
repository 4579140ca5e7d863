// The value itself: copy on write, UTF-8 <-> UTF-16, and the random stream.
#include <set>

#include "array_test_helpers.h"

using namespace array_test;

namespace {

// A copy shares storage until one side is written. mclIntArrayAssign1 takes a 1-based index, so
// writing 9 at 2 gives {1, 9, 3}. That write detaches the copy and leaves the original untouched.
TEST(Value, CopyOnWrite) {
  const mxArray original = row({1, 2, 3});
  mxArray copy = original;
  EXPECT_TRUE(copy.sharesDataWith(original));
  mclIntArrayAssign1(&copy, num(9), 2);
  EXPECT_FALSE(copy.sharesDataWith(original));
  EXPECT_EQ(numbers(original), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(numbers(copy), (std::vector<double>{1, 9, 3}));

  mxArray grown = original;
  // Index 4 lies past the end of three elements, so the copy grows while the original keeps 3
  // elements.
  mclIntArrayAssign1(&grown, num(4), 4);
  EXPECT_EQ(original.numel(), 3u);

  const mxArray cell = cellRow({row({1, 2})});
  mxArray cellCopy = cell;
  // Changing the copy's cell must leave the shared original cell holding [1 2].
  mlfIndexAssign(&cellCopy, "{?}", num(1), str("changed"));
  EXPECT_EQ(numbers(cell.cellAt(0)), (std::vector<double>{1, 2}));

  const mxArray s = mlfSetfield(mxArray::Empty(), str("a"), num(1));
  // setfield on s returns a new struct; s itself keeps a == 1.
  const mxArray t = mlfSetfield(s, str("a"), num(2));
  EXPECT_EQ(mlfGetfield(s, str("a")).scalar(), 1);
  EXPECT_EQ(mlfGetfield(t, str("a")).scalar(), 2);
}

// A range noted by an array's maker answers max and min and follows the array into abs; any
// change of the array forgets it, while its copies still share it.
TEST(Value, ANotedWholeRangeIsUsedUntilTheArrayChanges) {
  // The noted range [-2, 1] answers max and min. abs maps it to [0, 2]: the range spans zero, so
  // the low end becomes 0 and the high end is the larger magnitude, 2.
  mxArray walk = row({0, -1, -2, -1, 0, 1});
  walk.noteWholeRange({-2, 1});
  const mxArray copy = walk;
  ASSERT_TRUE(copy.wholeRange().has_value());
  EXPECT_EQ(mlfMax(walk).scalar(), 1);
  EXPECT_EQ(mlfMin(walk).scalar(), -2);
  const mxArray distance = mlfAbs(walk);
  ASSERT_TRUE(distance.wholeRange().has_value());
  EXPECT_EQ(distance.wholeRange()->lo, 0);
  EXPECT_EQ(distance.wholeRange()->hi, 2);
  EXPECT_EQ(numbers(distance), (std::vector<double>{0, 1, 2, 1, 0, 1}));

  // Writing 7 at index 2 drops the noted range, so max sees the 7. The earlier copy keeps both its
  // old data and its range.
  mclIntArrayAssign1(&walk, num(7), 2);
  EXPECT_FALSE(walk.wholeRange().has_value());
  EXPECT_EQ(mlfMax(walk).scalar(), 7);
  EXPECT_TRUE(copy.wholeRange().has_value());
  EXPECT_EQ(mlfMax(copy).scalar(), 1);
  mxArray changed = copy;
  // Writing through mutableDoubles also drops the range, even on a copy that shared it.
  changed.mutableDoubles()[0] = 5;
  EXPECT_FALSE(changed.wholeRange().has_value());
  EXPECT_FALSE(mlfAbs(row({-1.5, 2})).wholeRange().has_value());  // nobody noted one

  // MatrixToFill gives a double matrix of the requested 2x3 size.
  const mxArray toFill = mxArray::MatrixToFill(2, 3);
  EXPECT_SIZE(toFill, 2u, 3u);
  EXPECT_TRUE(toFill.isDouble());
}

// Plain, non-ASCII, four-byte and empty texts must survive the round trip byte for byte. The
// four-byte sequence must decode to a surrogate pair of two UTF-16 units.
TEST(Text, Utf8RoundTrip) {
  for (const std::string& text : {std::string("plain"), std::string("Größe Ωжé"),
                                  std::string("emoji \xF0\x9F\x98\x80 end"), std::string()}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(mxUtf16ToUtf8(mxUtf8ToUtf16(text)), text);
  }
  EXPECT_EQ(mxUtf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
}

TEST(Text, InvalidBytesBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string decoded;
  };
  // A stray byte, an overlong form, an encoded surrogate or a value above U+10FFFF gives one
  // U+FFFD per byte. A multi-byte prefix cut short gives a single U+FFFD.
  const std::vector<Case> table = {
      {"a\x80z", u"a\uFFFDz"},           // stray continuation byte
      {"\xC3", u"\uFFFD"},               // truncated at the end
      {"\xC3z", u"\uFFFDz"},             // truncated before an ASCII byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},     // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE2\x82", u"\uFFFD"},           // truncated three-byte sequence
      {"\xFF", u"\uFFFD"},
  };
  for (const Case& c : table) {
    EXPECT_EQ(mxUtf8ToUtf16(c.bytes), c.decoded);
  }
  // On encoding, a lone surrogate becomes the UTF-8 form of U+FFFD, and the following 'a' is kept.
  EXPECT_EQ(mxUtf16ToUtf8(std::u16string{0xD800, u'a'}), "\xEF\xBF\xBD" "a");  // lone surrogate
}

// Seeding with 42 twice must repeat the same 2x3 draws. Seed 43 must give different ones.
TEST(Random, SeededStreamRepeats) {
  mclSeedRandom(42);
  const mxArray first = mlfNRand(1, num(2), num(3));
  mclSeedRandom(42);
  const mxArray second = mlfNRand(1, num(2), num(3));
  EXPECT_SIZE(first, 2u, 3u);
  EXPECT_EQ(numbers(first), numbers(second));
  mclSeedRandom(43);
  EXPECT_NE(numbers(mlfNRand(1, num(2), num(3))), numbers(first));
}

// All 10000 draws must lie strictly between 0 and 1, and their mean must be within 0.02 of 0.5.
TEST(Random, DrawsLieInsideTheOpenInterval) {
  mclSeedRandom(7);
  const mxArray draws = mlfNRand(1, num(1), num(10000));
  double sum = 0;
  for (double v : numbers(draws)) {
    EXPECT_GT(v, 0.0);
    EXPECT_LT(v, 1.0);
    sum += v;
  }
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

// A zero or negative row count gives 0 rows with 3 columns. A non-integer size raises an error. A
// 1e12 x 1e12 request must fail with a message containing "Out of memory".
TEST(Random, SizesAndErrors) {
  EXPECT_SIZE(mlfNRand(1, num(1), num(1)), 1u, 1u);
  EXPECT_SIZE(mlfNRand(1, num(0), num(3)), 0u, 3u);
  EXPECT_SIZE(mlfNRand(1, num(-2), num(3)), 0u, 3u);
  EXPECT_EQ(errorOf([] { mlfNRand(1, num(1.5), num(1)); }), "Size inputs must be integers.");
  EXPECT_NE(errorOf([] { mlfNRand(1, num(1e12), num(1e12)); }).find("Out of memory"),
            std::string::npos);
}

// Eight fresh seeds must hold at least two distinct values.
TEST(Random, FreshSeedsDiffer) {
  std::set<std::uint64_t> seeds;
  for (int i = 0; i < 8; ++i) seeds.insert(mclFreshSeed());
  EXPECT_GT(seeds.size(), 1u);
}

}  // namespace
