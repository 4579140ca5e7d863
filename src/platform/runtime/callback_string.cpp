/*
 * Parses a whole callback string into statements, each a tree of expressions, before any of it
 * runs, then evaluates them in order. Parser walks the text with one position and, on the first
 * problem, raises through mclRaise with a shortened quote of the text and the column. value turns
 * literals into arrays directly and evaluates a call through run, which looks the name up,
 * evaluates the arguments left to right and calls mclFeval. A call standing as a statement asks
 * for no results, so a function returning nothing is allowed there, while a call used as an
 * argument must give a value.
 */
#include "platform/runtime/callback_string.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/array/array.h"
#include "platform/runtime/functions.h"

namespace {

struct Expression {
  enum class Kind { Text, Number, Empty, Call } kind = Kind::Empty;
  std::string name;  // Call: the function's name
  std::string text;  // Text: the characters, quotes resolved
  double number = 0;
  std::vector<Expression> args;
};

struct Statement {
  Expression expression;
  bool silent = false;  // ended by ';'
};

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  std::vector<Statement> statements() {
    std::vector<Statement> result;
    for (;;) {
      skipBlanks();
      if (atEnd()) break;
      // Leading or repeated separators are skipped, so ",," or a trailing ";" adds no statement.
      if (isSeparator(peek())) {  // an empty statement
        ++pos_;
        continue;
      }
      Statement statement{expression()};
      skipBlanks();
      // The last statement needs no separator, and without one it is shown; ',' and a newline also
      // leave it shown.
      if (!atEnd()) {
        if (!isSeparator(peek())) fail("expected ',' or ';' between statements");
        statement.silent = peek() == ';';
        ++pos_;
      }
      result.push_back(std::move(statement));
    }
    return result;
  }

 private:
  static bool isSeparator(char c) { return c == ',' || c == ';' || c == '\n'; }
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  void skipBlanks() {
    while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r')) ++pos_;
  }

  [[noreturn]] void fail(const std::string& problem) const {
    // A long string is quoted by its beginning only; the column tells where the problem is.
    constexpr std::size_t kLongestQuoted = 100;
    const std::string quoted =
        text_.size() > kLongestQuoted ? text_.substr(0, kLongestQuoted) + "..." : text_;
    mclRaise("Cannot run callback \"" + quoted + "\": " + problem + " at column " +
             std::to_string(pos_ + 1) + ".");
  }

  // Expressions nested deeper than this are refused: the parser and the evaluator recurse once
  // per level, and a string from the command line could otherwise overflow the stack.
  static constexpr int kDeepestNesting = 64;

  Expression expression() {
    // Depth grows only through nested expression() calls, that is call arguments, so a long flat
    // list of statements never reaches the limit.
    if (depth_ >= kDeepestNesting)
      fail("expressions nested more than " + std::to_string(kDeepestNesting) + " deep");
    ++depth_;
    Expression e = term();
    --depth_;
    return e;
  }

  Expression term() {
    skipBlanks();
    const char c = peek();
    if (c == '\'') return text();
    if (c == '[') return empty();
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')
      return number();
    if (std::isalpha(static_cast<unsigned char>(c))) return call();
    // fail never returns, so term needs no return after it.
    fail(atEnd() ? "unexpected end" : std::string("unexpected '") + c + "'");
  }

  Expression text() {
    Expression e;
    e.kind = Expression::Kind::Text;
    ++pos_;  // opening quote
    for (;;) {
      if (atEnd()) fail("unterminated text");
      const char c = text_[pos_++];
      if (c != '\'') {
        e.text += c;
      } else if (peek() == '\'') {
        e.text += '\'';
        ++pos_;
      } else {
        return e;
      }
    }
  }

  Expression empty() {
    ++pos_;
    skipBlanks();
    if (peek() != ']') fail("only the empty value [] may be written in brackets");
    ++pos_;
    // A default Expression has kind Empty.
    return Expression{};
  }

  Expression number() {
    const char* start = text_.c_str() + pos_;
    char* end = nullptr;
    // Read in the "C" locale: under a comma-decimal locale plain strtod would stop at the '.'.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double value = strtod_l(start, &end, cLocale);
    // strtod also reads hexadecimal, "inf" and "nan": accept plain decimals only.
    const std::string_view read(start, static_cast<std::size_t>(end - start));
    // What strtod consumed must be made of decimal characters only, so "0x1", "inf" and "nan" are
    // refused; a lone "-" consumes nothing and fails too.
    if (end == start || read.find_first_not_of("+-.0123456789eE") != std::string_view::npos)
      fail("malformed number");
    pos_ += read.size();
    Expression e;
    e.kind = Expression::Kind::Number;
    e.number = value;
    return e;
  }

  Expression call() {
    Expression e;
    e.kind = Expression::Kind::Call;
    while (!atEnd() && (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_'))
      e.name += text_[pos_++];
    skipBlanks();
    // A name with no parenthesis after it is a call with no arguments.
    if (peek() != '(') return e;
    ++pos_;
    skipBlanks();
    if (peek() == ')') {
      ++pos_;
      return e;
    }
    for (;;) {
      e.args.push_back(expression());
      skipBlanks();
      if (peek() == ')') {
        ++pos_;
        return e;
      }
      if (peek() != ',') fail("expected ',' or ')' in the arguments of " + e.name);
      ++pos_;
    }
  }

  // Only a reference is held, so the parsed string must outlive the Parser.
  const std::string& text_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

// Runs a call, asking for `nargout` results, and returns its first result slot.
mxArray run(const Expression& e, int nargout);

mxArray value(const Expression& e) {
  switch (e.kind) {
    case Expression::Kind::Text: return mxArray::String(e.text);
    case Expression::Kind::Number: return mxArray::Double(e.number);
    case Expression::Kind::Empty: return mxArray::Empty();
    case Expression::Kind::Call: {
      mxArray result = run(e, 1);
      // A call used as a value must give a result; a call that returns nothing is an error here.
      if (result.isUninitialized()) mclRaise("\"" + e.name + "\" did not return a value.");
      return result;
    }
  }
  // Reached only for a kind outside the enumeration.
  return mxArray();
}

mxArray run(const Expression& e, int nargout) {
  const mclFunctionTableEntry* entry = mclFindFunction(e.name);
  // The name is looked up before any argument runs, so an unknown name fails without evaluating
  // its arguments.
  if (!entry) mclRaise("Undefined function or variable \"" + e.name + "\".");
  std::vector<mxArray> args;
  args.reserve(e.args.size());
  for (const Expression& arg : e.args) args.push_back(value(arg));
  std::vector<const mxArray*> pointers;
  for (const mxArray& arg : args) pointers.push_back(&arg);
  return std::move(mclFeval(entry->function, nargout, pointers)[0]);
}

}  // namespace

void mclEvalString(const std::string& text) {
  const std::vector<Statement> statements = Parser(text).statements();
  // One ans is shared by all statements of the string, so each shown or silent value replaces the
  // last.
  mxArray ans;
  for (const Statement& s : statements) {
    const mxArray result = s.expression.kind == Expression::Kind::Call ? run(s.expression, 0)
                                                                        : value(s.expression);
    // A call statement that returns nothing neither shows nor assigns ans.
    if (result.isUninitialized()) continue;
    if (s.silent)
      mclAssignAns(&ans, result);
    else
      mclPrintAns(&ans, result);
  }
}
