#pragma once

// The sketch and the frame in the words of the script language, as `print` and `expect` both see it.

#include <optional>
#include <string>
#include <vector>

#include "host/command/Agent.h"
#include "host/constraint.h"
#include "host/sketch.h"
#include "standalone/frame/Menu.h"

class ZAXCommandHeader;

namespace script {

struct ElementFacts {
  ZAXI2DWFGeometry_var element;
  std::string kind;
  bool construction;
};

const std::vector<std::string>& ElementKinds();
// The points and curves that are shown, oldest first, without the sketch's axes and origin.
std::vector<ElementFacts> SurveyElements(const ZAXISketch_var& sketch);

// The two ends of a curve; those of an arc or of an ellipse's arc in counter-clockwise order.
std::pair<ZAXMathPoint2D, ZAXMathPoint2D> EndsOf(const IDMCurve2D_var& curve);

struct EllipseFacts {
  ZAXMathPoint2D center;
  double major;
  double minor;
  // Of the major axis, in degrees from 0 to 180.
  double angle;
};
EllipseFacts FactsOf(const IDMEllipse2D_var& ellipse);

struct ConstraintFacts {
  std::string name;
  std::string type;
  ZAXList<ZAXI2DWFGeometry_var> elements;
  // Millimetres or degrees; only a dimension has one.
  std::optional<double> value;
  bool driving = true;
};

const std::vector<std::string>& ConstraintTypes();
// None for "fix-together", which is no single constraint.
std::optional<Cst> CreationCodeOf(const std::string& type);
std::vector<ConstraintFacts> SurveyConstraints(const ZAXISketch_var& sketch);

const std::vector<std::string>& Statuses();
std::string StatusOf(const ZAXISketch_var& sketch);
int FreedomsOf(const ZAXISketch_var& sketch);

// A feature's name, or else its class.
std::string NameOf(const ZAXBaseUnknown_var& object);
std::vector<std::string> NamesOf(const ZAXListValZAXBaseUnknown_var& objects);

struct FieldFacts {
  ZAXDialogAgent_var agent;
  ZAXPaletteField field;
  std::string name;
};
// The fields of the tools palette. Each goes by its identifier, a value agent's first; one whose identifier is taken
// goes by `Agent/Identifier`.
std::vector<FieldFacts> SurveyFields();

std::vector<std::string> EntriesOf(const Menu& menu);
std::string StateOf(const ZAXCommandHeader& header);

class Arguments;
class Script;
// The points and curves that the next words name, up to a number or the end; at least one.
ZAXList<ZAXI2DWFGeometry_var> ReadElements(Script& script, Arguments& arguments);

}  // namespace script
