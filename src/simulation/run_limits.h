// What one run may draw. Every walk stays in the plot as a line until Clear, so a run is
// measured by what the plot will hold after it: at most a hundred million positions in all
// lines together (drawing and memory grow with them), and at most the session's memory budget.
// A run beyond either is refused before anything of it is drawn or allocated, with a sentence
// that says what the plot holds and what to do.
#pragma once

#include <string>

#include "platform/runtime/runtime.h"

// The most positions the lines of the plot may hold together, and one walk may have.
constexpr double kMostPositionsHeld = 1e8;

// How many passes `for i = 1:count` makes: none below 1, whole steps otherwise.
double passesUpTo(const mxArray& count);

// The sentence refusing a run of `nwalks` walks of `nsteps` positions, or "" when it fits.
std::string refusalOf(const mxArray& nsteps, const mxArray& nwalks);
