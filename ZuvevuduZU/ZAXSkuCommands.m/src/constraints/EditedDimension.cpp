/*
 * Remembers the value, tolerance and colour with which a dimension entered the edition, so that
 * changes can be detected, passed on to other dimensions and taken back. The constructor uses the
 * parameter without a test, so IsEditable must have accepted the object first. After an edit,
 * GetToleranceChange has to be read before Track, which makes the present tolerance the new
 * reference.
 */
#include "constraints/EditedDimension.h"

#include "host/constraint.h"
#include "host/settings.h"

namespace {

constexpr ZAXColor kChangeColor{0, 255, 255};

ZAXIVqeParm_var DrivingParameterOf(const ZAXBaseUnknown_var& object) {
  if (const auto offset = object.As<ZAXI2DOffset>()) {
    // An offset without an offset element yields null, which IsEditable turns into a refusal.
    return offset->GetOffsetElement() ? offset->GetOffsetParameter() : nullptr;
  }
  const auto constraint = object.As<ZAXI2DConstraint>();
  const auto dimension = constraint.As<ZAXIDimCst>();
  return dimension && constraint->GetMode() != ZAXCstVal_Mode_Measured ? dimension->GetParameter() : nullptr;
}

}  // namespace

bool AreTolerancesEdited() { return ZAXSkuFLAGS::QOV_VISU_CST_TOL; }

bool EditedDimension::IsEditable(const ZAXBaseUnknown_var& object, const ZAXISketch_var& sketch) {
  const auto parameter = DrivingParameterOf(object);
  return parameter && parameter->GetUserAccess() == ZAXVqeAccess::Editable && sketch->Contains(object);
}

EditedDimension::EditedDimension(const ZAXBaseUnknown_var& editable)
    : _feature(editable.As<ZAXISpecObject>()),
      _parameter(DrivingParameterOf(editable)),
      _initialValue(_parameter->GetStoredValue()),
      _initialTolerance(_parameter->GetTolerance()),
      _trackedTolerance(_initialTolerance),
      _initialColor(editable.As<ZAXIVisProperties>()->GetColor()) {}

void EditedDimension::Track() {
  _trackedTolerance = _parameter->GetTolerance();
  // The comparison is with the initial state, not the last tracked one, so a dimension set back to
  // its first value regains its colour.
  _feature.As<ZAXIVisProperties>()->SetColor(IsInInitialState() ? _initialColor : kChangeColor);
}

void EditedDimension::FollowValueOf(const EditedDimension& other) const {
  const double value = other._parameter->GetStoredValue();
  if (_parameter->GetType() == other._parameter->GetType() && _parameter->GetRange().Contains(value)) {
    _parameter->SetStoredValue(value);
  }
}

void EditedDimension::FollowToleranceOf(const EditedDimension& other, ToleranceStatus change) const {
  if (change == ToleranceStatus::Unchanged || _parameter->GetType() != other._parameter->GetType()) return;
  const Tolerance given = other._parameter->GetTolerance();
  if (!given) return _parameter->SetTolerance(std::nullopt);
  ZAXVqeTolerance own = _parameter->GetTolerance().value_or(ZAXVqeTolerance());
  // Minimum copies only the lower bound, Maximum only the upper one, and Appeared both. The bound
  // not copied keeps its own value, or the default one if there was no tolerance.
  if (change != ToleranceStatus::Maximum) own.minimum = given->minimum;
  if (change != ToleranceStatus::Minimum) own.maximum = given->maximum;
  _parameter->SetTolerance(own);
}

bool EditedDimension::IsInInitialState() const {
  if (!AreTolerancesEdited()) return _parameter->GetStoredValue() == _initialValue;
  return IsSameValue(_parameter->GetStoredValue(), _initialValue) &&
         GetToleranceStatus(_initialTolerance) == ToleranceStatus::Unchanged;
}

bool EditedDimension::IsSameValue(double a, double b) const {
  const bool isAngle = _parameter->GetType() == ZAXVqeType::Angle;
  // Angle values are in degrees, so the angular tolerance is converted from radians before the
  // comparison.
  return std::abs(a - b) <=
         (isAngle ? ZAXZuvevuduZUTolerance::GetAngle() * ZAXRadianToDegree : ZAXZuvevuduZUTolerance::GetResolution());
}

EditedDimension::ToleranceStatus EditedDimension::GetToleranceStatus(const Tolerance& recorded) const {
  const Tolerance present = _parameter->GetTolerance();
  if (!present) return recorded ? ToleranceStatus::Removed : ToleranceStatus::Unchanged;
  // Without a recorded tolerance the bounds are compared with default ones. A new tolerance
  // therefore counts as Appeared only if both its bounds match the defaults; otherwise the first
  // differing bound is reported.
  const ZAXVqeTolerance former = recorded.value_or(ZAXVqeTolerance());
  if (!IsSameValue(present->minimum, former.minimum)) return ToleranceStatus::Minimum;
  if (!IsSameValue(present->maximum, former.maximum)) return ToleranceStatus::Maximum;
  return recorded ? ToleranceStatus::Unchanged : ToleranceStatus::Appeared;
}
