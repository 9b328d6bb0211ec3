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
  if (analysis && element.Is<ZAXI2DWFGeometry>() && analysis->GetPossibleTypes({element}).Contains(Cst::Fix) &&
      CanStillMove(*analysis, element)) {
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, element);
  }
}

// What the constraints already hold in place would only be held twice, and the sketch over-defined. Each element is
// judged on the sketch as it was before the first new fix, so that one diagnosis answers for all of them: judged
// after each fix, a large component would be diagnosed again for every element.
bool ZAXComQOVFix::CanStillMove(const ZAXI2DConstraintAnalysis& analysis, const ZAXISpecObject_var& element) {
  if (!_movable) {
    _movable.emplace();
    for (const auto& each : CurrentSelection().GetLeaves<ZAXISpecObject>()) {
      if (each.Is<ZAXI2DWFGeometry>() && analysis.CanConstrain(Cst::Fix, {each})) _movable->insert(each.GetImpl());
    }
  }
  return _movable->contains(element.GetImpl());
}

ZAX_COMMAND(ZAXComQOVFix)
