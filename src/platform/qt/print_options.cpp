/*
 * Turns the words of a print command into a PrintRequest: a file name and a picture format, or
 * neither, which means the clipboard. Options are checked one at a time, with at most one device
 * option and at most one file name. The format then comes from the device if one was given, else
 * from the file's extension. Every refusal raises an error through mclRaise.
 */
#include "platform/qt/print_options.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/array/mxError.h"

namespace qtui {
namespace {

constexpr const char* kSupported =
    "Supported: -noui, -dmeta, -dpng, -dsvg, -dpdf and a file name.";

// Lowers the text byte by byte; the cast to unsigned char keeps tolower defined for bytes above
// 127.
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// The device an option names; "-dmeta" is the vector picture, SVG when written to a file.
std::optional<PictureFormat> deviceOf(const std::string& option) {
  // Both "-dmeta" and "-dsvg" give Svg, yet giving both is still refused, since the duplicate
  // check below compares the option text.
  if (option == "-dmeta" || option == "-dsvg") return PictureFormat::Svg;
  if (option == "-dpng") return PictureFormat::Png;
  if (option == "-dpdf") return PictureFormat::Pdf;
  return std::nullopt;
}

const char* extensionOf(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png: return ".png";
    case PictureFormat::Pdf: return ".pdf";
    case PictureFormat::Svg: break;
  }
  return ".svg";
}

}  // namespace

std::optional<PictureFormat> formatOfFile(std::string_view file) {
  const std::string extension = lowerCase(std::filesystem::path(file).extension().string());
  if (extension == ".png") return PictureFormat::Png;
  if (extension == ".svg") return PictureFormat::Svg;
  if (extension == ".pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

PrintRequest parsePrintOptions(const std::vector<std::string>& options) {
  std::string device, file;
  for (const std::string& option : options) {
    if (option == "-noui") continue;
    if (option.empty()) mclRaise("print: the file name is empty.");
    // A word not starting with '-' is the file name; a second one is refused even when it equals
    // the first.
    if (option.front() != '-') {
      if (!file.empty())
        mclRaise("print: more than one file name: " + inQuotes(file) + " and " + inQuotes(option) +
                 ".");
      file = option;
      continue;
    }
    if (!deviceOf(option))
      mclRaise("print: unsupported option " + inQuotes(option) + ". " + kSupported);
    // The same device repeated is allowed; two different ones are refused.
    if (!device.empty() && device != option)
      mclRaise("print: more than one device: " + inQuotes(device) + " and " + inQuotes(option) + ".");
    device = option;
  }

  PrintRequest request;
  if (file.empty()) {
    // With no file, only "-dmeta" or no device at all is accepted, and the default request carries
    // no file.
    if (!device.empty() && device != "-dmeta")
      mclRaise("print: " + inQuotes(device) + " needs a file name.");
    return request;  // the clipboard
  }
  request.file = file;
  if (!device.empty()) {
    request.format = *deviceOf(device);
    // The device's extension is added only when the name has none: "plot" with -dpdf becomes
    // "plot.pdf", while "plot.png" with -dpdf stays as it is and is written as PDF.
    if (std::filesystem::path(file).extension().empty()) request.file += extensionOf(request.format);
    return request;
  }
  // Without a device, the extension decides, ignoring case: "Plot.SVG" gives Svg.
  const std::optional<PictureFormat> format = formatOfFile(file);
  if (!format)
    mclRaise("print: cannot tell the format of " + inQuotes(file) +
             ": end its name in .png, .svg or .pdf, or give -dpng, -dsvg or -dpdf.");
  request.format = *format;
  return request;
}

}  // namespace qtui
