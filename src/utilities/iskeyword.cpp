#include "utilities/iskeyword.h"

#include <array>
#include <string_view>

const mclLocalFunctionTable _local_function_table_iskeyword = {0, nullptr};

namespace {

// The reserved words, in the order of the list iskeyword() returns.
constexpr std::array<std::u16string_view, 17> keywords = {
    u"break",      u"case",   u"catch",    u"continue", u"else", u"elseif",
    u"end",        u"for",    u"function", u"global",   u"if",   u"otherwise",
    u"persistent", u"return", u"switch",   u"try",      u"while"};

mxArray* _mxarray0_;                          // outputs message (1)
mxArray* _mxarray1_;                          // inputs message (1)
mxArray* _mxarray_keyword_[keywords.size()];  // each keyword, in list order
mxArray* _mxarray_list_;                      // the 17-by-1 cell of the keywords

mxArray Miskeyword(int nargout, const mxArray* s_in) {
  mclBodyFrame frame(&_local_function_table_iskeyword);
  const int nargin = mclNargin(1, {s_in});
  mxArray L;
  const mclInput s = mclCopyArray(s_in);

  L = *_mxarray_list_;
  if (nargin >= 1) {
    // strcmp against the cell gives one answer per keyword.
    L = mlfAny(mlfStrcmp(mclReadInput(s, "s"), mclReadVar(L, "L")));
  }

  mclCheckOutput(L, nargout, "L", "iskeyword");
  return L;
}

}  // namespace

void InitializeModule_iskeyword() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("iskeyword", 1, "outputs", 1));
  _mxarray1_ = mclInitializeString(mclRuntimeErrorText("iskeyword", 1, "inputs", 1));
  for (std::size_t i = 0; i < keywords.size(); ++i)
    _mxarray_keyword_[i] = mclInitializeString(keywords[i]);
  _mxarray_list_ = mclInitializeCellVector(static_cast<int>(keywords.size()), 1, _mxarray_keyword_);
}

void TerminateModule_iskeyword() {
  mxDestroyArray(_mxarray_list_);
  for (std::size_t i = keywords.size(); i-- > 0;) mxDestroyArray(_mxarray_keyword_[i]);
  mxDestroyArray(_mxarray1_);
  mxDestroyArray(_mxarray0_);
}

void mlxIskeyword(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray0_, nrhs, 1, _mxarray1_);
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Miskeyword(nlhs, in[0]);
}

mxArray mlfIskeyword(const mxArray* s) { return Miskeyword(1, s); }
