#include "constraints/ZAXComQOVFix.h"

#include "host/constraint.h"
#include "host/frame.h"
#include "host/sketch.h"

void ZAXComQOVFix::Activate(ZAXActivation) {
  for (const auto& element : CurrentSelection().GetLeaves<ZAXISpecObject>()) ProcessElement(element);
  if (const auto sketch = ZAXSktEditorToolbox::GetActiveSketch()) sketch->Update();
  RequestDelayedDestruction();
}

void ZAXComQOVFix::ProcessElement(const ZAXISpecObject_var& element) {
  const auto analysis = ZAXSktEditorToolbox::GetActiveSketchForm<ZAXI2DConstraintAnalysis>();
  // What the constraints already hold in place would only be held twice, and the sketch over-defined.
  if (analysis && element.Is<ZAXI2DWFGeometry>() && analysis->CanConstrain(Cst::Fix, {element})) {
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, element);
  }
}

ZAX_COMMAND(ZAXComQOVFix)
