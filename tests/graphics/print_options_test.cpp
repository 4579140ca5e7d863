// The options of print(...): where the picture goes, in which format, or why not.
#include <gtest/gtest.h>

#include "platform/array/mxError.h"
#include "platform/graphics/print_options.h"

namespace {

using graphics::parsePrintOptions;
using graphics::PrintRequest;
using PictureFormat = mclPictureFormat;

TEST(PrintOptions, TellWhereThePictureGoesInWhichFormatOrWhyNot) {
  const std::string supported =
      "Supported: -noui, -dmeta, -dpng, -dsvg, -dpdf and a file name.";
  const struct {
    std::vector<std::string> options;
    std::string file;  // empty: the clipboard
    PictureFormat format;
    std::string error;
  } cases[] = {
      {{}, "", PictureFormat::Svg, ""},
      {{"-noui", "-dmeta"}, "", PictureFormat::Svg, ""},
      {{"-dpng", "walks"}, "walks.png", PictureFormat::Png, ""},
      {{"pic", "-dmeta"}, "pic.svg", PictureFormat::Svg, ""},
      {{"-dpdf", "run.2/walks"}, "run.2/walks.pdf", PictureFormat::Pdf, ""},
      {{"-noui", "out/walks.PDF"}, "out/walks.PDF", PictureFormat::Pdf, ""},
      {{"-dpng", "OUT2.PNG"}, "OUT2.PNG", PictureFormat::Png, ""},
      {{"-dpng", "walks.svg"}, "walks.svg", PictureFormat::Png, ""},  // the device decides
      {{"-dsvg", "-dsvg", "w.svg"}, "w.svg", PictureFormat::Svg, ""},
      {{"-noui", "-dpsc"}, "", {}, "print: unsupported option \"-dpsc\". " + supported},
      {{"-NOUI"}, "", {}, "print: unsupported option \"-NOUI\". " + supported},
      {{"-dpng"}, "", {}, "print: \"-dpng\" needs a file name."},
      {{"a.png", "b.png"}, "", {}, "print: more than one file name: \"a.png\" and \"b.png\"."},
      {{"-dpng", "-dsvg", "w"}, "", {}, "print: more than one device: \"-dpng\" and \"-dsvg\"."},
      {{"walks.bmp"}, "", {},
       "print: cannot tell the format of \"walks.bmp\": end its name in .png, .svg or .pdf, or "
       "give -dpng, -dsvg or -dpdf."},
      {{""}, "", {}, "print: the file name is empty."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.options));
    std::vector<mxArray> values;
    for (const std::string& option : c.options) values.push_back(mxArray::String(option));
    std::string error;
    PrintRequest request;
    try {
      request = parsePrintOptions(values);
    } catch (const mclError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
    if (!error.empty()) continue;
    EXPECT_EQ(request.file, c.file);
    EXPECT_EQ(request.format, c.format);
  }
}

TEST(PrintOptions, EveryOptionIsAText) {
  const std::vector<mxArray> values = {mxArray::String("-dpng"), mxArray::Double(1)};
  try {
    parsePrintOptions(values);
    FAIL() << "a number was taken for an option";
  } catch (const mclError& e) {
    EXPECT_STREQ(e.what(), "print: every option must be a text, such as \"-noui\" or a file name.");
  }
}

}  // namespace
