// The public interface of the graphics layer for the program's modules: handles, properties,
// current objects, application data, figure files, plotting and printing.
//
// Handles travel as doubles: 0 is the root (the screen), figures are small positive integers,
// every other object has a non-integer handle. Errors are raised as mclError with a text that
// names the function or the class and property at fault.
//
// The C++ interface for the front end is in the other headers of this directory: object.h,
// root.h, figure.h, axes.h, line.h, uicontrol.h (the objects), registry.h (handle table,
// creation, current objects), frontend.h (the FrontEnd interface through which the model
// reaches the front end, CallbackScope), units.h, ticks.h, figure_file.h.
#pragma once

#include <initializer_list>

#include "platform/array/mxArray.h"
#include "platform/graphics/whole_numbers.h"

// One handle: its value. Several handles: a column cell of values. An uninitialised property
// gives a struct of every property (per handle).
mxArray mlfNGet(const mxArray& h, const mxArray& property);
// Sets the property on every handle in h.
void mlfNSet(const mxArray& h, const mxArray& property, const mxArray& value);
// Optional start handle(s) first, then property/value pairs: a column of the matching visible
// handles, 0x0 empty when none.
mxArray mlfFindobj(std::initializer_list<mxArray> args);
// A column of h itself and every descendant, hidden ones included, each once.
mxArray mlfFindall(const mxArray& h);
mxArray mlfGcf();    // creates a figure when there is none
mxArray mlfGca();    // creates axes in the current figure when it has none
mxArray mlfNGcbo();  // the object whose callback runs; 0x0 empty when none
// The text the control `h` shows now: for an edit box in a window, what is typed in it, which
// may not be committed to its String yet; otherwise its String.
mxArray mlfTypedString(const mxArray& h);
mxArray mlfGcbf();   // its figure; 0x0 empty when none
mxArray mlfIshandle(const mxArray& h);  // logical, same shape; 0 is a handle
// figure(h): makes figure h current (creating it when h is a free positive whole number) and
// asks the front end to raise it. An uninitialised or empty h makes a new figure.
void mlfNFigure(const mxArray& h);
mxArray mlfGetappdata(const mxArray& h, const mxArray& name);  // absent: 0x0 empty
void mlfSetappdata(const mxArray& h, const mxArray& name, const mxArray& value);
mxArray mlfIsappdata(const mxArray& h, const mxArray& name);
void mlfRmappdata(const mxArray& h, const mxArray& name);
// Loads a figure file (figure_file.h): a row of the handles of the figures created.
mxArray mlfNHgload(const mxArray& filename);
void mlfNPlot(std::initializer_list<mxArray> args);  // (y), (x, y), (y, style), (x, y, style)
// plot(x, y, style) with x = (first + i) + offset, i = 0, 1, ...: for rows like 1:n + 0.2
// that need not be made.
void mlfNPlotOnRange(double first, double offset, const mxArray& y, const mxArray& style);
// The same with y as whole numbers written straight into a line's form (whole_numbers.h).
void mlfNPlotOnRange(double first, double offset, graphics::WholeNumbers&& y, const mxArray& style);
void mlfHold(const mxArray& onOff);
// What the lines of every plot hold now (lines, positions, bytes), and what one walk of
// `positions` whole numbers will add: for bounding a run before it starts.
struct mclLinesHeld {
  double lines, positions, bytes;
};
mclLinesHeld mlfLinesHeld();
double mlfBytesOfWalkLine(double positions);                  // "on", "off", uninitialised toggles
// "auto", "manual" or [x1 x2 y1 y2]: returns an uninitialised value. Uninitialised mode:
// returns the current limits [x1 x2 y1 y2].
mxArray mlfAxis(const mxArray& mode);
void mlfDrawnow();
// Reads the options (print_options.h) and hands the request to the front end (frontend.h);
// raises "Printing needs the window system." without one.
void mlfNPrint(std::initializer_list<mxArray> options);

// Clears axes: clo(ax) removes its lines and makes its limits automatic; clo(ax, 'reset')
// also resets its other properties.
void mlxGraphics_private_clo(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);

// Initialise: a fresh root, and the platform functions registered for calls by name.
// Terminate: every object destroyed, the front end forgotten.
void libsglmInitialize();
void libsglmTerminate();

// A dispatcher entry also reached directly through mclFeval (the value functions' entries,
// mlxIschar, mlxSize and the others, are in runtime/value_functions.h).
void mlxIshandle(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);
