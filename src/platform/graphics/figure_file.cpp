#include "platform/graphics/figure_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/array/display.h"
#include "platform/array/mxError.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/line.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/uicontrol.h"

namespace graphics {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kFormatName = "meandrix-figure";
constexpr int kFormatVersion = 1;
constexpr const char* kDefaultDataDir = "/usr/local/share/meandrix";

// Limits far above any real layout (the program's own has a few dozen objects, nested ten
// deep in JSON), so that a hostile file gives a clear error instead of exhausting the stack,
// the memory or the user's patience.
constexpr std::size_t kDeepestNesting = 64;              // arrays and objects inside each other
constexpr std::uintmax_t kLargestFile = 64 << 20;        // bytes
constexpr std::size_t kMostObjects = 200'000;            // figures, axes, controls and lines
// The window system paints a window's widgets recursively, one level per sibling: some 28,000
// controls in one window overflow its stack.
constexpr std::size_t kMostWidgetsPerFigure = 10'000;    // controls and axes
constexpr std::size_t kLongestText = 1 << 16;            // characters of one text value

// One object of the file, checked and ready to create.
struct ObjectPlan {
  ObjectType type;
  std::vector<std::pair<const PropertySpec*, mxArray>> properties;  // Units first
  std::vector<ObjectPlan> children;
};

// Raises the loader's errors with the file name in front.
struct Reporter {
  std::string fileName;

  [[noreturn]] void fail(const std::string& problem) const {
    mclRaise("Cannot load figure file \"" + fileName + "\": " + problem + ".");
  }
  [[noreturn]] void fail(const std::string& path, const std::string& problem) const {
    fail(path + ": " + problem);
  }
};

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    default: return "a number";
  }
}

// The value as written, cut short for an error text.
std::string shortDump(const Json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// A JSON value as an mxArray, or an empty optional when its kind has no meaning here.
std::optional<mxArray> toArray(const Json& value) {
  if (value.is_string()) return mxArray::String(value.get<std::string>());
  if (value.is_number()) return mxArray::Double(value.get<double>());
  if (!value.is_array()) return std::nullopt;
  if (value.empty()) return mxArray::Empty();
  if (value.front().is_number()) {
    std::vector<double> numbers;
    for (const Json& item : value) {
      if (!item.is_number()) return std::nullopt;
      numbers.push_back(item.get<double>());
    }
    return mxArray::Row(numbers);
  }
  if (value.front().is_string()) {
    mxArray list = mxArray::Cell(value.size(), 1);
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_string()) return std::nullopt;
      list.mutableCellAt(i) = mxArray::String(value[i].get<std::string>());
    }
    return list;
  }
  if (value.front().is_array()) {  // a matrix, one array per row
    const std::size_t rows = value.size(), cols = value.front().size();
    mxArray matrix = mxArray::Matrix(rows, cols);
    for (std::size_t r = 0; r < rows; ++r) {
      const Json& row = value[r];
      if (!row.is_array() || row.size() != cols) return std::nullopt;
      for (std::size_t c = 0; c < cols; ++c) {
        if (!row[c].is_number()) return std::nullopt;
        matrix.mutableDoubles()[c * rows + r] = row[c].get<double>();
      }
    }
    return matrix;
  }
  return std::nullopt;
}

// Line and column of a byte offset, counted from 1.
std::string lineAndColumn(const std::string& text, std::size_t offset) {
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The offset of the first bracket nested deeper than kDeepestNesting, if any. The JSON library
// builds and copies nested values recursively, so depth is checked on the raw text first: a
// plain scan that only needs to know what lies inside strings.
std::optional<std::size_t> tooDeepAt(const std::string& text) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;  // the escaped character cannot end the string
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

// True when the value is, or lists, a text longer than kLongestText.
bool holdsLongText(const Json& value) {
  if (value.is_string()) return value.get_ref<const std::string&>().size() > kLongestText;
  if (!value.is_array()) return false;
  for (const Json& item : value)
    if (item.is_string() && item.get_ref<const std::string&>().size() > kLongestText) return true;
  return false;
}

std::optional<ObjectType> typeFromName(const std::string& name) {
  for (ObjectType type : {ObjectType::Figure, ObjectType::Axes, ObjectType::Line, ObjectType::UiControl})
    if (classInfo(type).name == name) return type;
  return std::nullopt;
}

bool allowedChild(ObjectType parent, ObjectType child) {
  switch (child) {
    case ObjectType::Axes:
    case ObjectType::UiControl: return parent == ObjectType::Figure;
    case ObjectType::Line: return parent == ObjectType::Axes;
    default: return false;
  }
}

class Planner {
 public:
  explicit Planner(Reporter reporter) : report_(std::move(reporter)) {}

  std::vector<ObjectPlan> planDocument(const Json& doc) {
    if (!doc.is_object()) report_.fail("the top level must be an object with \"format\", \"version\" and \"figures\"");
    for (const auto& [key, value] : doc.items())
      if (key != "format" && key != "version" && key != "figures")
        report_.fail("unknown top-level key \"" + key + "\"");
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormatName)
      report_.fail(std::string("not a figure file of this program (\"format\" must be \"") + kFormatName + "\")");
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number())
      report_.fail("\"version\" must be a number");
    if (version->get<double>() != kFormatVersion)
      report_.fail("unsupported version " + version->dump() + " (this program reads version " +
                   std::to_string(kFormatVersion) + ")");
    const auto figures = doc.find("figures");
    if (figures == doc.end() || !figures->is_array()) report_.fail("\"figures\" must be an array");
    std::vector<ObjectPlan> plans;
    for (std::size_t i = 0; i < figures->size(); ++i)
      plans.push_back(planObject((*figures)[i], "figures[" + std::to_string(i) + "]", std::nullopt));
    return plans;
  }

 private:
  // `parent` is empty for the figures at the top.
  ObjectPlan planObject(const Json& entry, const std::string& path, std::optional<ObjectType> parent) {
    if (++objects_ > kMostObjects)
      report_.fail(path, "more than " + std::to_string(kMostObjects) + " objects in one file");
    if (!entry.is_object()) report_.fail(path, "expected an object, found " + describe(entry));
    for (const auto& [key, value] : entry.items())
      if (key != "type" && key != "properties" && key != "children")
        report_.fail(path, "unknown key \"" + key + "\" (expected \"type\", \"properties\" or \"children\")");

    ObjectPlan plan{ObjectType::Figure, {}, {}};
    const auto type = entry.find("type");
    if (type == entry.end()) {
      if (parent) report_.fail(path, "the object has no \"type\"");
    } else {
      const auto known = type->is_string() ? typeFromName(type->get<std::string>()) : std::nullopt;
      if (!known) report_.fail(path, "unknown type " + type->dump() + " (expected \"figure\", \"axes\", \"uicontrol\" or \"line\")");
      plan.type = *known;
    }
    const std::string where = path + " (" + classInfo(plan.type).name + ")";
    if (!parent && plan.type != ObjectType::Figure)
      report_.fail(where, "only figures can be at the top of \"figures\"");
    if (parent && !allowedChild(*parent, plan.type))
      report_.fail(where, plan.type == ObjectType::Line ? "a line must be inside axes"
                                                        : "this object must be inside a figure");

    if (const auto properties = entry.find("properties"); properties != entry.end())
      planProperties(plan, *properties, where);

    if (const auto children = entry.find("children"); children != entry.end()) {
      if (!children->is_array()) report_.fail(where, "\"children\" must be an array");
      if (plan.type == ObjectType::Figure && children->size() > kMostWidgetsPerFigure)
        report_.fail(where, std::to_string(children->size()) + " children; a figure may hold at most " +
                                std::to_string(kMostWidgetsPerFigure) + " controls and axes");
      for (std::size_t i = 0; i < children->size(); ++i)
        plan.children.push_back(planObject((*children)[i], path + ".children[" + std::to_string(i) + "]", plan.type));
    }
    return plan;
  }

  void planProperties(ObjectPlan& plan, const Json& properties, const std::string& where) {
    if (!properties.is_object()) report_.fail(where, "\"properties\" must be an object");
    const ClassInfo& info = classInfo(plan.type);
    for (const auto& [name, value] : properties.items()) {
      const PropertySpec* spec = info.find(name);
      if (!spec) report_.fail(where, "unknown property \"" + name + "\"");
      if (spec->readOnly) report_.fail(where, "property \"" + spec->name + "\" is read-only");
      if (spec->kind == PropertyKind::Handle)
        report_.fail(where, "property \"" + spec->name + "\" holds a handle and cannot come from a file");
      for (const auto& [earlier, unused] : plan.properties)
        if (earlier == spec) report_.fail(where, "property \"" + spec->name + "\" is given twice");
      if (holdsLongText(value))
        report_.fail(where, "property \"" + spec->name + "\": a text longer than " +
                                std::to_string(kLongestText) + " characters");
      const std::optional<mxArray> array = toArray(value);
      if (!array)
        report_.fail(where, "property \"" + spec->name + "\": " + shortDump(value) +
                                " is not a string, a number or an array of numbers");
      Normalized normalized = normalizeValue(*spec, *array);
      if (!normalized.problem.empty())
        report_.fail(where, "bad value for property \"" + spec->name + "\": " + normalized.problem);
      if (spec->id == PropId::Units)
        plan.properties.insert(plan.properties.begin(), {spec, std::move(normalized.value)});
      else
        plan.properties.emplace_back(spec, std::move(normalized.value));
    }
  }

  Reporter report_;
  std::size_t objects_ = 0;
};

void applyProperties(GraphicsObject& object, const ObjectPlan& plan) {
  for (const auto& [spec, value] : plan.properties) object.set(*spec, value);
}

void build(GraphicsObject& parent, const ObjectPlan& plan) {
  GraphicsObject* object = nullptr;
  switch (plan.type) {
    case ObjectType::Axes: object = &createAxes(downcast<Figure>(parent)); break;
    case ObjectType::UiControl: object = &createUiControl(downcast<Figure>(parent)); break;
    case ObjectType::Line:
      object = &createLine(downcast<Axes>(parent), mxArray(), mxArray::Empty(), LineAppearance{});
      break;
    default: return;
  }
  applyProperties(*object, plan);
  for (const ObjectPlan& child : plan.children) build(*object, child);
}

std::vector<Figure*> create(const std::vector<ObjectPlan>& plans, const std::string& fileName) {
  std::vector<Figure*> figures;
  {
    NotificationMute quiet;  // the front end hears of each figure once it is complete
    try {
      for (const ObjectPlan& plan : plans) {
        Figure& figure = createFigure();
        figures.push_back(&figure);
        applyProperties(figure, plan);
        figure.set("FileName", mxArray::String(fileName));
        for (const ObjectPlan& child : plan.children) build(figure, child);
      }
    } catch (...) {
      for (Figure* figure : figures) deleteObject(*figure);
      throw;
    }
  }
  for (Figure* figure : figures) notifyFigureCreated(*figure);
  return figures;
}

// nlohmann's texts start with "[json.exception.parse_error.101] "; the rest says where.
std::string parseProblem(const std::exception& e) {
  std::string text = e.what();
  if (const auto end = text.find("] "); text.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
    text.erase(0, end + 2);
  return "bad JSON: " + text;
}

// The program's own layout: its bare file name, and the file the user chose instead, if any.
struct ProgramLayout {
  std::string name;
  std::string chosenFile;
};

ProgramLayout& programLayout() {
  static ProgramLayout layout;
  return layout;
}

// Where the program's own files are: beside the executable (the build tree), the installed
// data folder relative to it, and the data folder (MEANDRIX_DATA_DIR, else the default).
std::vector<fs::path> programDirectories() {
  std::vector<fs::path> dirs;
  std::error_code error;
  if (fs::path exe = fs::read_symlink("/proc/self/exe", error); !error) {
    dirs.push_back(exe.parent_path());
    // An installed program (bin/meandrix) keeps its layout in share/meandrix beside bin/,
    // wherever the tree was installed or unpacked.
    dirs.push_back(exe.parent_path().parent_path() / "share" / "meandrix");
  }
  const char* dataDir = std::getenv("MEANDRIX_DATA_DIR");
  dirs.emplace_back(dataDir && *dataDir ? dataDir : kDefaultDataDir);
  return dirs;
}

// A bare name is looked for in the current folder first, then among the program's own files;
// the program's own layout only among its own files, since a file planted in the current
// folder would run its callbacks with the user's rights.
std::vector<fs::path> searchDirectories(const std::string& name) {
  std::vector<fs::path> dirs;
  std::error_code error;
  if (name != programLayout().name)
    if (fs::path cwd = fs::current_path(error); !error) dirs.push_back(cwd);
  for (fs::path& dir : programDirectories()) dirs.push_back(std::move(dir));
  return dirs;
}

bool isFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

std::string locateFigureFile(const std::string& name) {
  const std::string failure = "Cannot open figure file \"" + name + "\": ";
  if (name.empty()) mclRaise(failure + "the name is empty.");
  if (name.find('/') != std::string::npos) {
    if (!isFile(name)) mclRaise(failure + "no such file.");
    return name;
  }
  if (name == programLayout().name && !programLayout().chosenFile.empty()) {
    const std::string& chosen = programLayout().chosenFile;
    if (!isFile(chosen)) mclRaise("Cannot open figure file \"" + chosen + "\": no such file.");
    return chosen;
  }
  std::string searched;
  for (const fs::path& dir : searchDirectories(name)) {
    const fs::path candidate = dir / name;
    if (isFile(candidate)) return candidate.string();
    searched += (searched.empty() ? "" : ", ") + dir.string();
  }
  mclRaise(failure + "no such file in " + searched + ".");
}

void setProgramLayout(const std::string& name, const std::string& chosenFile) {
  programLayout() = {name, chosenFile};
}

std::vector<Figure*> loadFigureFile(const std::string& name) {
  const std::string path = locateFigureFile(name);
  if (name == programLayout().name && path == programLayout().chosenFile)
    mclConsole() << "Layout: " << path << " (chosen with --layout)\n";
  const Reporter reporter{path};
  std::ifstream in(path, std::ios::binary);
  if (!in) mclRaise("Cannot open figure file \"" + path + "\": it cannot be read.");
  // Read at most one byte past the limit: the size on disk may change, or not be known at all.
  std::string text;
  try {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size <= kLargestFile) text.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
      text.append(buffer, static_cast<std::size_t>(in.gcount()));
      if (text.size() > kLargestFile) break;
    }
  } catch (const std::bad_alloc&) {
    reporter.fail("out of memory while reading it");
  }
  if (text.size() > kLargestFile)
    reporter.fail("the file is larger than " + std::to_string(kLargestFile >> 20) + " MB");
  if (in.bad()) reporter.fail("it could not be read to the end");
  return loadFigureText(text, path);
}

std::vector<Figure*> loadFigureText(const std::string& text, const std::string& fileName) {
  const Reporter reporter{fileName};
  if (text.size() > kLargestFile)
    reporter.fail("the text is larger than " + std::to_string(kLargestFile >> 20) + " MB");
  if (const auto deep = tooDeepAt(text))
    reporter.fail("values nested more than " + std::to_string(kDeepestNesting) + " deep at " +
                  lineAndColumn(text, *deep));
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {
    reporter.fail(parseProblem(e));
  } catch (const std::bad_alloc&) {
    reporter.fail("out of memory while reading its JSON");
  }
  std::vector<ObjectPlan> plans;
  try {
    plans = Planner(reporter).planDocument(doc);
  } catch (const Json::exception& e) {  // defensive: no JSON access above should throw
    reporter.fail(parseProblem(e));
  }
  return create(plans, fileName);
}

}  // namespace graphics
