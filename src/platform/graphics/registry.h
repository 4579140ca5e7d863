// The object tree and its one handle table.
//
// Handles: the root is 0; figures are small positive integers (the lowest free one unless a
// number is asked for); every other object gets a non-integer handle that is never reused, so
// it never collides with a figure number and a stale handle never finds a new object.
// All creation and deletion goes through here, so the table and the tree always agree.
#pragma once

#include <cstddef>

#include "platform/array/mxArray.h"
#include "platform/graphics/property.h"

namespace graphics {

class Axes;
class Figure;
class GraphicsObject;
class Line;
struct LineAppearance;
struct XRange;
class WholeNumbers;
class Root;
class UiControl;

Root& root();
// nullptr when `handle` is not the handle of a live object (NaN included).
GraphicsObject* findObject(double handle);
// As findObject, raising "Invalid or deleted graphics handle." instead of nullptr.
GraphicsObject& objectFor(double handle);
std::size_t liveObjectCount();  // the root included

// New objects become current (the figure of the root, the axes of their figure) and are
// announced to the front end.
Figure& createFigure();            // the lowest free number
Figure& createFigure(int number);  // `number` must be free (see isFreeFigureNumber)
bool isFreeFigureNumber(double number);
Axes& createAxes(Figure& parent);
// `x` uninitialised means 1..n; x and y are real numeric vectors.
Line& createLine(Axes& parent, const mxArray& x, const mxArray& y,
                 const LineAppearance& appearance);
Line& createLine(Axes& parent, const XRange& x, const mxArray& y,
                 const LineAppearance& appearance);
Line& createLine(Axes& parent, const XRange& x, WholeNumbers&& y,
                 const LineAppearance& appearance);
UiControl& createUiControl(Figure& parent);

// Deletes the object and everything under it. Raises for the root.
void deleteObject(GraphicsObject& object);
// Deletes every child of the given type, telling the axes once.
void deleteChildren(GraphicsObject& parent, ObjectType type);
// Moves an object to a new parent of the right class (raises otherwise).
void reparent(GraphicsObject& object, GraphicsObject& newParent);

Figure* currentFigure();
void setCurrentFigure(Figure* figure);
Figure& currentFigureOrNew();  // gcf
Axes& currentAxesOrNew();      // gca

// Whether scripts see the handle: HandleVisibility "on", or "callback" while a callback runs.
bool isHandleVisible(const GraphicsObject& object);

// The object and figure of the callback running now (-1 when none); see CallbackScope.
double callbackObjectHandle();
double callbackFigureHandle();
void setCallbackHandles(double object, double figure);

// Destroys every object, the root included, and forgets every handle and current object;
// the next use starts from a fresh root with the default screen.
void resetGraphics();

}  // namespace graphics
