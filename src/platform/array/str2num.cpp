// str2num: numbers read from text, and nothing else.
//
// Accepted: optional blanks, an optional enclosing [ ], then rows separated by ';' or line
// breaks, each row a list of numbers separated by blanks or single commas. A number is
// [+-] digits [. digits] [(e|E) [+-] digits], or [+-] .digits..., or [+-] Inf / NaN in any
// case. A sign must touch its number ("1 -2" is two numbers; "1 - 2" is not accepted). Empty
// rows are skipped; the other rows must all have the same length. Anything else, including
// the empty text, gives the 0x0 empty double. Nothing is ever evaluated, and no input raises.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/array/mxError.h"
#include "platform/array/text.h"

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\0'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool endsNumber(char16_t c) {
  return isBlank(c) || c == u',' || c == u';' || c == u'\n' || c == u']';
}
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

bool matchWord(const std::u16string& s, std::size_t i, const char* word) {
  for (std::size_t k = 0; word[k]; ++k)
    if (i + k >= s.size() || lower(s[i + k]) != word[k]) return false;
  return true;
}

class Parser {
 public:
  explicit Parser(std::u16string text) : s_(std::move(text)) {}

  // False when the text is not a matrix of numbers.
  bool parse(std::vector<std::vector<double>>& rows) {
    skipBlanks();
    bool bracket = false, closed = false;
    if (i_ < s_.size() && s_[i_] == u'[') {
      bracket = true;
      ++i_;
    }
    std::vector<double> row;
    bool afterValue = false, afterComma = false;
    auto endRow = [&] {
      if (!row.empty()) rows.push_back(std::move(row));
      row.clear();
    };
    while (true) {
      skipBlanks();
      if (i_ >= s_.size()) break;
      const char16_t c = s_[i_];
      if (closed) {  // only blanks and line breaks may follow the closing bracket
        if (c != u'\n') return false;
        ++i_;
        continue;
      }
      if (c == u']') {
        if (!bracket || afterComma) return false;
        closed = true;
        ++i_;
        continue;
      }
      if (c == u';' || c == u'\n') {
        if (afterComma) return false;
        endRow();
        afterValue = false;
        ++i_;
        continue;
      }
      if (c == u',') {
        if (!afterValue) return false;
        afterValue = false;
        afterComma = true;
        ++i_;
        continue;
      }
      double value = 0;
      if (!number(value)) return false;
      row.push_back(value);
      afterValue = true;
      afterComma = false;
    }
    if ((bracket && !closed) || afterComma) return false;
    endRow();
    for (const auto& r : rows)
      if (r.size() != rows.front().size()) return false;
    return true;
  }

 private:
  void skipBlanks() {
    while (i_ < s_.size() && isBlank(s_[i_])) ++i_;
  }

  bool number(double& value) {
    std::size_t i = i_;
    bool negative = false;
    if (i < s_.size() && (s_[i] == u'+' || s_[i] == u'-')) negative = s_[i++] == u'-';
    if (matchWord(s_, i, "inf") || matchWord(s_, i, "nan")) {
      const bool inf = lower(s_[i]) == u'i';
      i += 3;
      if (i < s_.size() && !endsNumber(s_[i])) return false;
      value = inf ? std::numeric_limits<double>::infinity()
                  : std::numeric_limits<double>::quiet_NaN();
      if (negative) value = -value;
      i_ = i;
      return true;
    }
    std::string ascii;  // the number without its sign, for from_chars
    std::size_t digits = 0;
    long long leadingPlace = 0;  // decimal place of the first nonzero digit (for overflow)
    bool seenNonzero = false, seenPoint = false;
    long long integerDigits = 0, zerosAfterPoint = 0;
    while (i < s_.size() && (isDigit(s_[i]) || (s_[i] == u'.' && !seenPoint))) {
      const char16_t c = s_[i++];
      ascii.push_back(static_cast<char>(c));
      if (c == u'.') {
        seenPoint = true;
        continue;
      }
      ++digits;
      if (c != u'0') seenNonzero = true;
      if (!seenPoint && seenNonzero) ++integerDigits;
      if (seenPoint && !seenNonzero) ++zerosAfterPoint;
    }
    if (digits == 0) return false;
    long long exponent = 0;
    if (i < s_.size() && (s_[i] == u'e' || s_[i] == u'E')) {
      ascii.push_back('e');
      ++i;
      bool negativeExponent = false;
      if (i < s_.size() && (s_[i] == u'+' || s_[i] == u'-')) {
        negativeExponent = s_[i] == u'-';
        ascii.push_back(static_cast<char>(s_[i++]));
      }
      if (i >= s_.size() || !isDigit(s_[i])) return false;
      while (i < s_.size() && isDigit(s_[i])) {
        exponent = std::min(exponent * 10 + (s_[i] - u'0'), 1000000LL);
        ascii.push_back(static_cast<char>(s_[i++]));
      }
      if (negativeExponent) exponent = -exponent;
    }
    if (i < s_.size() && !endsNumber(s_[i])) return false;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
      leadingPlace = integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1);
      value = leadingPlace + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) {
      return false;
    }
    if (negative) value = -value;
    i_ = i;
    return true;
  }

  std::u16string s_;
  std::size_t i_ = 0;
};

}  // namespace

mxArray mlfStr2num(const mxArray& text) {
  if (text.isUninitialized() || !text.isChar()) return mxArray::Empty();
  // A char matrix is read row by row, each row a line.
  const std::u16string all = text.text16();
  const std::size_t rows = text.rows(), cols = text.cols();
  std::u16string lines;
  for (std::size_t r = 0; r < rows; ++r) {
    if (r > 0) lines.push_back(u'\n');
    for (std::size_t c = 0; c < cols; ++c) lines.push_back(all[r + c * rows]);
  }
  std::vector<std::vector<double>> values;
  if (!Parser(std::move(lines)).parse(values) || values.empty()) return mxArray::Empty();
  const std::size_t m = values.size(), n = values.front().size();
  mxArray result = mxArray::Matrix(m, n);
  double* out = result.mutableDoubles();
  for (std::size_t r = 0; r < m; ++r)
    for (std::size_t c = 0; c < n; ++c) out[r + c * m] = values[r][c];
  return result;
}
