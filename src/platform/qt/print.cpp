#include "platform/qt/print.h"

#include "platform/array/display.h"

bool mclPrintFigureToFile(const std::string& /*file*/) {
  mclConsole() << "Error: Printing to files is not available yet.\n";
  return false;
}
