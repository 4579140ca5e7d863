// The program's entry: hands control to the platform's main loop with the main window
// function and the program's tables.
#include "frame/program_tables.h"
#include "platform/qt/main_loop.h"
#include "window/Meandrix.h"

int main(int argc, const char** argv) { return mclMainhg(argc, argv, mlxMeandrix, 1, &_main_info); }
