// Indexing: references, assignments with growth, logical masks, cells, ranges, concatenation.
#include <cmath>
#include <limits>

#include "array_test_helpers.h"

using namespace array_test;

namespace {

const char* const kSubscript = "Subscript indices must either be real positive integers or logicals.";
const char* const kExceeds = "Index exceeds matrix dimensions.";
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A vector indexed by a vector keeps the source's orientation. Any other source takes the shape of
// the index. m is [1 2;3 4], stored as 1 3 2 4, so m([1 2 3]) is 1 3 2. The 2x2 index [1 2;3 4]
// picks the elements 1 3 2 4 of r. A mask shorter than the source is allowed, and the colon gives
// a column.
TEST(Indexing, ReferenceShapes) {
  struct Case {
    const char* name;
    mxArray source, index;
    std::size_t rows, cols;
    std::vector<double> values;
  };
  const mxArray r = row({10, 20, 30, 40});
  const mxArray c = col({10, 20, 30, 40});
  const mxArray m = matrix(2, 2, {1, 2, 3, 4});
  const std::vector<Case> table = {
      {"row by row", r, row({2, 4}), 1, 2, {20, 40}},
      {"row by column keeps the row", r, col({2, 4}), 1, 2, {20, 40}},
      {"column by row keeps the column", c, row({1, 3}), 2, 1, {10, 30}},
      {"matrix by row", m, row({1, 2, 3}), 1, 3, {1, 3, 2}},
      {"matrix by column", m, col({4, 1}), 2, 1, {4, 1}},
      {"index shaped like a matrix", r, matrix(2, 2, {1, 2, 3, 4}), 2, 2, {10, 30, 20, 40}},
      {"scalar repeated", num(7), row({1, 1, 1}), 1, 3, {7, 7, 7}},
      {"mask on a row", r, logicalRow({true, false, true, false}), 1, 2, {10, 30}},
      {"shorter mask", r, logicalRow({false, true}), 1, 1, {20}},
      {"mask on a column", c, logicalRow({false, true, true, false}), 2, 1, {20, 30}},
      {"empty mask result", r, logicalRow({false, false, false, false}), 1, 0, {}},
      {"empty index on a row", r, mxArray::Empty(), 1, 0, {}},
      {"empty mask on an empty value", mxArray::Empty(), mxArray::LogicalMatrix(0, 0), 0, 0, {}},
      {"colon gives a column", r, mlfCreateColonIndex(), 4, 1, {10, 20, 30, 40}},
      {"range", r, mlfColon(num(2), num(3)), 1, 2, {20, 30}},
  };
  for (const Case& t : table) {
    SCOPED_TRACE(t.name);
    const mxArray out = mclArrayRef1(t.source, t.index);
    EXPECT_TRUE(out.isDouble());
    EXPECT_SIZE(out, t.rows, t.cols);
    EXPECT_EQ(numbers(out), t.values);
  }
}

TEST(Indexing, ReferenceKeepsClass) {
  // A char reference stays char. Taking characters 1 to 8 of the 25-character name gives its first
  // eight.
  const mxArray text = mclArrayRef1(str("Meandrix_SINGLETON_handle"), mlfColon(num(1), num(8)));
  EXPECT_TRUE(text.isChar());
  EXPECT_EQ(text.text(), "Meandrix");
  // The integer form counts from one. Indexing a cell with it gives a 1x1 cell, not the element
  // inside.
  const mxArray cell = mclIntArrayRef1(cellRow({num(1), str("b")}), 2);
  ASSERT_TRUE(cell.isCell());
  EXPECT_EQ(cell.cellAt(0).text(), "b");
  EXPECT_TRUE(mclIntArrayRef1(logicalRow({false, true}), 2).isLogical());
}

TEST(Indexing, ReferenceErrors) {
  const mxArray r = row({1, 2, 3});
  // Zero, negative, fractional and NaN indices, and cell indices, are subscript errors. Positions
  // past the end, including 1e300 and a mask that is true beyond the length, are "exceeds" errors.
  const std::vector<std::pair<std::function<void()>, std::string>> table = {
      {[&] { mclArrayRef1(r, num(0)); }, kSubscript},
      {[&] { mclArrayRef1(r, num(-1)); }, kSubscript},
      {[&] { mclArrayRef1(r, num(1.5)); }, kSubscript},
      {[&] { mclArrayRef1(r, num(kNaN)); }, kSubscript},
      {[&] { mclArrayRef1(r, num(4)); }, kExceeds},
      {[&] { mclArrayRef1(r, num(1e300)); }, kExceeds},
      {[&] { mclArrayRef1(r, logicalRow({false, false, false, true})); }, kExceeds},
      {[&] { mclArrayRef1(r, mxArray::Cell(1, 1)); }, kSubscript},
      {[&] { mclIntArrayRef1(r, 0); }, kSubscript},
      {[&] { mclIntArrayRef1(r, 4); }, kExceeds},
      {[&] { mclIntArrayRef1(mxArray::Empty(), 1); }, kExceeds},
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(errorOf(table[i].first), table[i].second);
  }
}

// Converts a one-based double into a zero-based position, so 42 becomes 41. Infinity is rejected
// as a bad subscript, not as out of range.
TEST(Indexing, CheckedIndex) {
  EXPECT_EQ(mclCheckedIndex(1), 0u);
  EXPECT_EQ(mclCheckedIndex(42), 41u);
  for (double bad : {0.0, -3.0, 2.5, kNaN, std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(errorOf([&] { mclCheckedIndex(bad); }), kSubscript);
  }
}

// Growth pads with zeros. An uninitialised target becomes a 1x5 row, and a column grows as a
// column: [1;2] with element 4 set becomes [1;2;0;9].
TEST(Indexing, AssignGrowsARowWithZeros) {
  mxArray y;  // uninitialised: becomes a double row
  mclIntArrayAssign1(&y, num(0), 5);
  EXPECT_SIZE(y, 1u, 5u);
  EXPECT_EQ(numbers(y), (std::vector<double>{0, 0, 0, 0, 0}));

  mxArray figs = mxArray::Empty();  // figs(end+1) = fig
  // end of the empty figs is 0, so the first assignment writes index 1 and the second writes index
  // 2.
  mclArrayAssign1(&figs, num(3), mclPlus(mlfEnd(figs, num(1), num(1)), num(1)));
  mclArrayAssign1(&figs, num(4), mclPlus(mlfEnd(figs, num(1), num(1)), num(1)));
  EXPECT_EQ(numbers(figs), (std::vector<double>{3, 4}));
  EXPECT_SIZE(figs, 1u, 2u);

  mxArray newpos = row({5, 6});  // newpos(3) = fwidth; newpos(4) = fheight
  mclIntArrayAssign1(&newpos, num(640), 3);
  mclIntArrayAssign1(&newpos, num(480), 4);
  EXPECT_EQ(numbers(newpos), (std::vector<double>{5, 6, 640, 480}));

  mxArray column = col({1, 2});
  mclIntArrayAssign1(&column, num(9), 4);
  EXPECT_SIZE(column, 4u, 1u);
  EXPECT_EQ(numbers(column), (std::vector<double>{1, 2, 0, 9}));
}

TEST(Indexing, AssignFillsTextAndCells) {
  mxArray text = str("ab");
  // Text is padded with the character code 0, so "ab" with 'd' at position 4 becomes a, b, NUL, d.
  mclIntArrayAssign1(&text, str("d"), 4);
  ASSERT_TRUE(text.isChar());
  EXPECT_EQ(text.text16(), std::u16string(u"ab\0d", 4));

  mxArray cell = cellRow({num(1)});
  // Cells are padded with empty doubles, so the skipped second element is an empty double.
  mclIntArrayAssign1(&cell, cellRow({str("x")}), 3);
  EXPECT_SIZE(cell, 1u, 3u);
  EXPECT_TRUE(cell.cellAt(1).isDouble());
  EXPECT_TRUE(cell.cellAt(1).isEmpty());
  EXPECT_EQ(cell.cellAt(2).text(), "x");
}

// Assigning into double stores a character's code ('A' is 65). Assigning into text turns 66 into
// 'B'. A non-logical value widens a logical target to double, and an uninitialised target takes
// the class of the value.
TEST(Indexing, AssignConvertsClasses) {
  mxArray d = row({1, 2});
  mclIntArrayAssign1(&d, str("A"), 1);  // text stored as its code
  EXPECT_TRUE(d.isDouble());
  EXPECT_EQ(numbers(d), (std::vector<double>{65, 2}));

  mxArray t = str("abc");
  mclIntArrayAssign1(&t, num(66), 2);  // a number stored into text becomes a character
  EXPECT_EQ(t.text(), "aBc");

  mxArray l = logicalRow({true, false});
  mclIntArrayAssign1(&l, num(5), 2);
  EXPECT_TRUE(l.isDouble());
  EXPECT_EQ(numbers(l), (std::vector<double>{1, 5}));

  mxArray fresh;
  mclIntArrayAssign1(&fresh, str("z"), 2);
  EXPECT_TRUE(fresh.isChar());
}

// A scalar value fills every selected position. An empty value deletes the selected positions, so
// 1 and 3 go and [7 8] remains. A value that is the target itself is appended as [7 8].
TEST(Indexing, AssignWithMaskAndVectors) {
  mxArray a = row({1, 2, 3, 4});
  mclArrayAssign1(&a, num(0), logicalRow({true, false, true, false}));
  EXPECT_EQ(numbers(a), (std::vector<double>{0, 2, 0, 4}));
  mclArrayAssign1(&a, row({7, 8}), row({2, 4}));
  EXPECT_EQ(numbers(a), (std::vector<double>{0, 7, 0, 8}));
  mclArrayAssign1(&a, mxArray::Empty(), row({1, 3}));  // deletion
  EXPECT_EQ(numbers(a), (std::vector<double>{7, 8}));
  mclArrayAssign1(&a, a, row({3, 4}));  // value aliasing the destination
  EXPECT_EQ(numbers(a), (std::vector<double>{7, 8, 7, 8}));
}

TEST(Indexing, AssignErrors) {
  // A matrix cannot grow through a linear index. The number of values must match the number of
  // positions, and a double cannot be stored into a cell with parentheses.
  const std::vector<std::pair<std::function<void()>, std::string>> table = {
      {[] { mxArray a = row({1, 2}); mclIntArrayAssign1(&a, num(1), 0); }, kSubscript},
      {[] { mxArray a = row({1, 2}); mclArrayAssign1(&a, num(1), num(-1)); }, kSubscript},
      {[] { mxArray a = row({1, 2}); mclArrayAssign1(&a, num(1), num(1.5)); }, kSubscript},
      {[] { mxArray a = matrix(2, 2, {1, 2, 3, 4}); mclIntArrayAssign1(&a, num(1), 5); },
       "In an assignment A(I) = B, a matrix A cannot be resized."},
      {[] { mxArray a = row({1, 2}); mclArrayAssign1(&a, row({1, 2, 3}), row({1, 2})); },
       "In an assignment A(I) = B, the number of elements in B and I must be the same."},
      {[] { mxArray a = cellRow({num(1)}); mclIntArrayAssign1(&a, num(1), 1); },
       "Conversion to cell from double is not possible."},
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(errorOf(table[i].first), table[i].second);
  }
}

// An index of 1e15 would need far too many elements, so the assignment fails with an out-of-memory
// error and leaves a unchanged.
TEST(Indexing, HugeGrowthIsAnOutOfMemoryError) {
  mxArray a = row({1});
  const std::string error = errorOf([&] { mclArrayAssign1(&a, num(1), num(1e15)); });
  EXPECT_NE(error.find("Out of memory"), std::string::npos) << error;
  EXPECT_EQ(numbers(a), (std::vector<double>{1}));  // left as it was
  mxArray fresh;
  EXPECT_NE(errorOf([&] { mclArrayAssign1(&fresh, num(1), num(1e300)); }).find("Out of memory"),
            std::string::npos);
}

// Only the "{?}" form is accepted. The list form gives one entry per selected cell, in index
// order, so [3 1] starts with the two-element third cell. An empty cell gives an empty list, and
// brace assignment grows an uninitialised value into a 1x3 cell.
TEST(Indexing, CellContents) {
  const mxArray c = cellRow({num(1), str("two"), row({3, 3})});
  EXPECT_EQ(mlfIndexRef(c, "{?}", num(2)).text(), "two");
  const std::vector<mxArray> all = mlfIndexRefList(c, "{?}", mlfCreateColonIndex());
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].numel(), 2u);
  EXPECT_EQ(mlfIndexRefList(c, "{?}", row({3, 1})).front().numel(), 2u);
  EXPECT_TRUE(mlfIndexRefList(mxArray::Cell(0, 0), "{?}", mlfCreateColonIndex()).empty());
  EXPECT_TRUE(mclIsColonIndex(mlfCreateColonIndex()));
  EXPECT_FALSE(mclIsColonIndex(num(1)));

  mxArray grown;
  mlfIndexAssign(&grown, "{?}", num(3), str("c"));
  ASSERT_TRUE(grown.isCell());
  EXPECT_SIZE(grown, 1u, 3u);
  EXPECT_EQ(mlfIndexRef(grown, "{?}", num(3)).text(), "c");

  EXPECT_EQ(errorOf([] { mlfIndexRef(num(1), "{?}", num(1)); }),
            "Cell contents reference from a non-cell array object.");
  EXPECT_EQ(errorOf([&] { mlfIndexRef(c, "{?}", num(4)); }), kExceeds);
  EXPECT_EQ(errorOf([&] { mlfIndexRef(c, "(?)", num(1)); }),
            "Unsupported index form '(?)': only \"{?}\" is supported.");
  EXPECT_EQ(errorOf([] { mxArray x = num(1); mlfIndexAssign(&x, "{?}", num(1), num(2)); }),
            "Cell contents assignment to a non-cell array object.");
}

// Steps by one from start while not past stop. 0.5:2.7 gives 0.5 1.5 2.5, a NaN bound or start >
// stop gives an empty 1x0 row, and an infinite stop fails as out of memory.
TEST(Indexing, Colon) {
  struct Case {
    double start, stop;
    std::vector<double> values;
  };
  const std::vector<Case> table = {
      {1, 5, {1, 2, 3, 4, 5}}, {1, 1, {1}}, {3, 1, {}}, {1, 0, {}},
      {0.5, 2.7, {0.5, 1.5, 2.5}}, {0.7, 3.7, {0.7, 1.7, 2.7, 3.7}}, {1, kNaN, {}}, {kNaN, 1, {}},
      {-2, 1, {-2, -1, 0, 1}},
  };
  for (const Case& t : table) {
    SCOPED_TRACE(testing::Message() << t.start << ":" << t.stop);
    const mxArray r = mlfColon(num(t.start), num(t.stop));
    EXPECT_SIZE(r, 1u, t.values.size());
    const std::vector<double> got = numbers(r);
    ASSERT_EQ(got.size(), t.values.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], t.values[i]);
  }
  EXPECT_SIZE(mlfColon(num(1), mxArray::Empty()), 1u, 0u);
  EXPECT_EQ(mlfColon(str("a"), str("d")).text(), "abcd");
  EXPECT_NE(errorOf([] { mlfColon(num(1), num(std::numeric_limits<double>::infinity())); })
                .find("Out of memory"),
            std::string::npos);
}

// The last argument of mlfEnd is the number of indices in use. With 1, end is numel (6). With 2,
// position 1 gives rows (2) and position 2 gives columns (3). Size past the last dimension is 1,
// and length is the largest dimension, or 0 when any dimension is 0.
TEST(Indexing, EndSizeLength) {
  const mxArray m = mxArray::Matrix(2, 3);
  EXPECT_EQ(mlfEnd(m, num(1), num(1)).scalar(), 6);
  EXPECT_EQ(mlfEnd(m, num(1), num(2)).scalar(), 2);
  EXPECT_EQ(mlfEnd(m, num(2), num(2)).scalar(), 3);
  EXPECT_EQ(numbers(mlfSize(m)), (std::vector<double>{2, 3}));
  EXPECT_SIZE(mlfSize(m), 1u, 2u);
  EXPECT_EQ(mlfSize(m, num(1)).scalar(), 2);
  EXPECT_EQ(mlfSize(m, num(2)).scalar(), 3);
  EXPECT_EQ(mlfSize(m, num(3)).scalar(), 1);
  EXPECT_EQ(errorOf([&] { mlfSize(m, num(0)); }),
            "size: the dimension must be a positive whole number.");
  EXPECT_EQ(mclLengthInt(m), 3);
  EXPECT_EQ(mclLengthInt(mxArray::Matrix(0, 5)), 0);
  EXPECT_EQ(mclLengthInt(str("Meandrix")), 8);
}

// Empties are dropped. Char with a number gives char (66 becomes 'B'), logical with double gives
// double, and a non-cell joined to cells becomes one more cell element. Parts must have equal row
// counts. Joining nothing gives 0x0, while two empty strings stay char.
TEST(Indexing, Horzcat) {
  const mxArray numbersRow = mlfHorzcat({mxArray::Empty(), num(1), row({2, 3})});
  EXPECT_TRUE(numbersRow.isDouble());
  EXPECT_EQ(numbers(numbersRow), (std::vector<double>{1, 2, 3}));

  EXPECT_EQ(mlfHorzcat({str("Meandrix"), str("_SINGLETON_handle")}).text(),
            "Meandrix_SINGLETON_handle");
  EXPECT_EQ(mlfHorzcat({str("A"), num(66)}).text(), "AB");
  EXPECT_TRUE(mlfHorzcat({logicalRow({true}), logicalRow({false})}).isLogical());
  EXPECT_TRUE(mlfHorzcat({logicalRow({true}), num(2)}).isDouble());

  const mxArray cells = mlfHorzcat({cellRow({num(1)}), cellRow({str("a"), num(2)}), num(9)});
  ASSERT_TRUE(cells.isCell());
  EXPECT_EQ(cells.numel(), 4u);
  EXPECT_EQ(cells.cellAt(3).scalar(), 9);

  const mxArray twoRows = mlfHorzcat({col({1, 2}), col({3, 4})});
  EXPECT_SIZE(twoRows, 2u, 2u);
  EXPECT_EQ(numbers(twoRows), (std::vector<double>{1, 2, 3, 4}));

  EXPECT_EQ(errorOf([] { mlfHorzcat({col({1, 2}), num(3)}); }),
            "All matrices on a row in the bracketed expression must have the same number of rows.");
  EXPECT_SIZE(mlfHorzcat(std::vector<mxArray>{}), 0u, 0u);
  EXPECT_TRUE(mlfHorzcat({str(""), str("")}).isChar());
}

}  // namespace
