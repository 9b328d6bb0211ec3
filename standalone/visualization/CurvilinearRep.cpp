/*
 * Shows the stretch of a curve between two points as a highlighted figure with an arrow at its far
 * end, placed in the editor's interactive set. rep keeps hold of the figure, so the next call can
 * take it away first.
 */
#include "host/constraint/CurvilinearRep.h"

#include "host/frame.h"
#include "host/sketch.h"
#include "host/visualization.h"
#include "host/visualization/SketchReps.h"

void ZAXSkt2DCurvilinearCstServices::CreateRepForCurvilinearCst(ZAXModelForRep_var& rep, const ZAXI2DCurve_var& curve,
                                                                const ZAXI2DPoint_var& from,
                                                                const ZAXI2DPoint_var& to) {
  Remove3DRepFromISO(rep);
  const double start = curve->GetParameter(from->GetPosition());
  double end = curve->GetParameter(to->GetPosition());
  // On a closed curve the stretch may run across the seam: with a range of 0 to 10, from 8 to 3
  // becomes 8 to 13.
  if (end < start && curve->IsClosed()) end += curve->GetRange().end - curve->GetRange().start;

  const ZAXGraphicAttributeSet attributes{.color = ZAXPalette::kHighlight, .thickness = 2};
  // After the wrap above, end lies below start only on an open curve followed backwards, where the
  // arrow must point against the parameter.
  const auto heading = curve->EvalTangent(end) * (end < start ? -1 : 1);
  const auto figure = Make<ZAXCustomRep>(Make<ZAX2DFixedArrowGP>(to->GetPosition(), heading), attributes);
  ZAXSktGraphicRepToolbox::Update2DRepForCurve(curve, *figure, {std::min(start, end), std::max(start, end)},
                                               attributes);
  rep = Make<ZAXModelForRep>(Make<ZAX2DTo3DRep>(figure, curve->GetSketch()->GetPlane()));
  ZAXFrmEditor::GetCurrentEditor()->GetISO().AddElement(rep);
}

void ZAXSkt2DCurvilinearCstServices::Remove3DRepFromISO(ZAXModelForRep_var& rep) {
  if (rep) ZAXFrmEditor::GetCurrentEditor()->GetISO().RemoveElement(std::exchange(rep, nullptr));
}
