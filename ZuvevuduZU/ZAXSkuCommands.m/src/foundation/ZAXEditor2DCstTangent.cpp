/*
 * Builds the controls for a tangent and a curvature and keeps what can be edited in line with the
 * two checks. The curvature depends on the tangent: input on the tangent check unchecks it, and
 * _curvatureLocked can hold it off as well. Update and the two Impose methods refresh the
 * sensitivities after setting the checks. Input on a check or on the button goes to the client as
 * a request.
 */
#include "foundation/ZAXEditor2DCstTangent.h"

#include "host/math.h"
#include "host/settings.h"
#include "host/sketch/Tolerance.h"

namespace {

constexpr double kHalfTurn = 180;
constexpr double kLargestRadius = ZAXZuvevuduZUTolerance::GetInfinite();
constexpr double kRadiusStep = 5;

// The range is open at -180, which is the same direction as 180.
double FoldHalfTurn(double angle) {
  // The tolerance is converted from radians to degrees first. For -180 the difference is |-180 +
  // 180| = 0, so the result is 180; -90 is far from the limit and stays.
  return std::abs(angle + kHalfTurn) <= ZAXZuvevuduZUTolerance::GetAngle() * ZAXRadianToDegree ? kHalfTurn : angle;
}

}  // namespace

ZAXEditor2DCstTangent::ZAXEditor2DCstTangent(ZAXString name, Values values, Client client)
    : ZAXSkuParameterFrame(std::move(name)),
      _client(std::move(client)),
      _radiusParm(ZAXExtremeScaleServices::CreateVolatileLength("A", 0)),
      _angleParm(ZAXExtremeScaleServices::CreateVolatileAngle("TangentAngle", 0)) {
  AddResourcePath("ZuvevuduZU", "ZuvevuduZU.Editor2DCstTangent");
  _radiusParm->SetRange(ZAXVqeRange::Between(-kLargestRadius, kLargestRadius, kRadiusStep));
  _angleParm->SetRange({ZAXVqeBound::Exclusive(-kHalfTurn), ZAXVqeBound::Inclusive(kHalfTurn)});

  const bool editsAngle = ZAXSkuFLAGS::QOV_CST_POINT_MANIPULATION;
  _tangentCheck = AddAt<ZAXDlgFrame>({1, 0}, "CstTangent")->Add<ZAXDlgCheckButton>("TangentImposition");
  if (editsAngle) Watch(AddAt<ZAXVqeParamFrame>({1, 1}, "Tangency", _angleParm));
  // Without the angle editor the button moves into its column, 1 instead of 2.
  _invertButton = AddAt<ZAXDlgFrame>({1, editsAngle ? 2 : 1}, "CstTangentPush")->Add<ZAXDlgPushButton>("InvertTangent");
  _curvatureCheck = AddAt<ZAXDlgFrame>({2, 0}, "CstCurvatureCheck")->Add<ZAXDlgCheckButton>("CurvatureImposition");
  Watch(AddAt<ZAXVqeParamFrame>({2, 1}, editsAngle ? "Curvature" : "", _radiusParm));

  // Turns -180, which the range excludes, into 180 before Update; 270 also becomes 180.
  if (std::abs(values.angle) >= kHalfTurn) values.angle = kHalfTurn;
  // Comes before the handlers below are attached, so filling in the initial values sends the
  // client no request.
  Update(values);

  const auto impositionChanged = [this] {
    UpdateSensitivities();
    _client(Request::Imposition);
  };
  _tangentCheck->OnInput([this] { _curvatureCheck->SetState(false); });
  _tangentCheck->OnInput(impositionChanged);
  _curvatureCheck->OnInput(impositionChanged);
  _invertButton->OnInput([this] { _client(Request::InvertTangent); });
}

void ZAXEditor2DCstTangent::Update(const Values& values) {
  _tangentCheck->SetState(values.tangentImposed);
  _curvatureCheck->SetState(values.tangentImposed && values.curvatureImposed && !_curvatureLocked);
  UpdateSensitivities();
  SetRadius(std::clamp(values.radius, -kLargestRadius, kLargestRadius));
  _angleParm->SetStoredValue(std::clamp(values.angle, -kHalfTurn, kHalfTurn));
}

void ZAXEditor2DCstTangent::ImposeTangent() {
  _tangentCheck->SetState(true);
  _curvatureLocked = false;
  UpdateSensitivities();
}

void ZAXEditor2DCstTangent::ImposeTangentAndCurvature() {
  _curvatureCheck->SetState(true);
  // Called last, because it lifts the lock and refreshes the sensitivities, which must see the
  // curvature check already set.
  ImposeTangent();
}

void ZAXEditor2DCstTangent::SetCurvatureSensitivity(bool sensitive) {
  // Set before the check changes, because Dlg::Notify leads to impositionChanged, and the
  // sensitivities it updates depend on the lock.
  _curvatureLocked = !sensitive;
  _curvatureCheck->SetState(false, Dlg::Notify);
}

double ZAXEditor2DCstTangent::GetAngle() const { return FoldHalfTurn(_angleParm->GetStoredValue()); }

void ZAXEditor2DCstTangent::SetAngle(double angle) { _angleParm->SetStoredValue(FoldHalfTurn(angle)); }

// Reads the checks, so it must run after they change. With the tangent checked, the curvature
// unchecked and no lock, the angle can be edited and the curvature checked, but the radius stays
// closed.
void ZAXEditor2DCstTangent::UpdateSensitivities() {
  const bool hasTangent = GetTangentCheckState();
  _invertButton->SetSensitivity(hasTangent);
  _angleParm->SetEditable(hasTangent);
  _curvatureCheck->SetSensitivity(hasTangent && !_curvatureLocked);
  _radiusParm->SetEditable(GetCurvatureCheckState() && !_curvatureLocked);
}
