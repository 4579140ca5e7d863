// Property descriptions: one table per class of graphics object.
//
// Each entry gives the canonical name, the kind of value (which fixes validation and the
// stored form), the default and whether scripts may write it. Names match in any case.
// Values are validated and normalised once, on the way in: enumerations are stored in their
// canonical spelling, colour names as RGB triples, logicals as doubles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/array/mxArray.h"

namespace graphics {

enum class ObjectType : std::uint8_t { Root, Figure, Axes, Line, UiControl };

enum class PropId : std::uint8_t {
  // Every class
  Type, Tag, Parent, Children, Visible, UserData, HandleVisibility, CreateFcn, DeleteFcn,
  // Positioned objects
  Units, Position, OuterPosition,
  // Root
  ScreenSize, CurrentFigure, PointerLocation,
  // Figure
  Name, ActivePositionProperty, Color, NumberTitle, MenuBar, Resize, CurrentAxes,
  CloseRequestFcn, Callback, FileName,
  // Axes
  XLim, YLim, XLimMode, YLimMode, XTick, YTick, XTickMode, YTickMode, NextPlot, Box, XGrid,
  YGrid, Title, XLabel, YLabel, FontSize, ColorOrder, KeyStyles, KeyNames, TargetY, BandY,
  BandStyle,
  // Line
  XData, YData, LineStyle, Marker, LineWidth, MarkerSize,
  // Uicontrol
  Style, String, BackgroundColor, ForegroundColor, FontWeight, HorizontalAlignment, Enable,
  Value, Min, Max, TooltipString, TypingFcn,
  Count
};

enum class PropertyKind {
  Text,           // a character row, or empty
  TextOrList,     // text of any shape, or a cell of character rows (uicontrol String)
  Callback,       // a callback string, or empty
  Enum,           // one of `choices`, any case
  Number,         // a finite real number
  PositiveNumber, // a finite number > 0
  Numbers,        // any real numeric array (Value)
  DataVector,     // a real numeric vector or empty; NaN allowed (XData, YData)
  Ticks,          // increasing finite numbers, or empty
  Rect,           // [x y w h], finite, w and h >= 0
  Point,          // [x y], finite
  Limits,         // [lo hi], finite, lo < hi
  Color,          // RGB in [0 1] or a colour name
  ColorOrNone,    // as Color, or "none"
  ColorMatrix,    // rows of RGB
  Handle,         // a handle or empty; the class checks what it must be
  Any,            // anything (UserData)
};

struct PropertySpec {
  PropId id;
  std::string name;
  PropertyKind kind;
  std::vector<std::string> choices;  // Enum only
  mxArray defaultValue;              // uninitialised for computed properties
  bool readOnly = false;
  bool computed = false;  // not stored in the object: its class answers reads and writes
};

struct ClassInfo {
  ObjectType type;
  std::string name;  // "root", "figure", "axes", "line", "uicontrol"
  std::vector<PropertySpec> specs;
  std::array<int, static_cast<int>(PropId::Count)> indexOf{};  // -1 when absent

  const PropertySpec* find(std::string_view name) const;  // any case; nullptr if unknown
  const PropertySpec* find(PropId id) const;
  // As find, raising `Unknown property "Colr" for class "uicontrol".`
  const PropertySpec& lookup(std::string_view name) const;
};

const ClassInfo& classInfo(ObjectType type);

// Checks `value` against the property's kind and returns it in stored form, or the expectation it
// failed ("expected two increasing numbers"), without the class or property name.
struct Normalized {
  mxArray value;
  std::string problem;  // empty on success
};
Normalized normalizeValue(const PropertySpec& spec, const mxArray& value);

// `Bad value for axes property "XLim": expected two increasing numbers.`
[[noreturn]] void raiseBadValue(const ClassInfo& info, const PropertySpec& spec,
                                const std::string& problem);
[[noreturn]] void raiseReadOnly(const ClassInfo& info, const PropertySpec& spec);

// Text of a character row value as UTF-8 (empty for anything else).
std::string textOf(const mxArray& value);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace graphics
