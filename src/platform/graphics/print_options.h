// What a print call asks for: where the picture goes and in which format. print(...) and
// mlfNPrint read their options here and hand the front end the request (frontend.h).
//
// The options are texts, in any order:
//   "-noui"                         leave the controls out (printed pictures never show them)
//   "-dmeta"                        the metafile device: a vector picture (SVG in a file)
//   "-dpng", "-dsvg", "-dpdf"       a file of that format
//   anything else not starting "-"  the file name (one at most)
// With no file name the picture goes to the clipboard; only "-dmeta" (or no device) may go
// there. With a file name the device decides the format, else the name's extension; a name
// without an extension gets the device's.
#pragma once

#include <span>
#include <string>

#include "platform/array/mxArray.h"
#include "platform/runtime/picture_format.h"

namespace graphics {

struct PrintRequest {
  std::string file;  // empty: the clipboard
  mclPictureFormat format = mclPictureFormat::Svg;
};

// Raises an mclError naming the option at fault (or saying that one is not a text).
PrintRequest parsePrintOptions(std::span<const mxArray> options);

}  // namespace graphics
