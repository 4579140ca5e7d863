// The program's function table, its module table and the record that hands both to the
// platform's main loop.
#include "frame/program_tables.h"

#include "platform/graphics/graphics.h"

#include "simulation/getgaiawalk.h"
#include "simulation/getwalk.h"
#include "simulation/meandrixsw.h"
#include "utilities/cla.h"
#include "utilities/iskeyword.h"
#include "utilities/isvarname.h"
#include "utilities/movegui.h"
#include "window/CopyBigImageNA.h"
#include "window/Meandrix.h"
#include "window/guidata.h"
#include "window/guihandles.h"
#include "window/openfig.h"

// The functions that may be called by name, with their declared input and output counts.
extern const mclFunctionTableEntry function_table[12] = {
    {"Meandrix", mlxMeandrix, -1, -1, &_local_function_table_Meandrix},
    {"meandrixsw", mlxMeandrixsw, 1, 0, &_local_function_table_meandrixsw},
    {"CopyBigImageNA", mlxCopyBigImageNA, 1, 0, &_local_function_table_CopyBigImageNA},
    {"guidata", mlxGuidata, 2, 1, &_local_function_table_guidata},
    {"guihandles", mlxGuihandles, 1, 1, &_local_function_table_guihandles},
    {"openfig", mlxOpenfig, 2, 1, &_local_function_table_openfig},
    {"cla", mlxCla, -1, 1, &_local_function_table_cla},
    {"getgaiawalk", mlxGetgaiawalk, 6, 1, &_local_function_table_getgaiawalk},
    {"getwalk", mlxGetwalk, 2, 1, &_local_function_table_getwalk},
    {"isvarname", mlxIsvarname, 1, 1, &_local_function_table_isvarname},
    {"movegui", mlxMovegui, -1, 0, &_local_function_table_movegui},
    {"iskeyword", mlxIskeyword, 1, 1, &_local_function_table_iskeyword},
};

// Initialiser/terminator pairs, in start order: the platform's two libraries, then the modules.
extern const mclInitTermEntry init_term_table[14] = {
    {libmmfileInitialize, libmmfileTerminate},
    {libsglmInitialize, libsglmTerminate},
    {InitializeModule_Meandrix, TerminateModule_Meandrix},
    {InitializeModule_meandrixsw, TerminateModule_meandrixsw},
    {InitializeModule_CopyBigImageNA, TerminateModule_CopyBigImageNA},
    {InitializeModule_guidata, TerminateModule_guidata},
    {InitializeModule_guihandles, TerminateModule_guihandles},
    {InitializeModule_openfig, TerminateModule_openfig},
    {InitializeModule_cla, TerminateModule_cla},
    {InitializeModule_getgaiawalk, TerminateModule_getgaiawalk},
    {InitializeModule_getwalk, TerminateModule_getwalk},
    {InitializeModule_isvarname, TerminateModule_isvarname},
    {InitializeModule_movegui, TerminateModule_movegui},
    {InitializeModule_iskeyword, TerminateModule_iskeyword},
};

// The record passed to mclMainhg by the program's entry, and to mclStartProgram and mclEndProgram
// by the history benchmark. The 12 and the 14 are the lengths of function_table and
// init_term_table, each paired with its table's address. Adding an entry to either table means
// raising both that array's bound and its count here, or the new entry will not be counted.
extern const mclMainInfo _main_info = {1, 12, function_table, 0, nullptr, 0, nullptr, 14, init_term_table};
