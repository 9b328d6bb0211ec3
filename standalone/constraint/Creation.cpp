/*
 * Creates constraints from given elements and adjusts existing ones. QOV_CreateAutoDimCstOnElts
 * filters a request by type, by what the sketch's analysis allows and by the solve state of both
 * elements, then goes through ZAXSketchFactoryToolbox::CreateConstraint and keeps only a
 * well-defined result. Two other functions change constraints that already exist: one places the
 * label of a radius, one moves tangencies from a curve onto one of its pieces. A refusal to create
 * comes back as null, so callers must test for it.
 */
#include "host/settings.h"
#include "host/sketch/Services.h"
#include "standalone/constraint/Constraint.h"
#include "standalone/constraint/Solving.h"

using constraint::Constraint;
using constraint::Geometry;

namespace {

// Whether the curve has an end at which it touches the other.
bool TouchesAtEnd(const model::Curve& curve, const model::Curve& other) {
  const geometry::Curve& shape = curve.Shape();
  return std::ranges::any_of(std::array{shape.Limits().first, shape.Limits().last}, [&](double end) {
    // The foot is not tested against the other's limits, so a touch beyond them counts as well.
    const geometry::Projection foot = other.Shape().ProjectOnSupport(shape.PointAt(end));
    // Meeting is not enough: an end that lies on the other but crosses it at an angle fails the
    // tangent test.
    return foot.distance <= geometry::kResolution &&
           shape.TangentAt(end).IsParallel(other.Shape().TangentAt(foot.parameter), geometry::kResolution);
  });
}

// Whether no solve can place what the object belongs to. Geometry with one more constraint cannot be placed either.
bool IsUnsolved(const ZAXBaseUnknown_var& object) {
  // What is not a feature counts as solved, so an absent second element does not block a dimension
  // on one element.
  const auto feature = object.As<model::Feature>();
  return feature && constraint::Solving::Of(feature->Owner()).IsUnsolved(*feature);
}

}  // namespace

bool IsOnUnsolved(const ZAXBaseUnknown_var& constraint) {
  auto* const feature = constraint.As<model::Feature>().Get();
  if (!feature || !constraint::Component::TakesPart(*feature)) return false;
  const auto& solving = constraint::Solving::Of(feature->Owner());
  bool isUnsolved = false;
  // One unsolved member marks the whole component, even if the constraint's own feature is solved.
  constraint::Component({&feature, 1}).ForEachMember([&](model::Feature& member) {
    isUnsolved = isUnsolved || solving.IsUnsolved(member);
  });
  return isUnsolved;
}

ZAXI2DConstraint_var ZAXSketchFactoryToolbox::CreateConstraint(Cst type, const ZAXCstElement& first,
                                                               const ZAXCstElement& second, const ZAXCstElement& third,
                                                               const ZAXBaseUnknown_var& direction) {
  // The direction stands in only when there is no third element. Only trailing nulls are dropped,
  // so a line followed by two nulls becomes a list of one.
  ZAXList<ZAXBaseUnknown_var> objects{first.element, second.element, third.element ? third.element : direction};
  while (!objects.empty() && !objects.back()) objects.pop_back();
  const auto elements = objects.OfType<model::Element>();
  // An object that is no model element is left out by the type filter; the counts then differ and
  // nothing is created from the rest.
  if (elements.size() != objects.size()) return nullptr;
  return Constraint::Create(type, elements, second.position ? second.position : first.position);
}

bool QOV_IsAutoDimCstPossibleOnActiveSketch() {
  const ZAXSketcherSettings& settings = *ZAXSketcherSettings::GetSketcherSettings();
  return ZAXSktEditorToolbox::GetActiveSketch() && settings.GetCreateCstDim() && settings.GetAutoCreateDimCst();
}

ZAXI2DConstraint_var QOV_CreateAutoDimCstOnElts(const ZAXBaseUnknown_var& first, const ZAXBaseUnknown_var& second,
                                                Cst type, ZAXAutoDimMode mode,
                                                std::optional<ZAXMathPoint2D> labelPosition) {
  const auto analysis = ZAXSketchDataToolbox::GetSketchOnGeometry(first).As<ZAXI2DConstraintAnalysis>();
  if (!analysis || !constraint::IsDimension(type) || !analysis->GetPossibleTypes({first, second}).Contains(type))
    return nullptr;
  // It could not be well defined, and to find that out would take a failing solve for each dimension.
  if (IsUnsolved(first) || IsUnsolved(second)) return nullptr;
  const auto dimension = ZAXSketchFactoryToolbox::CreateConstraint(type, first, second).As<constraint::Dimension>();
  // The diagnostic can be read only once the dimension exists, so a poor one is created and then
  // deleted. Mode and label are set only on one that stays.
  if (dimension->GetDiagnostic() != ZAXElementStatus::WellDefined) {
    dimension->Delete();
    return nullptr;
  }
  if (mode == ZAXAutoDimMode::Diameter) dimension->SetDimensionAttribute(ZAXCstDimension::Diameter);
  dimension->SetLabelPosition(labelPosition);
  return dimension;
}

ZAXI2DConstraint_var QOV_CreateAutoSectorCstOnArcElts(const ZAXBaseUnknown_var& arc) {
  // CreateConstraint trims the null second element, so the angle is put on the arc alone and
  // measures its sweep.
  return QOV_CreateAutoDimCstOnElts(arc, nullptr, Cst::Angle);
}

bool QOV_ChangeDefaultRadiusCstPosition(const ZAXBaseUnknown_var& object) {
  const auto dimension = object.As<constraint::Dimension>();
  if (dimension.IsNull()) return false;
  const Cst type = dimension->GetCreationCode();
  if (type != Cst::Radius && type != Cst::MajorRadius && type != Cst::MinorRadius) return false;

  constexpr double kBeyondCurve = 1.25;
  const auto curve = dimension->GetElement(1).As<ZAXI2DCenteredCurve>();
  const auto [start, end] = curve->GetRange();
  const double onCircle = curve->IsClosed() ? ZAXPI / 4 : (start + end) / 2;
  // An arc from 0 to 1 radian gets its label at 0.5, beside the arc itself. The radii of an
  // ellipse are labelled where it meets the matching axis, at 0 or a quarter turn.
  const double parameter = type == Cst::Radius ? onCircle : type == Cst::MajorRadius ? 0 : ZAXPIBY2;
  // A factor above 1 carries the label past the curve on the ray from the centre: with a radius of
  // 40 it lands 50 away.
  dimension->SetLabelPosition(Lerp(curve->GetCenter(), curve->EvalPoint(parameter), kBeyondCurve));
  return true;
}

void QOV_RerouteExtremityTangencyCst(const ZAXBaseUnknown_var& object, const ZAXBaseUnknown_var& firstPiece,
                                     const ZAXBaseUnknown_var& secondPiece) {
  const auto curve = object.As<model::Curve>();
  if (curve.IsNull()) return;
  for (const auto& tangency : constraint::ConstraintsOn(*curve)) {
    if (tangency->GetCreationCode() != Cst::Tangent) continue;
    const auto& other = *tangency->Input<model::Curve>(tangency->Input(0) == curve.Get() ? 1 : 0);
    if (TouchesAtEnd(*curve, other)) continue;
    // The first piece wins when both touch; when neither does, the tangency stays on the curve.
    for (const auto& piece : {firstPiece.As<model::Curve>(), secondPiece.As<model::Curve>()}) {
      if (piece.IsNull() || !TouchesAtEnd(*piece, other)) continue;
      tangency->ReplaceInput(*curve, *piece);
      break;
    }
  }
}
