/*
 * Puts tangent constraints on the junctions between chosen curves that already meet nearly
 * smoothly. InChainOrder sorts the curves along the profiles found by a topological analysis, and
 * both the check for enough curves and the operation itself build on that order. Operate walks the
 * chain in neighbouring pairs, and FindJunction decides for a pair whether and where it becomes
 * tangent.
 */
#include "operations/ZAXComQOVProfileTangency.h"

#include <unordered_set>

#include "ZAXSkuCSOServices.h"
#include "foundation/LoadOptions.h"
#include "host/geometry/TopologicalAnalysis.h"
#include "host/settings.h"

namespace {

constexpr std::size_t kFewestCurves = 3;

double ReadMinimumAngle() {
  constexpr int kDefault = 90, kSmooth = 180, kWidestRange = 359;
  const auto range =
      ZAXSkuFLAGS::QOV_SKT_PROFILE_TANGENCY_RANGE ? ReadEnvNumber("QOV_SKT_PROFILE_TANGENCY_RANGE") : std::nullopt;
  // The range is the full width around a smooth 180 degrees, so half of it is taken off: 90 gives
  // a minimum of 135. A missing number, or one outside 1 to 359, gives 90.
  return range && *range >= 1 && *range <= kWidestRange ? kSmooth - *range / 2 : kDefault;
}

// The start and the end, each with the direction in which the curve runs into it.
std::array<ZAXMathLine2D, 2> EndsOf(const IDMCurve2D& curve) {
  const auto [start, end] = curve.GetRange();
  // The start tangent is turned round so that both directions point out of the curve. Where two
  // curves pass smoothly into each other, these directions are then opposite.
  return {ZAXMathLine2D(curve.EvalPoint(start), -curve.EvalTangent(start)),
          ZAXMathLine2D(curve.EvalPoint(end), curve.EvalTangent(end))};
}

bool CanBecomeTangent(const ZAXI2DCurve_var& a, const ZAXI2DCurve_var& b) {
  return (QOV_GetUnderDefinedStatus(a) || QOV_GetUnderDefinedStatus(b)) &&
         a->GetSketch().As<ZAXI2DConstraintAnalysis>()->GetPossibleTypes({a, b}).Contains(Cst::Tangent);
}

}  // namespace

ZAXComQOVProfileTangency::ZAXComQOVProfileTangency()
    : Super("ZAXComQOVProfileTangency"), _minimumAngle(ReadMinimumAngle()) {}

bool ZAXComQOVProfileTangency::IsAvailableOnSelection() {
  return ZAXSkuCSOServices::Selected<ZAXI2DCurve>().size() >= kFewestCurves;
}

bool ZAXComQOVProfileTangency::Accepts(const ZAXI2DCurve_var& curve) const {
  return (curve.Is<ZAXI2DLine>() && !curve.Is<ZAXI2DDirection>()) || curve.Is<ZAXI2DCenteredCurve>() ||
         curve.Is<ZAXI2DParabola>() || curve.Is<ZAXI2DHyperbola>();
}

bool ZAXComQOVProfileTangency::AreEnough(const Curves& accepted) const {
  // A closed profile counts its first curve again, so two curves that close one are enough.
  return InChainOrder(accepted).size() >= kFewestCurves;
}

void ZAXComQOVProfileTangency::Operate(const Curves& accepted) {
  // All pairs are judged before the first constraint takes any freedom away.
  const Curves chain = InChainOrder(accepted);
  std::vector<std::tuple<ZAXI2DCurve_var, ZAXI2DCurve_var, ZAXMathPoint2D>> pairs;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // The last curve is also paired with the first. In a closed chain A B C A that pairs A with
    // itself, which yields nothing: its start meets its own start at an angle of 0.
    const auto& next = chain[(i + 1) % chain.size()];
    if (const auto junction = FindJunction(chain[i], next)) pairs.emplace_back(chain[i], next, *junction);
  }
  // The two curves of a closed profile of two meet at both of their ends, a pair for each.
  for (const auto& [a, b, junction] : pairs) ZAXSketchFactoryToolbox::CreateConstraint(Cst::Tangent, a, {b, junction});
}

CurveListCommand::Curves ZAXComQOVProfileTangency::InChainOrder(const Curves& curves) const {
  _analysis = ZAXSkmTopologicalAnalysis::Share(_sketch);
  const ZAXSkmTopologicalAnalysis& analysis = *_analysis;
  const std::unordered_set given(curves.begin(), curves.end());
  ZAXRawCollint numbers;
  for (const auto& curve : curves) {
    for (const int number : analysis.GetDomains(curve)) numbers.AppendUnique(number);
  }
  Curves chain;
  for (const int number : numbers) {
    Curves profile = analysis.GetDomain(number).GetCurves();
    if (analysis.GetDomain(number).closed) profile.push_back(profile.front());
    // Filtering keeps the repeated first curve too: of a closed profile A B C D with C not given,
    // A B D A remains.
    std::ranges::copy_if(profile, std::back_inserter(chain), [&](const auto& curve) { return given.contains(curve); });
  }
  return chain;
}

std::optional<ZAXMathPoint2D> ZAXComQOVProfileTangency::FindJunction(const ZAXI2DCurve_var& a,
                                                                     const ZAXI2DCurve_var& b) const {
  if (a.Is<ZAXI2DLine>() && b.Is<ZAXI2DLine>()) return std::nullopt;
  for (const ZAXMathLine2D& endOfA : EndsOf(*a)) {
    for (const ZAXMathLine2D& endOfB : EndsOf(*b)) {
      if (Distance(endOfA.origin, endOfB.origin) >= ZAXZuvevuduZUTolerance::GetResolution()) continue;
      // The margin keeps rounding from deciding about a right angle.
      const double angle = std::abs(endOfA.direction.AngleTo(endOfB.direction)) - ZAXMathAngularEpsilon;
      const bool wanted = angle * ZAXRadianToDegree > _minimumAngle && CanBecomeTangent(a, b);
      // The first two ends that meet settle the answer, even if it is no.
      return wanted ? std::optional(endOfA.origin) : std::nullopt;
    }
  }
  return std::nullopt;
}

ZAX_COMMAND(ZAXComQOVProfileTangency)
