// Text operations, type tests, structures and file names.
#include <cmath>

#include "array_test_helpers.h"

using namespace array_test;

namespace {

// The check fails unless the result is a 1x1 logical. A result of any other size reads as false,
// so the outer expectation fails as well.
bool isTrue(const mxArray& logicalScalar) {
  EXPECT_TRUE(logicalScalar.isLogical());
  EXPECT_EQ(logicalScalar.numel(), 1u);
  return logicalScalar.numel() == 1 && logicalScalar.scalar() != 0;
}

TEST(Strings, Strcat) {
  // strcat drops trailing whitespace and NUL characters from each argument before joining, but
  // keeps leading blanks. So "Under the " and " a total" join as "Under the a total".
  EXPECT_EQ(mlfStrcat({str("ab  "), str("cd\t\n"), str(std::string("e\0", 2))}).text(), "abcde");
  EXPECT_EQ(mlfStrcat({str("Under the "), str(" a total")}).text(), "Under the a total");
  EXPECT_EQ(mlfStrcat({str("x"), mxArray::Empty()}).text(), "x");
  // When every argument trims to nothing, the result is still char, with size 0x0.
  const mxArray empty = mlfStrcat({str("  "), str("")});
  EXPECT_TRUE(empty.isChar());
  EXPECT_SIZE(empty, 0u, 0u);
  EXPECT_EQ(errorOf([] { mlfStrcat({str("a"), mxArray::Cell(1, 1)}); }),
            "strcat of cell arrays is not supported.");
  EXPECT_EQ(errorOf([] { mlfStrcat({str("a"), num(5)}); }), "strcat needs text arguments.");
}

// strcmp is true only for two texts with the same characters, case and length. A number never
// matches, not even the code of the same character. "" does match a 1x0 char matrix.
TEST(Strings, Strcmp) {
  EXPECT_TRUE(isTrue(mlfStrcmp(str("figure"), str("figure"))));
  EXPECT_FALSE(isTrue(mlfStrcmp(str("figure"), str("Figure"))));
  EXPECT_FALSE(isTrue(mlfStrcmp(str("ab"), str("abc"))));
  EXPECT_FALSE(isTrue(mlfStrcmp(str("1"), num(49))));
  EXPECT_FALSE(isTrue(mlfStrcmp(num(1), num(1))));
  EXPECT_TRUE(isTrue(mlfStrcmp(str(""), mxArray::CharMatrix(1, 0))));

  // With a cell, each cell is compared and the logical result takes the cell's shape. The number 3
  // compares false even against itself when keywords meets keywords.
  const mxArray keywords = cellRow({str("break"), str("end"), num(3), str("while")});
  const mxArray perCell = mlfStrcmp(str("end"), keywords);
  EXPECT_TRUE(perCell.isLogical());
  EXPECT_SIZE(perCell, 1u, 4u);
  EXPECT_EQ(numbers(perCell), (std::vector<double>{0, 1, 0, 0}));
  EXPECT_EQ(numbers(mlfStrcmp(keywords, str("while"))), (std::vector<double>{0, 0, 0, 1}));
  EXPECT_EQ(numbers(mlfStrcmp(keywords, keywords)), (std::vector<double>{1, 1, 0, 1}));
}

// With 'exact', strmatch returns a column of the 1-based indices of equal entries. Trailing blanks
// of the text are ignored, so "north " finds 1. Case and full length must match, so "nor" finds
// nothing. No match gives an empty result.
TEST(Strings, StrmatchExact) {
  const mxArray positions = cellRow({str("north"), str("south"), str("center"), str("onscreen")});
  const mxArray exact = str("exact");
  struct Case {
    const char* text;
    std::vector<double> found;
  };
  const std::vector<Case> table = {
      {"center", {3}}, {"onscreen", {4}}, {"centre", {}}, {"North", {}}, {"nor", {}},
      {"north ", {1}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.text);
    const mxArray found = mlfStrmatch(str(c.text), positions, exact);
    EXPECT_EQ(numbers(found), c.found);
    if (c.found.empty()) EXPECT_TRUE(found.isEmpty());
    else EXPECT_SIZE(found, c.found.size(), 1u);
  }
  // A char matrix: one entry per row, trailing blanks and NULs of the rows ignored.
  mxArray list = mxArray::CharMatrix(3, 4);
  // The 3x4 char matrix is filled column-major: row r, column c goes to r + c * 3. Its rows are
  // blank-padded or NUL-padded.
  const std::u16string rows[3] = {u"ab  ", std::u16string(u"cd\0\0", 4), u"ab  "};
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t c = 0; c < 4; ++c) list.mutableChars()[r + c * 3] = rows[r][c];
  EXPECT_EQ(numbers(mlfStrmatch(str("ab"), list, exact)), (std::vector<double>{1, 3}));
  EXPECT_EQ(numbers(mlfStrmatch(str("cd"), list, exact)), (std::vector<double>{2}));
  // Without the option, entries that begin with the text match.
  EXPECT_EQ(numbers(mlfStrmatch(str("no"), positions, mxArray())), (std::vector<double>{1}));
  // When the third argument is text, it must be exactly 'exact'. An empty mxArray() above means no
  // option and enables prefix matching.
  EXPECT_EQ(errorOf([&] { mlfStrmatch(str("a"), positions, str("exactly")); }),
            "The third argument of strmatch must be 'exact'.");
}

// Switch matching: texts match only with the same case and length. A number matches an equal
// scalar but never text. A 1x2 row does not match a scalar. A cell of cases matches when any entry
// matches.
TEST(Strings, SwitchCompare) {
  EXPECT_TRUE(mclSwitchCompare(str("Walk"), str("Walk")));
  EXPECT_FALSE(mclSwitchCompare(str("Walk"), str("walk")));
  EXPECT_FALSE(mclSwitchCompare(str("Walk"), str("BiasWalk")));
  EXPECT_FALSE(mclSwitchCompare(str("Walk "), str("Walk")));
  EXPECT_TRUE(mclSwitchCompare(num(2), num(2)));
  EXPECT_FALSE(mclSwitchCompare(num(2), str("2")));
  EXPECT_FALSE(mclSwitchCompare(row({2, 2}), num(2)));
  EXPECT_TRUE(mclSwitchCompare(str("reuse"), cellRow({str("new"), str("reuse")})));
}

// Logical values and text are not numeric. Both the 0x0 empty and "" count as empty, while 0 does
// not.
TEST(Strings, TypeTests) {
  EXPECT_TRUE(isTrue(mlfIschar(str("a"))));
  EXPECT_FALSE(isTrue(mlfIschar(num(1))));
  EXPECT_TRUE(isTrue(mlfIsempty(mxArray::Empty())));
  EXPECT_TRUE(isTrue(mlfIsempty(str(""))));
  EXPECT_FALSE(isTrue(mlfIsempty(num(0))));
  EXPECT_TRUE(isTrue(mlfIsnumeric(row({1, 2}))));
  EXPECT_FALSE(isTrue(mlfIsnumeric(mxArray::Logical(true))));
  EXPECT_FALSE(isTrue(mlfIsnumeric(str("1"))));
}

// The result holds one logical per character. ASCII and accented letters, ß, Ω and ж are true.
// Underscore, digit, space, 中 and hyphen are false. A number is never a letter, even the code of
// one.
TEST(Strings, Isletter) {
  const mxArray letters = mlfIsletter(str("aZ_9 éßΩж中-"));
  EXPECT_TRUE(letters.isLogical());
  EXPECT_EQ(numbers(letters), (std::vector<double>{1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0}));
  EXPECT_FALSE(isTrue(mlfIsletter(num(65))));
  EXPECT_FALSE(isTrue(mlfIsletter(str("×"))));
}

TEST(Strings, Isequal) {
  // Two structs with equal fields set in opposite order, used to show that field order does not
  // affect equality.
  mxArray s1 = mxArray::Struct(), s2 = mxArray::Struct();
  s1.setField("a", num(1));
  s1.setField("b", str("x"));
  s2.setField("b", str("x"));
  s2.setField("a", num(1));
  struct Case {
    const char* name;
    mxArray a, b;
    bool equal;
  };
  // Equality ignores the type where values agree. Text equals its character codes, logical equals
  // double, and the empty double equals "". Shape must still match, so a row differs from a
  // column. NaN never equals itself. Cells and structs compare entry by entry. An unassigned
  // element equals only another unassigned one, not an empty value.
  const std::vector<Case> table = {
      {"same text", str(".fig"), str(".fig"), true},
      {"case differs", str(".FIG"), str(".fig"), false},
      {"size differs", str("on "), str("on"), false},
      {"text and codes", str("A"), num(65), true},
      {"logical and double", mxArray::Logical(true), num(1), true},
      {"row and column", row({1, 2}), col({1, 2}), false},
      {"NaN never equal", num(NAN), num(NAN), false},
      {"empties", mxArray::Empty(), str(""), true},
      {"cells", cellRow({num(1), str("a")}), cellRow({num(1), str("a")}), true},
      {"cells differ", cellRow({num(1), str("a")}), cellRow({num(1), str("b")}), false},
      {"cell and number", cellRow({num(1)}), num(1), false},
      {"structs in any field order", s1, s2, true},
      {"struct and empty", s1, mxArray::Empty(), false},
      {"unassigned elements", cellRow({mxArray()}), cellRow({mxArray()}), true},
      {"unassigned and empty", cellRow({mxArray()}), cellRow({mxArray::Empty()}), false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isTrue(mlfIsequal(c.a, c.b)), c.equal);
  }
}

TEST(Strings, Fields) {
  // setfield on an empty value creates a struct. Setting an existing field replaces its value,
  // here with [3 4], and a field name may hold non-ASCII letters.
  mxArray handles = mlfSetfield(mxArray::Empty(), str("NumBox"), num(3));
  ASSERT_TRUE(handles.isStruct());
  handles = mlfSetfield(handles, str("NumBox"),
                        mlfHorzcat({mlfGetfield(handles, str("NumBox")), num(4)}));
  handles = mlfSetfield(handles, str("Größe"), num(5));
  EXPECT_EQ(numbers(mlfGetfield(handles, str("NumBox"))), (std::vector<double>{3, 4}));
  EXPECT_TRUE(isTrue(mlfIsfield(handles, str("NumBox"))));
  EXPECT_FALSE(isTrue(mlfIsfield(handles, str("numbox"))));
  EXPECT_FALSE(isTrue(mlfIsfield(num(1), str("NumBox"))));
  // With a cell of names, isfield answers once per name, in the cell's order.
  EXPECT_EQ(numbers(mlfIsfield(handles, cellRow({str("x"), str("Größe")}))),
            (std::vector<double>{0, 1}));
  // Only two fields exist, because setting NumBox again replaced it instead of adding an entry.
  EXPECT_EQ(handles.fields().size(), 2u);

  // Reading an absent field, setting a field whose name starts with a digit or holds a space, and
  // field access on a non-struct each raise a fixed message.
  EXPECT_EQ(errorOf([&] { mlfGetfield(handles, str("x")); }), "Reference to non-existent field 'x'.");
  EXPECT_EQ(errorOf([] { mlfSetfield(mxArray::Empty(), str("1abc"), num(1)); }),
            "Invalid field name '1abc'.");
  EXPECT_EQ(errorOf([] { mlfSetfield(mxArray::Empty(), str("a b"), num(1)); }),
            "Invalid field name 'a b'.");
  EXPECT_EQ(errorOf([] { mlfSetfield(num(1), str("a"), num(1)); }),
            "Field assignment to a non-structure array object.");
  EXPECT_EQ(errorOf([] { mlfGetfield(num(1), str("a")); }),
            "Attempt to reference field of non-structure array.");
}

// The expected parts show the split. The path ends at the last '/', and the extension starts at
// the last '.' after it. So "a.b.c" gives name "a.b" and ext ".c". A dot inside the directory is
// ignored, a leading dot starts the extension, and "/top.m" keeps "/" as the path.
TEST(Strings, Fileparts) {
  struct Case {
    const char* file;
    const char* path;
    const char* name;
    const char* ext;
  };
  const std::vector<Case> table = {
      {"Meandrix", "", "Meandrix", ""},
      {"Meandrix.fig", "", "Meandrix", ".fig"},
      {"/usr/share/meandrix/Meandrix.fig", "/usr/share/meandrix", "Meandrix", ".fig"},
      {".fig", "", "", ".fig"},
      {"a.b.c", "", "a.b", ".c"},
      {"dir.d/file", "dir.d", "file", ""},
      {"/top.m", "/", "top", ".m"},
      {"dir/", "dir", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.file);
    mxArray name, ext;
    // The path is the return value, while the name and extension come back through the pointers.
    // Every part is char, and each empty part must be 0x0.
    const mxArray path = mlfFileparts(&name, &ext, str(c.file));
    for (const mxArray* part : std::vector<const mxArray*>{&path, &name, &ext}) {
      EXPECT_TRUE(part->isChar());
      if (part->isEmpty()) EXPECT_SIZE(*part, 0u, 0u);
    }
    EXPECT_EQ(path.text(), c.path);
    EXPECT_EQ(name.text(), c.name);
    EXPECT_EQ(ext.text(), c.ext);
  }
  // Null pointers skip the name and extension, and the path is still returned.
  EXPECT_EQ(mlfFileparts(nullptr, nullptr, str("a/b.c")).text(), "a");
}

// fullfile puts exactly one '/' at each join and drops empty parts. So "dir/" and "/file" give
// "dir/file", and "/", "usr", "", "bin" give "/usr/bin".
TEST(Strings, Fullfile) {
  struct Case {
    std::vector<std::string> parts;
    std::string joined;
  };
  const std::vector<Case> table = {
      {{"", "Meandrix.fig"}, "Meandrix.fig"},
      {{"dir", "Meandrix.fig"}, "dir/Meandrix.fig"},
      {{"dir/", "file"}, "dir/file"},
      {{"dir/", "/file"}, "dir/file"},
      {{"/", "usr", "", "bin"}, "/usr/bin"},
      {{"", ""}, ""},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.joined);
    mxArray joined;
    // The braced argument list has a fixed length, so the two-part and four-part rows need
    // separate calls.
    if (c.parts.size() == 2) joined = mlfFullfile({str(c.parts[0]), str(c.parts[1])});
    else joined = mlfFullfile({str(c.parts[0]), str(c.parts[1]), str(c.parts[2]), str(c.parts[3])});
    EXPECT_TRUE(joined.isChar());
    EXPECT_EQ(joined.text(), c.joined);
  }
}

}  // namespace
