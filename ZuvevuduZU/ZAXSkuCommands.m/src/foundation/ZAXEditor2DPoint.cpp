/*
 * Shows one point both as coordinates and as radius and angle. _point is the reference: SetPoint
 * writes it to both pages, while an edit goes through UpdateFromPage, which recomputes _point and
 * refreshes only the other page. For (3, 4) the polar page shows a radius of 5.
 */
#include "foundation/ZAXEditor2DPoint.h"

#include "host/sketch/Tolerance.h"

namespace {

ZAXIVqeParm_var MakeCoordinate(const ZAXString& name) {
  constexpr double kReach = ZAXZuvevuduZUTolerance::GetInfinite();
  auto coordinate = ZAXExtremeScaleServices::CreateVolatileLength(name, 0);
  // The same range serves the radius, which may therefore be negative.
  coordinate->SetRange(ZAXVqeRange::Between(-kReach, kReach));
  return coordinate;
}

// Compares the larger of the two coordinate differences, so it accepts a square around b, not a
// circle.
bool IsNear(ZAXMathPoint2D a, ZAXMathPoint2D b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) <= ZAXZuvevuduZUTolerance::GetResolution();
}

}  // namespace

ZAXEditor2DPoint::ZAXEditor2DPoint(ZAXString name, ZAXMathPoint2D point, bool locked)
    : ZAXSkuParameterFrame(std::move(name)),
      _hParm(MakeCoordinate("HParm")),
      _vParm(MakeCoordinate("VParm")),
      _rParm(MakeCoordinate("RParm")),
      _aParm(ZAXExtremeScaleServices::CreateVolatileAngle("AParm", 0)),
      _tabs(AddAt<ZAXDlgTabContainer>({}, "2DPointTab")) {
  _tabs->AddResourcePath("ZuvevuduZU", "ZuvevuduZU.2DPointEditor");

  auto* cartesian = _tabs->Add<ZAXDlgTabPage>("CartesianPage");
  const auto readCartesian = [this] { UpdateFromPage(Page::Cartesian); };
  Watch(cartesian->AddLabelled<ZAXVqeParamFrame>({0, 0}, "H_Length", "X", _hParm), readCartesian);
  Watch(cartesian->AddLabelled<ZAXVqeParamFrame>({1, 0}, "V_Length", "Y", _vParm), readCartesian);
  cartesian->SetGridColumnsResizable({0, 1});

  auto* polar = _tabs->Add<ZAXDlgTabPage>("PolarPage");
  const auto readPolar = [this] { UpdateFromPage(Page::Polar); };
  Watch(polar->AddLabelled<ZAXVqeParamFrame>({0, 0}, "Radius_Length", "Radius", _rParm), readPolar);
  Watch(polar->AddLabelled<ZAXVqeParamFrame>({1, 0}, "Alpha_Angle", "Angle", _aParm), readPolar);
  polar->SetGridColumnsResizable({0, 1});

  SetPoint(point);
  SetLocked(locked);
}

void ZAXEditor2DPoint::SetPoint(ZAXMathPoint2D point) {
  _point = point;
  ShowOnPage(Page::Cartesian);
  ShowOnPage(Page::Polar);
}

void ZAXEditor2DPoint::UpdateFromPage(Page page) {
  const bool isPolar = page == Page::Polar;
  // The angle is read in radians through GetValue, just as ShowOnPage writes it through Valuate.
  const auto typed = isPolar ? ZAXMathO2D + Polar(_rParm->GetStoredValue(), _aParm->GetValue())
                             : ZAXMathPoint2D{_hParm->GetStoredValue(), _vParm->GetStoredValue()};
  // Stops the two pages from answering each other: if writing one page calls back here, its values
  // match _point within the resolution and nothing more happens. An edit smaller than that is
  // dropped as well.
  if (IsNear(typed, _point)) return;
  _point = typed;
  // The edited page is left as typed: a radius of -5 at angle 0 gives (-5, 0) and is not rewritten
  // as 5 at half a turn.
  ShowOnPage(isPolar ? Page::Cartesian : Page::Polar);
}

void ZAXEditor2DPoint::ShowOnPage(Page page) {
  if (page == Page::Cartesian) {
    _hParm->SetStoredValue(_point.x);
    _vParm->SetStoredValue(_point.y);
    return;
  }
  // Next to the origin the angle would be noise.
  const auto offset = IsNear(_point, ZAXMathO2D) ? ZAXMathVector2D{} : _point - ZAXMathO2D;
  _rParm->SetStoredValue(offset.Norm());
  _aParm->Valuate(offset.Angle());
}
