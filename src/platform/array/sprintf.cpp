// sprintf: formatted text from a format and a stream of values.
//
// The format is parsed once into literal pieces and conversions. Values come from the
// arguments in order, element by element (an empty argument supplies none); a text argument
// gives its whole remaining text to %s and its codes, one by one, to the other conversions.
// The format is applied again while values remain; output stops right before the first
// conversion (or '*' width) that has no value left. A format without conversions is printed
// once. A malformed conversion ("%y", a lone '%' at the end) is printed as written.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"
#include "platform/array/text.h"

namespace {

constexpr int kNone = -1;
constexpr int kStar = -2;
constexpr int kLimit = 1000000;  // widths and precisions beyond this are cut to it

struct Conversion {
  std::string flags;  // any of "-+ 0#"
  int width = kNone;
  int precision = kNone;
  char type = 0;  // one of "diouxXfeEgGcs"
};

struct Piece {
  bool isConversion = false;
  std::u16string text;  // literal text (escapes already replaced)
  Conversion conversion;
};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads digits at s[i...] into a number (capped); returns false when there are none.
bool readNumber(const std::u16string& s, std::size_t& i, int& value) {
  if (i >= s.size() || !isDigit(s[i])) return false;
  long long v = 0;
  while (i < s.size() && isDigit(s[i])) {
    v = v * 10 + (s[i] - u'0');
    if (v > kLimit) v = kLimit;
    ++i;
  }
  value = static_cast<int>(v);
  return true;
}

// Parses a conversion starting at the '%' at s[i]; on success sets `end` past it.
bool parseConversion(const std::u16string& s, std::size_t i, Conversion& c, std::size_t& end) {
  ++i;
  while (i < s.size() && (s[i] == u'-' || s[i] == u'+' || s[i] == u' ' || s[i] == u'0' ||
                          s[i] == u'#'))
    c.flags.push_back(static_cast<char>(s[i++]));
  if (i < s.size() && s[i] == u'*') {
    c.width = kStar;
    ++i;
  } else {
    readNumber(s, i, c.width);
  }
  if (i < s.size() && s[i] == u'.') {
    ++i;
    if (i < s.size() && s[i] == u'*') {
      c.precision = kStar;
      ++i;
    } else if (!readNumber(s, i, c.precision)) {
      c.precision = 0;
    }
  }
  while (i < s.size() && (s[i] == u'l' || s[i] == u'h' || s[i] == u'L')) ++i;  // sizes: ignored
  if (i >= s.size()) return false;
  const char16_t t = s[i];
  if (t > 0x7F || std::string("diouxXfeEgGcs").find(static_cast<char>(t)) == std::string::npos)
    return false;
  c.type = static_cast<char>(t);
  end = i + 1;
  return true;
}

std::vector<Piece> parseFormat(const std::u16string& s) {
  std::vector<Piece> pieces;
  std::u16string literal;
  auto flush = [&] {
    if (literal.empty()) return;
    pieces.push_back(Piece{false, literal, {}});
    literal.clear();
  };
  for (std::size_t i = 0; i < s.size();) {
    const char16_t c = s[i];
    if (c == u'\\' && i + 1 < s.size()) {
      const char16_t e = s[i + 1];
      const char16_t replaced = e == u'n'    ? u'\n'
                                : e == u't'  ? u'\t'
                                : e == u'\\' ? u'\\'
                                : e == u'r'  ? u'\r'
                                : e == u'a'  ? u'\a'
                                : e == u'b'  ? u'\b'
                                : e == u'f'  ? u'\f'
                                : e == u'v'  ? u'\v'
                                             : u'\0';
      if (replaced != u'\0') {
        literal.push_back(replaced);
        i += 2;
        continue;
      }
    } else if (c == u'%') {
      if (i + 1 < s.size() && s[i + 1] == u'%') {
        literal.push_back(u'%');
        i += 2;
        continue;
      }
      Conversion conversion;
      std::size_t end = 0;
      if (parseConversion(s, i, conversion, end)) {
        flush();
        pieces.push_back(Piece{true, {}, conversion});
        i = end;
        continue;
      }
    }
    literal.push_back(c);
    ++i;
  }
  flush();
  return pieces;
}

// The stream of values taken from the arguments.
class Values {
 public:
  explicit Values(const std::vector<mxArray>& args) : args_(args) {}

  bool any() {
    while (arg_ < args_.size() && at_ >= args_[arg_].numel()) {
      ++arg_;
      at_ = 0;
    }
    return arg_ < args_.size();
  }
  std::size_t taken() const { return taken_; }
  bool atText() { return any() && args_[arg_].isChar(); }

  double number() {  // any() must hold
    ++taken_;
    return args_[arg_].numberAt(at_++);
  }

  std::u16string restOfText() {  // atText() must hold
    const mxArray& a = args_[arg_];
    std::u16string text = a.text16().substr(at_);
    taken_ += a.numel() - at_;
    at_ = a.numel();
    return text;
  }

 private:
  const std::vector<mxArray>& args_;
  std::size_t arg_ = 0, at_ = 0, taken_ = 0;
};

void appendAscii(std::u16string& out, const std::string& text) {
  for (char ch : text) out.push_back(static_cast<unsigned char>(ch));
}

// Pads to the width with spaces: on the right with the '-' flag, else on the left.
std::u16string padded(std::u16string text, const Conversion& c) {
  if (c.width > 0 && text.size() < static_cast<std::size_t>(c.width)) {
    const std::u16string fill(c.width - text.size(), u' ');
    text = c.flags.find('-') != std::string::npos ? text + fill : fill + text;
  }
  return text;
}

std::u16string ascii(const std::string& text) {
  std::u16string out;
  appendAscii(out, text);
  return out;
}

// The C conversion text for one value: flags, width, precision, then `tail`.
std::string spec(const Conversion& c, const char* tail, bool withPrecision = true) {
  std::string s = "%";
  s += c.flags;
  if (c.width > 0) s += std::to_string(c.width);
  if (withPrecision && c.precision >= 0) {
    s += '.';
    s += std::to_string(c.precision);
  }
  s += tail;
  return s;
}

std::u16string nonFinite(double v, const Conversion& c) {
  std::string text = std::isnan(v) ? "NaN" : v > 0 ? "Inf" : "-Inf";
  if (v > 0 && !std::isnan(v) && c.flags.find('+') != std::string::npos) text = "+Inf";
  return padded(ascii(text), c);
}

std::u16string asExponent(double v, const Conversion& c) {
  return ascii(mx_detail::printfDouble(spec(c, c.type == 'X' ? "E" : "e"), v));
}

std::u16string formatNumber(double v, const Conversion& c) {
  if (!std::isfinite(v)) return nonFinite(v, c);
  constexpr double kIntegerRange = 9.0e18;  // exactly representable as long long
  switch (c.type) {
    case 'd':
    case 'i':
    case 'u':
      if (!mx_detail::isWhole(v)) return asExponent(v, c);
      if (std::fabs(v) < kIntegerRange)
        return ascii(mx_detail::printfInteger(spec(c, "lld"), static_cast<long long>(v)));
      return ascii(mx_detail::printfDouble(spec(c, ".0f", false), v));
    case 'x':
    case 'X':
    case 'o': {
      if (!mx_detail::isWhole(v) || v < 0 || v >= kIntegerRange) return asExponent(v, c);
      const char tail[] = {'l', 'l', c.type, '\0'};
      return ascii(mx_detail::printfInteger(spec(c, tail), static_cast<long long>(v)));
    }
    case 'c':
      if (mx_detail::isWhole(v) && v >= 0 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
        std::u16string text;
        const auto cp = static_cast<char32_t>(v);
        if (cp < 0x10000) {
          text.push_back(static_cast<char16_t>(cp));
        } else {
          text.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
          text.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
        return padded(text, c);
      }
      return asExponent(v, c);
    case 's': {
      std::u16string text = ascii(mx_detail::shortestNumber(v));
      if (c.precision >= 0 && text.size() > static_cast<std::size_t>(c.precision))
        text.resize(c.precision);
      return padded(text, c);
    }
    default: {
      const char tail[] = {c.type, '\0'};
      return ascii(mx_detail::printfDouble(spec(c, tail), v));
    }
  }
}

// Takes a '*' width or precision from the values; false when none is left.
bool takeStar(Values& values, int& field, Conversion& c, bool isWidth) {
  if (field != kStar) return true;
  if (!values.any()) return false;
  const double v = values.number();
  if (!std::isfinite(v)) {
    field = kNone;
  } else if (isWidth && v < 0) {
    c.flags += '-';
    field = static_cast<int>(std::min(-v, double(kLimit)));
  } else {
    field = v < 0 ? kNone : static_cast<int>(std::min(v, double(kLimit)));
  }
  return true;
}

}  // namespace

mxArray mlfSprintf(const mxArray& format, std::initializer_list<mxArray> args) {
  return mlfSprintf(format, std::vector<mxArray>(args));
}

mxArray mlfSprintf(const mxArray& format, const std::vector<mxArray>& args) {
  mx_detail::requireValue(format, "sprintf");
  if (!format.isChar() && !format.isEmpty()) mclRaise("The format of sprintf must be a text.");
  for (const mxArray& a : args) {
    mx_detail::requireValue(a, "sprintf");
    if (a.isCell() || a.isStruct())
      mclRaise(std::string("sprintf does not accept ") + mx_detail::className(a) + " arguments.");
  }
  const std::vector<Piece> pieces = parseFormat(format.text16());
  bool hasConversions = false;
  for (const Piece& p : pieces) hasConversions |= p.isConversion;

  Values values(args);
  std::u16string out;
  for (bool more = true; more;) {
    const std::size_t takenBefore = values.taken();
    for (const Piece& piece : pieces) {
      if (!piece.isConversion) {
        out += piece.text;
        continue;
      }
      Conversion c = piece.conversion;
      if (!takeStar(values, c.width, c, true) || !takeStar(values, c.precision, c, false) ||
          !values.any()) {
        more = false;
        break;
      }
      if (c.type == 's' && values.atText()) {
        std::u16string text = values.restOfText();
        if (c.precision >= 0 && text.size() > static_cast<std::size_t>(c.precision))
          text.resize(c.precision);
        out += padded(text, c);
      } else {
        out += formatNumber(values.number(), c);
      }
    }
    if (!hasConversions || !values.any() || values.taken() == takenBefore) more = false;
  }
  return mxArray::String16(out);
}
