// The property table of every class: what scripts can read and write, and the defaults.
#include <initializer_list>

#include "platform/graphics/property.h"

namespace graphics {
namespace {

using K = PropertyKind;
using P = PropId;

mxArray text(const char* s) { return mxArray::String(s); }
mxArray num(double v) { return mxArray::Double(v); }
mxArray row(std::initializer_list<double> values) { return mxArray::Row(values); }

// Fills id, name, kind, an empty choice list and the default in that order; readOnly and computed
// keep false.
PropertySpec stored(P id, const char* name, K kind, mxArray def) {
  return {id, name, kind, {}, std::move(def)};
}
PropertySpec choice(P id, const char* name, std::vector<std::string> choices) {
  // front() needs a non-empty list; every call in this file passes at least two choices.
  mxArray def = mxArray::String(choices.front());  // the first choice is the default
  return {id, name, K::Enum, std::move(choices), std::move(def)};
}
PropertySpec onOff(P id, const char* name, bool on) {
  // Reuses the two-choice validation, then replaces the default, since choice alone would always
  // make "on" the default.
  PropertySpec spec = choice(id, name, {"on", "off"});
  spec.defaultValue = text(on ? "on" : "off");
  return spec;
}
// The default stays uninitialised because the object's class answers reads of this property
// itself.
PropertySpec computed(P id, const char* name, K kind) {
  PropertySpec spec{id, name, kind, {}, mxArray()};
  spec.computed = true;
  return spec;
}
PropertySpec readOnly(P id, const char* name) {
  // Kind Any and read-only: the class supplies the value, and the spec records that scripts may
  // not write it.
  PropertySpec spec = computed(id, name, K::Any);
  spec.readOnly = true;
  return spec;
}
// Stored, but written through the class, which freezes the limits when they turn manual.
PropertySpec modeChoice(P id, const char* name) {
  // As with every choice, the first entry, "auto", is the default.
  PropertySpec spec = choice(id, name, {"auto", "manual"});
  spec.computed = true;
  return spec;
}
PropertySpec units(const char* def) {
  // The choice list fixes which unit names validate; the default "pixels" is then replaced by the
  // class's own.
  PropertySpec spec = choice(P::Units, "Units",
                             {"pixels", "characters", "normalized", "points", "inches", "centimeters"});
  spec.defaultValue = text(def);
  spec.computed = true;  // changing units converts the stored position
  return spec;
}

// The default for a figure's Color and a control's BackgroundColor.
mxArray grey() { return mxArray::Row({0.94, 0.94, 0.94}); }

// Properties shared by every class, in the order get(h) lists them.
std::vector<PropertySpec> commonSpecs(bool parentWritable) {
  // Root and figures pass false, so their Parent is read-only; axes, lines and controls pass true
  // and may be written.
  PropertySpec parent = computed(P::Parent, "Parent", K::Handle);
  parent.readOnly = !parentWritable;
  // HandleVisibility defaults to "on", its first choice; isHandleVisible recognises that default
  // by shared data, not by text.
  return {
      readOnly(P::Type, "Type"),
      stored(P::Tag, "Tag", K::Text, text("")),
      parent,
      readOnly(P::Children, "Children"),
      onOff(P::Visible, "Visible", true),
      stored(P::UserData, "UserData", K::Any, mxArray::Empty()),
      choice(P::HandleVisibility, "HandleVisibility", {"on", "callback", "off"}),
      stored(P::CreateFcn, "CreateFcn", K::Callback, text("")),
      stored(P::DeleteFcn, "DeleteFcn", K::Callback, text("")),
  };
}

std::vector<PropertySpec> rootSpecs() {
  // Root positions are in pixels. ScreenSize is read-only, while CurrentFigure and PointerLocation
  // are computed and writable.
  std::vector<PropertySpec> specs = commonSpecs(false);
  specs.push_back(units("pixels"));
  specs.push_back(readOnly(P::ScreenSize, "ScreenSize"));
  specs.push_back(computed(P::CurrentFigure, "CurrentFigure", K::Handle));
  specs.push_back(computed(P::PointerLocation, "PointerLocation", K::Point));
  return specs;
}

std::vector<PropertySpec> figureSpecs() {
  std::vector<PropertySpec> specs = commonSpecs(false);
  // Each spec of the temporary list is moved onto the end of specs, so these follow the common
  // ones in the order shown.
  for (PropertySpec& s : std::vector<PropertySpec>{
           units("pixels"),
           computed(P::Position, "Position", K::Rect),
           computed(P::OuterPosition, "OuterPosition", K::Rect),
           choice(P::ActivePositionProperty, "ActivePositionProperty", {"outerposition", "position"}),
           stored(P::Name, "Name", K::Text, text("")),
           stored(P::Color, "Color", K::Color, grey()),
           onOff(P::NumberTitle, "NumberTitle", true),
           choice(P::MenuBar, "MenuBar", {"figure", "none"}),
           onOff(P::Resize, "Resize", true),
           computed(P::CurrentAxes, "CurrentAxes", K::Handle),
           // Empty: closing the window deletes the figure.
           stored(P::CloseRequestFcn, "CloseRequestFcn", K::Callback, text("")),
           stored(P::Callback, "Callback", K::Callback, text("")),
           stored(P::FileName, "FileName", K::Text, text("")),
       })
    specs.push_back(std::move(s));
  return specs;
}

std::vector<PropertySpec> axesSpecs() {
  std::vector<PropertySpec> specs = commonSpecs(true);
  // Built once per call to axesSpecs, which the static table in classInfo makes a one-time cost.
  const mxArray colorOrder = [] {
    // Blue, green, red, cyan, magenta, dark yellow, dark grey: one row per colour.
    const double rgb[7][3] = {{0, 0, 1}, {0, 0.5, 0},  {1, 0, 0},       {0, 0.75, 0.75},
                              {0.75, 0, 0.75}, {0.75, 0.75, 0}, {0.25, 0.25, 0.25}};
    mxArray m = mxArray::Matrix(7, 3);
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 3; ++c) m.mutableDoubles()[c * 7 + r] = rgb[r][c];
    return m;
  }();
  // Axes default to normalized units, so they follow a resized figure. Limits and ticks are
  // computed, each paired with an auto/manual mode.
  for (PropertySpec& s : std::vector<PropertySpec>{
           units("normalized"),
           computed(P::Position, "Position", K::Rect),
           computed(P::OuterPosition, "OuterPosition", K::Rect),
           computed(P::XLim, "XLim", K::Limits),
           computed(P::YLim, "YLim", K::Limits),
           modeChoice(P::XLimMode, "XLimMode"),
           modeChoice(P::YLimMode, "YLimMode"),
           computed(P::XTick, "XTick", K::Ticks),
           computed(P::YTick, "YTick", K::Ticks),
           modeChoice(P::XTickMode, "XTickMode"),
           modeChoice(P::YTickMode, "YTickMode"),
           choice(P::NextPlot, "NextPlot", {"replace", "add"}),
           onOff(P::Box, "Box", false),
           onOff(P::XGrid, "XGrid", false),
           onOff(P::YGrid, "YGrid", false),
           stored(P::Color, "Color", K::ColorOrNone, row({1, 1, 1})),
           stored(P::ColorOrder, "ColorOrder", K::ColorMatrix, colorOrder),
           stored(P::Title, "Title", K::Text, text("")),
           stored(P::XLabel, "XLabel", K::Text, text("")),
           stored(P::YLabel, "YLabel", K::Text, text("")),
           stored(P::FontSize, "FontSize", K::PositiveNumber, num(10)),
           // The plot's key and its reference marks (plot_key.h).
           stored(P::KeyStyles, "KeyStyles", K::TextOrList, text("")),
           stored(P::KeyNames, "KeyNames", K::TextOrList, text("")),
           stored(P::TargetY, "TargetY", K::Numbers, mxArray::Empty()),
           stored(P::BandY, "BandY", K::Numbers, mxArray::Empty()),
           stored(P::BandStyle, "BandStyle", K::Text, text("")),
       })
    specs.push_back(std::move(s));
  return specs;
}

std::vector<PropertySpec> lineSpecs() {
  std::vector<PropertySpec> specs = commonSpecs(true);
  // XData and YData are computed because the line holds its data in its own form, set through
  // setData.
  for (PropertySpec& s : std::vector<PropertySpec>{
           computed(P::XData, "XData", K::DataVector),
           computed(P::YData, "YData", K::DataVector),
           stored(P::Color, "Color", K::Color, row({0, 0, 1})),
           choice(P::LineStyle, "LineStyle", {"-", "--", ":", "-.", "none"}),
           choice(P::Marker, "Marker",
                  {"none", "o", "+", "*", ".", "x", "s", "d", "^", "v", ">", "<", "p", "h"}),
           stored(P::LineWidth, "LineWidth", K::PositiveNumber, num(0.5)),
           stored(P::MarkerSize, "MarkerSize", K::PositiveNumber, num(6)),
       })
    specs.push_back(std::move(s));
  return specs;
}

std::vector<PropertySpec> uicontrolSpecs() {
  std::vector<PropertySpec> specs = commonSpecs(true);
  // Style comes first here, before Units and Position, unlike the other classes.
  for (PropertySpec& s : std::vector<PropertySpec>{
           choice(P::Style, "Style",
                  {"pushbutton", "togglebutton", "radiobutton", "checkbox", "edit", "text",
                   "slider", "frame", "listbox", "popupmenu"}),
           stored(P::String, "String", K::TextOrList, text("")),
           units("pixels"),
           computed(P::Position, "Position", K::Rect),
           computed(P::OuterPosition, "OuterPosition", K::Rect),
           stored(P::Callback, "Callback", K::Callback, text("")),
           stored(P::BackgroundColor, "BackgroundColor", K::Color, grey()),
           stored(P::ForegroundColor, "ForegroundColor", K::Color, row({0, 0, 0})),
           stored(P::FontSize, "FontSize", K::PositiveNumber, num(8)),
           choice(P::FontWeight, "FontWeight", {"normal", "bold", "light", "demi"}),
           choice(P::HorizontalAlignment, "HorizontalAlignment", {"center", "left", "right"}),
           choice(P::Enable, "Enable", {"on", "off", "inactive"}),
           stored(P::Value, "Value", K::Numbers, num(0)),
           stored(P::Min, "Min", K::Number, num(0)),
           stored(P::Max, "Max", K::Number, num(1)),
           stored(P::TooltipString, "TooltipString", K::Text, text("")),
           // Runs whenever the text shown in an edit box of the figure changes, at every
           // keystroke, and when the figure's window is made: a control can show what follows
           // from what is being typed (mlfTypedString) before it is committed.
           stored(P::TypingFcn, "TypingFcn", K::Callback, text("")),
       })
    specs.push_back(std::move(s));
  return specs;
}

ClassInfo makeClass(ObjectType type, const char* name, std::vector<PropertySpec> specs) {
  // The {} leaves indexOf zeroed until the fill below marks every slot absent.
  ClassInfo info{type, name, std::move(specs), {}};
  info.indexOf.fill(-1);
  // Each spec's PropId gets its position in specs; if an id appeared twice, the later position
  // would win.
  for (std::size_t i = 0; i < info.specs.size(); ++i)
    info.indexOf[static_cast<int>(info.specs[i].id)] = static_cast<int>(i);
  return info;
}

}  // namespace

const ClassInfo& classInfo(ObjectType type) {
  // Built once, on first call. It is indexed by the ObjectType value, so the order here must
  // follow the enum: Root, Figure, Axes, Line, UiControl.
  static const ClassInfo classes[] = {
      makeClass(ObjectType::Root, "root", rootSpecs()),
      makeClass(ObjectType::Figure, "figure", figureSpecs()),
      makeClass(ObjectType::Axes, "axes", axesSpecs()),
      makeClass(ObjectType::Line, "line", lineSpecs()),
      makeClass(ObjectType::UiControl, "uicontrol", uicontrolSpecs()),
  };
  return classes[static_cast<int>(type)];
}

}  // namespace graphics
