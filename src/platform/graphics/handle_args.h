// Reading handle and property arguments of the script-level functions.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/array/mxArray.h"
#include "platform/graphics/findobj.h"

namespace graphics {

class GraphicsObject;

// Every element of `h` as a live object; raises "<function>: invalid or deleted graphics
// handle." for anything else. Empty gives none.
std::vector<GraphicsObject*> objectsOf(const mxArray& h, const char* function);
// Exactly one live object.
GraphicsObject& oneObject(const mxArray& h, const char* function);
// A property or appdata name: a non-empty character row.
bool isName(const mxArray& v);

mxArray handleColumn(const std::vector<GraphicsObject*>& objects);  // 0x0 empty when none

// findobj/findall arguments: optional start handles, then name/value pairs.
struct SearchArgs {
  std::vector<GraphicsObject*> starts;
  std::vector<PropertyFilter> filters;
};
SearchArgs parseSearchArgs(std::span<const mxArray> args, const char* function);

}  // namespace graphics
