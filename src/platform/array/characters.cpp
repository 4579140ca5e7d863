// Character classes of the value layer: letters, blanks and valid names.
#include "platform/array/mxInternal.h"

namespace mx_detail {

// Letters are the ASCII letters and the letters of these blocks (a fixed table, so the result
// never depends on the locale or on an installed Unicode database):
//   U+00AA, U+00B5, U+00BA           feminine/masculine ordinals and micro sign
//   U+00C0..U+024F except U+00D7, U+00F7   Latin-1 letters, Latin Extended-A and -B
//   U+0250..U+02AF                   IPA extensions
//   U+0370..U+03FF                   Greek letters (tonos, numeral signs, punctuation and
//                                    U+03F6 excluded)
//   U+0400..U+0481, U+048A..U+052F   Cyrillic letters (U+0482..U+0489 are signs and marks)
//   U+1E00..U+1EFF                   Latin Extended Additional
// Everything else (digits, punctuation, marks, CJK, surrogate halves) is not a letter.
bool isLetterCode(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
  if (c < 0xAA) return false;
  if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  if (c >= 0x250 && c <= 0x2AF) return true;
  if (c >= 0x370 && c <= 0x3FF) {
    if (c == 0x374 || c == 0x375 || c == 0x378 || c == 0x379 || c == 0x37A || c == 0x37E) return false;
    if (c >= 0x380 && c <= 0x385) return false;
    if (c == 0x387 || c == 0x38B || c == 0x38D || c == 0x3A2 || c == 0x3F6) return false;
    return true;
  }
  if (c >= 0x400 && c <= 0x481) return true;
  if (c >= 0x48A && c <= 0x52F) return true;
  if (c >= 0x1E00 && c <= 0x1EFF) return true;
  return false;
}

bool isBlankCode(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' ||
         c == u'\0';
}

std::u16string trimTrailingBlanks(std::u16string text) {
  std::size_t end = text.size();
  while (end > 0 && isBlankCode(text[end - 1])) --end;
  text.resize(end);
  return text;
}

bool isValidName(std::u16string_view name) {
  if (name.empty() || name.size() > 63 || !isLetterCode(name[0])) return false;
  for (char16_t c : name)
    if (!isLetterCode(c) && c != u'_' && !(c >= u'0' && c <= u'9')) return false;
  return true;
}

}  // namespace mx_detail
