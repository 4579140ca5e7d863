// The built program printing its figure from the command line (--print): a valid file in each
// format, and the failures that end the run with status 1.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The merged stdout and stderr of one run, plus its exit code. The code is -1 when the pipe cannot
// start or the program did not exit normally.
struct ProgramRun {
  std::string output;
  int status;
};

// Runs the built program in `folder` with `arguments` (already quoted for the shell).
ProgramRun runProgram(const std::filesystem::path& folder, const std::string& arguments) {
  // The command changes into the folder first, so relative print names land there. MEANDRIX_BINARY
  // is a string-literal macro joined by literal concatenation, and 2>&1 merges error messages into
  // the output.
  const std::string command =
      "cd \"" + folder.string() + "\" && \"" MEANDRIX_BINARY "\" " + arguments + " 2>&1";
  ProgramRun run{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  // WEXITSTATUS is meaningful only when WIFEXITED holds, so a run ended by a signal reports -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class PrintFromTheCommandLine : public ::testing::Test {
 protected:
  // mkdtemp rewrites the XXXXXX of the pattern in place, so the string itself becomes the new
  // unique folder's path.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "meandrix-print-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  // The folder and every file the program wrote are removed after each test.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

// A file that cannot be opened reads as an empty array, so the format checks fail on it.
QByteArray contentOf(const std::filesystem::path& file) {
  QFile in(QString::fromStdString(file.string()));
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The window layout's figure is 1200 x 800 pixels.
TEST_F(PrintFromTheCommandLine, WritesEachFormatAfterTheExecStrings) {
  // Each format has its own check. SVG needs its XML header, the 1200x800 size and the blue
  // stroke. PNG must decode at 1200x800. PDF needs its header, a page object and the end marker.
  const struct {
    const char* file;
    std::function<void(const QByteArray&)> check;
  } cases[] = {
      {"walks.svg",
       [](const QByteArray& svg) {
         EXPECT_TRUE(svg.startsWith("<?xml"));
         EXPECT_TRUE(svg.contains(R"(<svg width="1200px" height="800px")"));
         EXPECT_TRUE(svg.contains(R"(stroke="#0000ff")"));  // the walks
         EXPECT_TRUE(svg.trimmed().endsWith("</svg>"));
       }},
      {"walks.png",
       [](const QByteArray& png) {
         const QImage image = QImage::fromData(png, "PNG");
         EXPECT_EQ(image.size(), QSize(1200, 800));
       }},
      {"walks.pdf",
       [](const QByteArray& pdf) {
         EXPECT_TRUE(pdf.startsWith("%PDF-"));
         EXPECT_TRUE(pdf.contains("/Type /Page\n"));
         EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Seed 1 makes the walks repeatable. The figure is written with --print after the --exec
    // script has run.
    const ProgramRun run = runProgram(
        folder_, std::string("--headless --seed 1 --exec \"meandrixsw('Walk')\" --print ") + c.file);
    EXPECT_EQ(run.status, 0) << run.output;
    c.check(contentOf(folder_ / c.file));
  }
}

// The option and the script's print read a picture's name in any case alike.
TEST_F(PrintFromTheCommandLine, NamesInAnyCaseFromTheOptionAndFromPrint) {
  // The script prints OUT2.PNG itself, then --print writes OUT.PNG. Both must decode as PNG
  // despite the uppercase extension.
  const ProgramRun run =
      runProgram(folder_, "--headless --exec \"print('-dpng','OUT2.PNG')\" --print OUT.PNG");
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* file : {"OUT.PNG", "OUT2.PNG"})
    EXPECT_EQ(QImage::fromData(contentOf(folder_ / file), "PNG").size(), QSize(1200, 800)) << file;
}

TEST_F(PrintFromTheCommandLine, AFigureThatCannotBePrintedEndsWithStatusOne) {
  // Writing into an absent folder and printing after closing the current figure must each exit
  // with status 1 and print their message.
  const struct {
    const char* arguments;
    const char* error;
  } cases[] = {
      {"--print no/such/folder/walks.png", "Error: print: cannot write \"no/such/folder/walks.png\""},
      {"--exec \"close(gcf)\" --print walks.svg", "Error: print: there is no figure to print.\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(folder_, std::string("--headless ") + c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments;
    EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
  }
  // Neither failure may leave any file behind in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

}  // namespace
