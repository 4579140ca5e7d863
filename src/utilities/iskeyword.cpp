#include "utilities/iskeyword.h"

const mclLocalFunctionTable _local_function_table_iskeyword = {0, nullptr};

namespace {

// Module constants, in the order they are built.
struct Constants {
  mclConstant outputsMessage{mclRuntimeErrorText("iskeyword", 1, "outputs", 1)};
  mclConstant inputsMessage{mclRuntimeErrorText("iskeyword", 1, "inputs", 1)};
  // The reserved words, in the order of the list iskeyword() returns.
  mclConstantStrings keywords{u"break",  u"case",      u"catch",      u"continue", u"else",
                              u"elseif", u"end",       u"for",        u"function", u"global",
                              u"if",     u"otherwise", u"persistent", u"return",   u"switch",
                              u"try",    u"while"};
  mclConstant keywordList = mclConstant::Cell(17, 1, keywords);  // the same words, as a column
};
mclConstantTable<Constants> constants;

mxArray Miskeyword(int nargout, const mxArray* s_in) {
  mclBodyFrame frame(&_local_function_table_iskeyword);
  const int nargin = mclNargin(1, {s_in});
  mxArray L;
  const mclInput s = mclCopyArray(s_in);

  L = constants->keywordList;
  if (nargin >= 1) {
    // strcmp against the cell gives one answer per keyword.
    L = mlfAny(mlfStrcmp(mclReadInput(s, "s"), mclReadVar(L, "L")));
  }

  mclCheckOutput(L, nargout, "L", "iskeyword");
  return L;
}

}  // namespace

void InitializeModule_iskeyword() { constants.build(); }

void TerminateModule_iskeyword() { constants.free(); }

void mlxIskeyword(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->outputsMessage.get(), nrhs, 1,
                 constants->inputsMessage.get());
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Miskeyword(nlhs, in[0]);
}

mxArray mlfIskeyword(const mxArray* s) { return Miskeyword(1, s); }
