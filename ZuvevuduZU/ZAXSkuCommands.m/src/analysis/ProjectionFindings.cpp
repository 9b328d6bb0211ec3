/*
 * Lists the operators of a sketch with their kind, validity, support and activity.
 * FindProjectionRows first groups the constraints by the operator whose results they use, then
 * hands each operator its group. That group must be in the row before the cells are made, because
 * the label of an implicit operator is built from it.
 */
#include <ranges>

#include "ZAXSkuCmdServices.h"
#include "analysis/Findings.h"
#include "host/settings.h"
#include "host/sketch/Analysis.h"
#include "host/sketch/UseEdges.h"

namespace analysis {
namespace {

constexpr std::array kProjectionTypes{"Projected3DGeometrySet", "Projected2DGeometrySet"};
// Decides only about the remark that an operator cannot be upgraded, not about whether it is
// called a projection or an intersection.
constexpr std::array kCurrentTypes{"Projected3DGeometrySet", "Intersected3DGeometrySet", "Silhouette3DGeometrySet",
                                   "OffsetGeometrySet"};

bool IsOfAnyType(const ZAXI2DOperator_var& feature, const auto& types) {
  return std::ranges::any_of(types, [&](const char* type) { return feature->IsAKindOf(type); });
}

// By operator, newest first.
auto GetConstraintsOnOperators(const ZAXList<ZAXI2DConstraint_var>& constraints) {
  std::unordered_map<ZAXI2DOperator_var, ZAXList<ZAXI2DConstraint_var>> found;
  for (const auto& constraint : constraints | std::views::reverse) {
    for (const auto& result : constraint->GetElements().OfType<ZAXI2DOutParameters>()) {
      auto& onOperator = found[result->GetOperator()];
      // A constraint between two results of the same operator would come up twice in a row.
      // Comparing with the last entry is enough, since all elements of one constraint are handled
      // before the next.
      if (onOperator.empty() || onOperator.back() != constraint) onOperator.push_back(constraint);
    }
  }
  return found;
}

// An implicit operator goes by the constraints that it was made for.
ZAXUnicodeString GetOperatorLabel(const ProjectionRow& row) {
  if (!row.feature->IsPhantom()) return row.feature->GetName();
  ZAXUnicodeString names;
  for (const auto& constraint : row.constraints) names += ZAXSkmRestrictedServices::GetName(constraint) + " ";
  return names;
}

// Being deactivated takes precedence over not being upgradable, so only one of the two is shown. A
// single space stands for nothing to report.
ZAXUnicodeString DescribeActivity(const ZAXI2DOperator_var& feature) {
  const auto activity = feature.As<ZAXIMechanicalProperties>();
  ZAXUnicodeString text = " ";
  if (!activity || activity->IsInactive()) {
    text = Text("StrDeactivated");
  } else if (!IsOfAnyType(feature, kCurrentTypes)) {
    text = Text("StrUseEdgeNotUpgradable");
  }
  if (ZAXSkvFLAGS::SKETCHER_DEBUG) text += " (" + QOV_GetOperatorVersion(feature) + ")";
  return text;
}

Cells DescribeOperator(const ProjectionRow& row) {
  struct Words {
    const char *shown, *implicit, *wrong;
  };
  const auto& feature = row.feature;
  // Whatever is not a projection is worded as an intersection, silhouettes and offsets included.
  const Words words = IsOfAnyType(feature, kProjectionTypes)
                          ? Words{"StrProjection", "StrImplicitProj", "StrWrongProj"}
                          : Words{"StrIntersection", "StrImplicitInter", "StrWrongInter"};
  const auto error = feature.As<ZAXIUpdateError>();
  // The last input with a name gives the support; an input without one leaves the earlier name in
  // place.
  ZAXUnicodeString support = " ";
  for (const auto& input : feature->GetInputs())
    support = ZAXSkuCmdServices::GetNameFromSupport(input).value_or(support);
  return {GetOperatorLabel(row), Text(feature->IsPhantom() ? words.implicit : words.shown),
          Text(!error || error->HasUpdateError() ? words.wrong : "StrValid"), support, DescribeActivity(feature)};
}

}  // namespace

std::vector<ProjectionRow> FindProjectionRows(const Contents& contents) {
  if (contents.operators.empty()) return {};
  auto constraints = GetConstraintsOnOperators(contents.constraints);
  std::vector<ProjectionRow> rows;
  for (const auto& feature : contents.operators) {
    // An operator without constraints gets an empty list from the map. Moving the list out is fine
    // because each operator is visited once.
    ProjectionRow row{.feature = feature, .constraints = std::move(constraints[feature])};
    // An implicit operator that no constraint uses would have an empty label, and gets no row.
    if (feature->IsPhantom() && row.constraints.empty()) continue;
    row.cells = DescribeOperator(row);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace analysis
