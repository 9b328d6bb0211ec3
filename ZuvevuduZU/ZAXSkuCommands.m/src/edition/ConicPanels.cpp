/*
 * Builds the edit panels of the ellipse, the hyperbola and the parabola from rows of editors that
 * raise one common event, valueEntered. The constructors add the rows; Build comes afterwards,
 * applies the lock mask and puts the element type frame below them. GetValues and SetValues carry
 * a whole set of values between the editors and the caller.
 */
#include "edition/ConicPanels.h"

namespace {

// The range is open to both sides, so zero and negative entries are accepted here, and whoever
// reads the values has to deal with them.
ZAXIVqeParm_var MakeRadius(const ZAXString& name) {
  auto radius = ZAXExtremeScaleServices::CreateVolatileLength(name, 0);
  radius->SetRange(ZAXVqeRange::Between(-ZAXMathInfinite, ZAXMathInfinite));
  return radius;
}

}  // namespace

ConicPanel::ConicPanel(ZAXCommand* command, const ZAXString& name) : ZAXSkuElementPanel(command, name) {
  AddResourcePath("ZuvevuduZU", "ZuvevuduZU." + name);
  SetGridColumnsResizable({0, 1});
}

ZAXEditor2DPoint* ConicPanel::AddPointFrame(int row, const ZAXString& name) {
  auto* frame = AddAt<ZAXEditor2DPoint>({row, 0, 2}, name, ZAXMathO2D);
  frame->OnInput([this] { valueEntered(); });
  return frame;
}

ZAXVqeParamFrame* ConicPanel::AddEditor(int row, const ZAXString& label, const ZAXString& name,
                                        const ZAXIVqeParm_var& parameter) {
  auto* editor = AddLabelled<ZAXVqeParamFrame>({row, 0}, label, name, parameter);
  editor->OnInput([this] { valueEntered(); });
  return editor;
}

ZAXPanelEdit2DEllipse::ZAXPanelEdit2DEllipse(ZAXCommand* command)
    : ConicPanel(command, "2DEllipsePanel"),
      _centreFrame(AddPointFrame(0, "Center")),
      _majorEditor(AddEditor(1, "MajorRadius_Length", "EllipseMajorRadius", MakeRadius("MajorRParm"))),
      _minorEditor(AddEditor(2, "MinorRadius_Length", "EllipseMinorRadius", MakeRadius("MinorRParm"))),
      _angleEditor(AddEditor(3, "Alpha_Angle", "Angle", ZAXExtremeScaleServices::CreateVolatileAngle("AParm", 0))) {
  SetGridRowsResizable({0});
}

// A set bit closes its editor: mask 6 closes both radii and leaves the centre and the angle open.
void ZAXPanelEdit2DEllipse::Build(unsigned lockMask) {
  _centreFrame->SetLocked(lockMask & kLockCentre);
  _majorEditor->SetSensitivity(!(lockMask & kLockMajorRadius));
  _minorEditor->SetSensitivity(!(lockMask & kLockMinorRadius));
  _angleEditor->SetSensitivity(!(lockMask & kLockAngle));
  PlaceElementTypeFrame({4, 0, 2}, lockMask & kLockType);
}

ZAXPanelEdit2DEllipse::Values ZAXPanelEdit2DEllipse::GetValues() const {
  return {_centreFrame->GetPoint(), _majorEditor->GetParameter()->GetStoredValue(),
          _minorEditor->GetParameter()->GetStoredValue(), _angleEditor->GetParameter()->GetValue()};
}

void ZAXPanelEdit2DEllipse::SetValues(const Values& values) {
  _centreFrame->SetPoint(values.centre);
  _majorEditor->GetParameter()->SetStoredValue(values.majorRadius);
  _minorEditor->GetParameter()->SetStoredValue(values.minorRadius);
  // The angle is written with Valuate and read with GetValue, unlike the radii, which use the
  // stored value both ways. Change one call of a pair only together with the other.
  _angleEditor->GetParameter()->Valuate(values.angle);
}

FocalConicPanel::FocalConicPanel(ZAXCommand* command, const ZAXString& name, const ZAXString& originName)
    : ConicPanel(command, name), _focusFrame(AddPointFrame(0, "Focus")), _originFrame(AddPointFrame(1, originName)) {}

void FocalConicPanel::Build(unsigned lockMask) {
  _focusFrame->SetLocked(lockMask & kLockFocus);
  _originFrame->SetLocked(lockMask & kLockOrigin);
  // The eccentricity editor takes row 2 when there is one, and the frame then moves down to row 3.
  PlaceElementTypeFrame({_eccentricity ? 3 : 2, 0, 2});
}

FocalValues FocalConicPanel::GetValues() const {
  // Without an editor the eccentricity is 1, which is a parabola's by definition and also the
  // default in FocalValues.
  return {_focusFrame->GetPoint(), _originFrame->GetPoint(), _eccentricity ? _eccentricity->GetStoredValue() : 1};
}

void FocalConicPanel::SetValues(const FocalValues& values) {
  _focusFrame->SetPoint(values.focus);
  _originFrame->SetPoint(values.origin);
  if (_eccentricity) _eccentricity->SetStoredValue(values.eccentricity);
}

ZAXPanelEdit2DHyperbola::ZAXPanelEdit2DHyperbola(ZAXCommand* command)
    : FocalConicPanel(command, "2DHyperbolaPanel", "Center") {
  // Has to be set before Build, which looks at it to place the type frame. The bound excludes 1,
  // where the curve would be a parabola.
  _eccentricity = ZAXExtremeScaleServices::CreateVolatileLiteral(ZAXVqeType::Real, "EParm");
  _eccentricity->SetRange({.lower = ZAXVqeBound::Exclusive(1), .step = 0.1});
  AddEditor(2, "Excentricity", "ExcentricityValue", _eccentricity);
  SetGridRowsResizable({0});
}
