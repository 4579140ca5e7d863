// File names: fileparts, fullfile.
#include "platform/array/file_names.h"

#include <string>
#include <vector>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"

using mx_detail::rowText;

using mx_detail::requireValue;

mxArray mlfFileparts(mxArray* name, mxArray* ext, const mxArray& file) {
  requireValue(file, "fileparts");
  if (!file.isChar() && !file.isEmpty()) mclRaise("The file name given to fileparts must be a text.");
  const std::u16string text = rowText(file, "fileparts");
  // Only '/' separates directories. Trace for "/home/a.b.txt": slash is 5, path is "/home", rest
  // is "a.b.txt", dot is 3, base is "a.b" and ext is ".txt".
  const std::size_t slash = text.rfind(u'/');
  std::u16string path, rest = text;
  if (slash != std::u16string::npos) {
    // A slash at position 0 keeps the root: "/x.m" gives path "/", base "x" and ext ".m".
    path = slash == 0 ? u"/" : text.substr(0, slash);
    rest = text.substr(slash + 1);
  }
  // A leading dot also counts, so ".bashrc" gives an empty base and the extension ".bashrc".
  const std::size_t dot = rest.rfind(u'.');
  const std::u16string base = dot == std::u16string::npos ? rest : rest.substr(0, dot);
  const std::u16string extension = dot == std::u16string::npos ? u"" : rest.substr(dot);
  // Both outputs are optional, and a null pointer skips them.
  if (name) *name = mxArray::String16(base);
  if (ext) *ext = mxArray::String16(extension);
  return mxArray::String16(path);
}

mxArray mlfFullfile(std::initializer_list<mxArray> parts) {
  std::u16string joined;
  for (const mxArray& part : parts) {
    requireValue(part, "fullfile");
    // Empty parts that are not structures are skipped, so fullfile('', 'a') gives "a".
    if (part.isEmpty() && !part.isStruct()) continue;
    if (!part.isChar()) mclRaise("The parts given to fullfile must be texts.");
    const std::u16string text = rowText(part, "fullfile");
    if (joined.empty()) {
      joined = text;
    } else if (joined.back() == u'/' && text.front() == u'/') {
      joined.append(text, 1);
    } else if (joined.back() == u'/' || text.front() == u'/') {
      joined += text;
    } else {
      joined += u'/';
      joined += text;
    }
  }
  return mxArray::String16(joined);
}
