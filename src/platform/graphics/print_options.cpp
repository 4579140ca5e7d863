/*
 * Turns the texts given to print into a PrintRequest. textsOf first checks that every option is a
 * one-row text. parsePrintOptions then sorts the options into at most one device and at most one
 * file name, skipping -noui. Last, it picks the destination: with no file the picture goes to the
 * clipboard, which only -dmeta or no device may use; a device fixes the format; otherwise the file
 * name's extension decides. Each rejected input raises an error instead of returning.
 */
#include "platform/graphics/print_options.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/array/mxError.h"

namespace graphics {
namespace {

using PictureFormat = mclPictureFormat;

constexpr const char* kSupported =
    "Supported: -noui, -dmeta, -dpng, -dsvg, -dpdf and a file name.";

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// The device an option names; "-dmeta" is the vector picture, SVG when written to a file.
std::optional<PictureFormat> deviceOf(const std::string& option) {
  // Both spellings give Svg, yet the duplicate check below compares option texts, so giving -dmeta
  // together with -dsvg still raises "more than one device".
  if (option == "-dmeta" || option == "-dsvg") return PictureFormat::Svg;
  if (option == "-dpng") return PictureFormat::Png;
  if (option == "-dpdf") return PictureFormat::Pdf;
  return std::nullopt;
}

std::vector<std::string> textsOf(std::span<const mxArray> options) {
  std::vector<std::string> texts;
  for (const mxArray& option : options) {
    if (!option.isChar() || option.rows() > 1)
      mclArgumentError("print", "every option must be a text, such as \"-noui\" or a file name");
    texts.push_back(option.text());
  }
  return texts;
}

}  // namespace

PrintRequest parsePrintOptions(std::span<const mxArray> values) {
  std::string device, file;
  for (const std::string& option : textsOf(values)) {
    if (option == "-noui") continue;
    // An empty text can be neither an option nor a file name, and this test must come before
    // front(), which an empty string cannot answer.
    if (option.empty()) mclArgumentError("print", "the file name is empty");
    if (option.front() != '-') {
      if (!file.empty())
        mclRaise("print: more than one file name: " + inQuotes(file) + " and " + inQuotes(option) +
                 ".");
      file = option;
      continue;
    }
    if (!deviceOf(option))
      mclRaise("print: unsupported option " + inQuotes(option) + ". " + kSupported);
    if (!device.empty() && device != option)
      mclRaise("print: more than one device: " + inQuotes(device) + " and " + inQuotes(option) + ".");
    device = option;
  }

  PrintRequest request;
  if (file.empty()) {
    if (!device.empty() && device != "-dmeta")
      mclRaise("print: " + inQuotes(device) + " needs a file name.");
    // The request keeps its default Svg format and an empty file, which means the clipboard.
    return request;  // the clipboard
  }
  request.file = file;
  if (!device.empty()) {
    request.format = *deviceOf(device);
    // Only a name with no extension gets the device's one: "out" with -dpng gains the Png
    // extension, while "out.txt" keeps its name and is still written as PNG.
    if (std::filesystem::path(file).extension().empty()) request.file += mclPictureExtension(request.format);
    return request;
  }
  const std::optional<PictureFormat> format = mclPictureFormatOfFile(file);
  if (!format)
    mclRaise("print: cannot tell the format of " + inQuotes(file) +
             ": end its name in .png, .svg or .pdf, or give -dpng, -dsvg or -dpdf.");
  request.format = *format;
  return request;
}

}  // namespace graphics
