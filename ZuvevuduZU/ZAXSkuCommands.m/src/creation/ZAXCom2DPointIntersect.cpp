/*
 * Creates points where a picked set of curves meets one further element. The dialog takes the set
 * first and the further element second, and the points are made on the transition to the end. Each
 * meeting gets a point of its own, tied to both curves when constraints are enabled.
 */
#include "creation/DerivedPointsCommand.h"

// A point wherever one of a set of curves meets one further element.
class ZAXCom2DPointIntersect : public DerivedPointsCommand {
  ZAX_CLASS(ZAXCom2DPointIntersect, DerivedPointsCommand)
  ZAX_RESOURCES(ZAXCom2DPointIntersect)

  ZAXCom2DPointIntersect() : Super("2DPointIntersect") {}

  void BuildGraph() override {
    if (!GetSketch()) return;
    _curveSetAgent = MakeSetAgent("_ElementSet", [this](const ZAXBaseUnknown_var& curve) { return IsOwn(curve); });
    _curveSetAgent->SetElementType<IDMCurve2D>();
    _intersectingAgent = MakePickAgent("_IntElement");
    AcceptCurvesAndSolids(*_intersectingAgent);

    auto* element = GetInitialState("Element", {_curveSetAgent});
    auto* intersect = AddDialogState("Intersect", {_intersectingAgent});
    AddTransition(element, intersect);
    AddTransition(intersect, kEnd, {}, Action(&Self::CreateIntersectionPoints));
  }

  void Cancel(ZAXCancelKind kind) override {
    if (!QOV_IsAStateCancelNotif(kind) && GetSketch()) GetSketch()->Solve();
  }

 private:
  // Curves count as prolonged. Those that lie on one another meet at the ends of the stretch that they share.
  std::vector<ZAXCurveIntersection> Intersect(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second) const {
    const auto found = GetSketch()->Intersect(first, second, ZAXCurveExtent::Support);
    // A single overlap discards the whole first result. Collinear segments over 0 to 10 and 6 to
    // 15 share one support, so the second call, bound to the limits, gives 6 and 10.
    const bool overlap = std::ranges::count(found, ZAXIntersectionKind::OverlapStart, &ZAXCurveIntersection::kind) > 0;
    return overlap ? GetSketch()->Intersect(first, second, ZAXCurveExtent::Limits) : found;
  }

  void CreateIntersectionPoints() {
    const auto second = BringIntoSketch(_intersectingAgent->GetElementValue());
    if (!second) return;

    ZAXList<ZAXI2DPoint_var> points;
    for (const auto& first : LeavesOf<ZAXI2DCurve>(_curveSetAgent->GetListOfValues())) {
      // The further element may also be in the set, and a curve has no meeting points with itself.
      if (first == second) continue;
      for (const ZAXCurveIntersection& meeting : Intersect(first, second)) {
        const auto point = points.emplace_back(CreatePoint(meeting.point));
        for (const auto& curve : {first, second}) ConstrainIfEnabled(Cst::Coincident, {curve, meeting.point}, point);
      }
    }
    GetSketch()->Solve(points);
    SelectAlone(points);
  }

  Owned<ZAXPathElementAgent> _curveSetAgent, _intersectingAgent;
};

ZAX_COMMAND(ZAXCom2DPointIntersect)
