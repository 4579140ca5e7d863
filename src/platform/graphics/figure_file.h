// Figure files: our own JSON format for window layouts.
//
//   {"format": "meandrix-figure", "version": 1,
//    "figures": [ {"properties": {...}, "children": [
//        {"type": "axes" | "uicontrol", "properties": {...}, "children": [
//            {"type": "line", "properties": {...}} ]} ]} ]}
//
// A figure entry may also say "type": "figure". Property names are those of the classes'
// tables (any case); values are strings, numbers, arrays of numbers, arrays of equal-length
// arrays of numbers (a matrix, one array per row) or arrays of strings (a list). "Units" is
// applied before the other properties of an object, which then follow in file order.
// Children are listed in creation order, oldest first.
//
// Anything not understood is an error naming the file, the object's path in it and the
// problem, and nothing is created unless the whole file is valid.
#pragma once

#include <string>
#include <vector>

namespace graphics {

class Figure;

// Where a name is found: a name with a directory is used as given; a bare name is looked for
// in the current directory, then the executable's directory, then share/meandrix beside the
// executable's directory (an installed tree), then the data directory (MEANDRIX_DATA_DIR from
// the environment, else /usr/local/share/meandrix).
//
// The program's own layout (setProgramLayout) is never taken from the current directory: a
// layout's callbacks run with the user's rights, so only the program's own copy, or a file the
// user named, is trusted. A chosen file stands in for it wherever that name is opened.
std::string locateFigureFile(const std::string& name);
// `name` is the bare file name of the program's layout ("Meandrix.fig"); `chosenFile` is empty,
// or the file the user chose instead (loading it says so on the console).
void setProgramLayout(const std::string& name, const std::string& chosenFile);

// Creates the figures of the file (new numbers, the lowest free) and returns them in file order.
std::vector<Figure*> loadFigureFile(const std::string& name);
// The same for file contents already read; `fileName` is used in error texts only.
std::vector<Figure*> loadFigureText(const std::string& text, const std::string& fileName);

}  // namespace graphics
