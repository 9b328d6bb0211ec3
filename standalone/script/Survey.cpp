/*
 * Translates the state of the sketch, the palette and the menus into plain facts and words. The
 * surveys walk the live objects, drop what the script language has no word for, and classify the
 * rest through KindOf, TypeOf and the FactsOf overloads. The lists of kinds, types and statuses
 * double as the choices a script line may use, so a word returned by a classifier has to appear in
 * the matching list. Lengths stay as the host gives them, while angles become degrees.
 */
#include "standalone/script/Survey.h"

#include "host/frame/Headers.h"
#include "host/knowledge.h"
#include "standalone/command/Engine.h"
#include "standalone/sketch/Sketch.h"

namespace script {
namespace {

// Read in both directions, name to code and code to name. "diameter" and "radius" share a code,
// and the first match wins, so TypeOf has to settle diameters before it searches. A row without a
// code equals no constraint's code and serves by name alone.
const std::pair<std::string, std::optional<Cst>> kConstraintTypes[] = {
    {"distance", Cst::Distance},
    {"angle", Cst::Angle},
    {"concentric", Cst::Concentric},
    {"radius", Cst::Radius},
    {"diameter", Cst::Radius},
    {"parallel", Cst::Parallel},
    {"perpendicular", Cst::Perpendicular},
    {"coincident", Cst::Coincident},
    {"tangent", Cst::Tangent},
    {"symmetry", Cst::Symmetry},
    {"length", Cst::Length},
    {"fix", Cst::Fix},
    {"horizontal", Cst::Horizontal},
    {"vertical", Cst::Vertical},
    {"major", Cst::MajorRadius},
    {"minor", Cst::MinorRadius},
    {"midpoint", Cst::Midpoint},
    {"equidistant", Cst::Equidistant},
    {"curvilinear", Cst::CurvilinearDistance},
    {"equal", Cst::Equal},
    {"fix-together", std::nullopt},
    {"profile-offset", Cst::ProfileOffset},
};

// The first matching interface decides, so the order matters wherever a curve answers to several;
// the general conic follows the specific shapes.
std::string KindOf(const ZAXI2DCurve_var& curve) {
  if (curve.Is<ZAXI2DLine>()) return "line";
  if (curve.Is<ZAXI2DCircle>()) return curve->IsClosed() ? "circle" : "arc";
  if (curve.Is<ZAXI2DEllipse>()) return "ellipse";
  if (curve.Is<ZAXI2DParabola>()) return "parabola";
  if (curve.Is<ZAXI2DHyperbola>()) return "hyperbola";
  if (curve.Is<ZAXI2DConicCurve>()) return "conic";
  if (curve.Is<ZAXI2DConnectCurve>()) return "connect";
  if (curve.Is<ZAXI2DOffsetCurve>()) return "offset";
  if (curve.Is<IDMPolyline2D>()) return "polyline";
  // "spline" is also the answer for a curve that none of the tests recognise.
  return curve->IsAKindOf("2DConcatenatedCurve") ? "composite" : "spline";
}

std::string TypeOf(const ZAXI2DConstraint_var& constraint) {
  const Cst code = constraint->GetCreationCode();
  // The table alone would call this a "radius", its first row with that code.
  if (code == Cst::Radius && constraint->GetDimensionAttribute() == ZAXCstDimension::Diameter) return "diameter";
  for (const auto& [name, listed] : kConstraintTypes) {
    if (listed == code) return name;
  }
  // A code without a row gives an empty type, which matches no type a script can ask for.
  return {};
}

// Constraints that are no dimensions keep the defaults: no value, and driving. An angle stored as
// pi/2 becomes 90.
ConstraintFacts FactsOf(const ZAXI2DConstraint_var& constraint) {
  ConstraintFacts facts{NameOf(constraint), TypeOf(constraint), constraint->GetElements()};
  if (const auto dimension = constraint.As<ZAXIDimCst>()) {
    facts.value = constraint->GetValue() * (dimension->IsAngular() ? ZAXRadianToDegree : 1);
    facts.driving = constraint->GetMode() == ZAXCstMode::Constrained;
  }
  return facts;
}

ConstraintFacts FactsOf(const ZAXI2DProfileOffset_var& offset) {
  ConstraintFacts facts{NameOf(offset), "profile-offset", {}, offset->GetGlobalParameter()->GetStoredValue()};
  // The host counts from 1. Bases come first and offsets after them: a count of 2 gives base 1,
  // base 2, offset 1, offset 2, so partners stand GetCount() places apart.
  for (int i = 1; i <= offset->GetCount(); ++i) facts.elements.push_back(offset->GetBaseElement(i));
  for (int i = 1; i <= offset->GetCount(); ++i) facts.elements.push_back(offset->GetOffsetElement(i));
  return facts;
}

}  // namespace

// "point" has to stay first, because `expect through` skips the first entry to offer curves alone.
const std::vector<std::string>& ElementKinds() {
  static const std::vector<std::string> kinds{"point",    "line",      "circle",   "arc",    "ellipse",
                                              "parabola", "hyperbola", "conic",    "spline", "connect",
                                              "offset",   "polyline",  "composite"};
  return kinds;
}

std::vector<ElementFacts> SurveyElements(const ZAXISketch_var& sketch) {
  const auto axes = sketch->GetAxisSystem();
  std::vector<ElementFacts> elements;
  for (const auto& element : sketch->GetChildren<ZAXI2DWFGeometry>()) {
    if (!element->IsShown() || axes->Contains(element) || element.Is<ZAXI2DDirection>()) continue;
    // Every type other than Standard counts as construction.
    const bool construction = element->GetEltType() != EltType::Standard;
    if (element.Is<ZAXI2DPoint>()) {
      elements.push_back({element, "point", construction});
    } else if (const auto curve = element.As<ZAXI2DCurve>()) {
      elements.push_back({element, KindOf(curve), construction});
    }
  }
  return elements;
}

std::pair<ZAXMathPoint2D, ZAXMathPoint2D> EndsOf(const IDMCurve2D_var& curve) {
  std::pair ends{curve->GetStartPosition(), curve->GetEndPosition()};
  // A clockwise arc from 0 5 to 5 0 around the origin is the counter-clockwise one from 5 0 to 0
  // 5. Curves that fail the cast, such as lines, keep their own direction.
  if (const auto arc = curve.As<IDMEllipse2D>(); arc && !arc->IsDirect()) std::swap(ends.first, ends.second);
  return ends;
}

EllipseFacts FactsOf(const IDMEllipse2D_var& ellipse) {
  const auto [center, axis, ratio] = ellipse->GetEllipseData();
  // The axis vector carries both length and direction. An axis of 0 -10 with ratio 0.5 gives major
  // 10, minor 5 and angle 90, since opposite directions describe the same axis.
  return {center, axis.Norm(), axis.Norm() * ratio, Wrap(axis.Angle() * ZAXRadianToDegree, 0, 180)};
}

const std::vector<std::string>& ConstraintTypes() {
  static const std::vector<std::string> types = [] {
    std::vector<std::string> names;
    for (const auto& type : kConstraintTypes) names.push_back(type.first);
    return names;
  }();
  return types;
}

// An unknown type gives the same empty answer as "fix-together", so callers cannot tell the two
// apart from the result.
std::optional<Cst> CreationCodeOf(const std::string& type) {
  for (const auto& [name, code] : kConstraintTypes) {
    if (name == type) return code;
  }
  return std::nullopt;
}

std::vector<ConstraintFacts> SurveyConstraints(const ZAXISketch_var& sketch) {
  std::vector<ConstraintFacts> constraints;
  for (const auto& child : sketch->GetAllChildren()) {
    // Profile offsets and fixed sets are asked for before the general constraint, because their
    // elements are read in ways of their own. Other children, such as geometry, are passed over.
    if (const auto offset = child.As<ZAXI2DProfileOffset>()) {
      constraints.push_back(FactsOf(offset));
    } else if (const auto set = child.As<ZAXI2DFixTogether>()) {
      constraints.push_back({NameOf(set), "fix-together", set->GetGeometries()});
    } else if (const auto constraint = child.As<ZAXI2DConstraint>()) {
      constraints.push_back(FactsOf(constraint));
    }
  }
  return constraints;
}

const std::vector<std::string>& Statuses() {
  // In the order of the host's values.
  static const std::vector<std::string> statuses{"over-defined", "inconsistent", "under-defined", "well-defined"};
  return statuses;
}

// The host's values start at 1, so 1 is "over-defined" and 4 "well-defined". Any other value makes
// at() throw instead of giving a wrong word.
std::string StatusOf(const ZAXISketch_var& sketch) { return Statuses().at(static_cast<int>(sketch->GetStatus()) - 1); }

int FreedomsOf(const ZAXISketch_var& sketch) { return sketch.As<model::Sketch>()->Solver().GetFreedoms(); }

std::string NameOf(const ZAXBaseUnknown_var& object) {
  if (const auto feature = object.As<ZAXISpecObject>()) return feature->GetName();
  // A null object gives an empty name.
  return object ? object->IsA() : "";
}

std::vector<std::string> NamesOf(const ZAXListValZAXBaseUnknown_var& objects) {
  std::vector<std::string> names;
  for (const auto& object : objects) names.push_back(NameOf(object));
  return names;
}

std::vector<FieldFacts> SurveyFields() {
  auto agents = Engine::Get().GetPaletteAgents();
  // Moves the dimension agents to the front, so that they claim the bare identifiers; the order
  // within both groups is kept.
  std::ranges::stable_partition(agents, [](const ZAXDialogAgent_var& agent) { return agent.Is<ZAX2DDimension>(); });
  std::vector<FieldFacts> fields;
  ZAXList<ZAXString> ids;
  for (const auto& agent : agents) {
    for (const auto& field : agent->GetFields()) {
      const bool isFirst = ids.AppendUnique(field.id);
      // If two agents both have a field "Length", the first is "Length" and the second gets its
      // agent's resource identifier in front.
      fields.push_back({agent, field, isFirst ? field.id : agent->GetResourceID() + "/" + field.id});
    }
  }
  return fields;
}

std::vector<std::string> EntriesOf(const Menu& menu) {
  std::vector<std::string> names;
  for (const auto& entry : menu) {
    // Separators are dropped, so a position in this list need not be the position in the menu.
    if (!entry.IsSeparator()) names.push_back(entry.name);
  }
  return names;
}

// Unavailable wins over checked: a ticked entry that cannot be used reads "unavailable".
std::string StateOf(const ZAXCommandHeader& header) {
  if (!header.IsAvailable()) return "unavailable";
  if (dynamic_cast<const ZAXCheckHeader*>(&header)) return header.IsChecked() ? "checked" : "unchecked";
  return "available";
}

}  // namespace script
