/*
 * Creates a circle from the centre and radius in a panel, using the base class for the dialog and
 * the reference point. The circle is optionally dimensioned and ends up as the sole selection.
 */
#include "creation/ZAXComQOVByCoordinates.h"
#include "foundation/Joining.h"
#include "foundation/ZAXPanel2DCircle.h"
#include "host/constraint.h"
#include "host/frame/Remembered.h"

// A circle from a typed centre and radius.
class ZAXComQOVCircleXYRds : public ZAXComQOVByCoordinates {
  ZAX_CLASS(ZAXComQOVCircleXYRds, ZAXComQOVByCoordinates)
  ZAX_RESOURCES(ZAXComQOVCircleXYRds)

  ZAXComQOVCircleXYRds() : Super("ZAXComQOVCircleXYRds", Agent::GlobalUndo) {}

  void BuildGraph() override {
    if (!GetSketch()) return;
    _panel = MakeOwned<ZAXPanel2DCircle>(this, _lastValues);
    _panel->Build();
    BuildPanelGraph("CircleData", _panel, Action(&Self::CreateCircleFromPanel));
    // Must follow BuildPanelGraph, which makes the agent. SelectReferencePoint measures from the
    // centre of a picked circle.
    _refAgent->SetElementType<ZAXI2DCircle>();
  }

 private:
  void CreateCircleFromPanel() {
    const auto values = _panel->GetValues();
    if (values.radius <= ZAXZuvevuduZUTolerance::GetResolution()) return;
    const auto circle = GetSketch()->CreateCircle(GetPosition(values.centre), values.radius);
    if (!circle) return;
    // Remembered only once a circle exists, so rejected values do not fill the next panel.
    _lastValues = values;

    ApplyCircleGrip(circle);
    if (AreDimensionsEnabled()) {
      Dimension(circle->GetOrCreateCenterPoint(), _panel->GetCenterEditorPage());
      ZAXSketchFactoryToolbox::CreateConstraint(Cst::Radius, circle);
    }
    SelectAlone(circle);
  }

  // The first panel proposes radius 10 at the origin.
  static inline ZAXRemembered<ZAXPanel2DCircle::Values> _lastValues{ZAXPanel2DCircle::Values{ZAXMathO2D, 10}};
  Owned<ZAXPanel2DCircle> _panel;
};

ZAX_COMMAND(ZAXComQOVCircleXYRds)
