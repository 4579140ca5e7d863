// The program's entry: registers the theory's functions beside the program's own table, then
// hands control to the platform's main loop with the main window function and the program's
// tables.
#include "frame/program_tables.h"
#include "platform/qt/main_loop.h"
#include "theory/theory_functions.h"
#include "window/Meandrix.h"

int main(int argc, const char** argv) {
  libtheoryInitialize();
  return mclMainhg(argc, argv, mlxMeandrix, 1, &_main_info);
}
