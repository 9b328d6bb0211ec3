/*
 * Builds temporary representations and puts them in the current interactive set. The base class
 * makes a 2D or 3D bag to suit the viewer, and the derived class fills it with ready
 * representations or with flat primitives, which are laid on the sketch plane in a 3D viewer.
 * Viewer kind and plane are read once, at construction.
 */
#include "foundation/ZAXSkuVisuBase.h"

#include <numeric>

#include "foundation/FeedbackContext.h"
#include "host/sketch.h"
#include "host/visualization/Viewer.h"

namespace {

template <class Visu>
ZAXRep_var RepOf(const ZAXBaseUnknown_var& element) {
  const auto visu = element.As<Visu>();
  return visu ? visu->BuildRep() : nullptr;
}

}  // namespace

ZAXSkuVisuBase::ZAXSkuVisuBase(Content content) : _content(content), _is3D(QOV_Is3DViewer()) {
  if (const auto sketch = ZAXSktEditorToolbox::GetActiveSketch()) _plane = sketch->GetPlane();
}

ZAXRep_var ZAXSkuVisuBase::BuildReps() const {
  const auto top = _is3D ? ZAXBagRep_var(Make<ZAX3DBagRep>(QOV_GetAbsoluteMatrixToApplyfor3D()))
                         : ZAXBagRep_var(Make<ZAX2DBagRep>(QOV_GetAbsoluteMatrixToApplyfor2D()));
  if (_content == Content::Reps) {
    FillBagRep(*top);
  } else {
    const auto flat = Make<ZAX2DCustomRep>();
    FillAdapterRep(*flat);
    top->AddChild(_is3D ? ZAXRep_var(Make<ZAX2DTo3DRep>(flat, _plane)) : ZAXRep_var(flat));
  }
  return top;
}

void ZAXSkuVisuBase::Display() {
  // Erase needs the former _model, so it must run before the assignment replaces it.
  Erase();
  _model = Make<ZAXModelForRep>(BuildReps());
  if (auto* set = CurrentInteractiveSet()) set->AddElement(_model);
}

void ZAXSkuVisuBase::Erase() {
  if (auto* set = CurrentInteractiveSet()) set->RemoveElement(_model);
}

void ZAXSkuVisuPolygon::FillAdapterRep(ZAX2DCustomRep& rep) const {
  // Keeps the iterators below within _points: counts of 3 and 4 need exactly 7 points.
  if (std::reduce(_counts.begin(), _counts.end()) != std::ssize(_points)) return;
  std::vector<std::vector<ZAXMathPoint2D>> outlines;
  auto first = _points.begin();
  for (const int count : _counts) {
    if (count == 0) continue;
    // Copies the vertices and repeats the first to close the outline, so a count of 3 gives a, b,
    // c, a.
    outlines.emplace_back(first, first + count).push_back(*first);
    first += count;
  }
  rep.AddGP(Make<ZAX2DPolygonGP>(std::move(outlines)));
}

void ZAXSkuVisuSketchElts::FillBagRep(ZAXBagRep& bag) const {
  bag.SetInheritanceMode(ZAXInherit::kColor | ZAXInherit::kLineType);
  bag.SetColorRGBA(TraceColor());
  bag.SetLineType(ZAXLineType::Dotted);
  for (const auto& element : _elements) {
    // Elements without the matching visualization interface are passed over.
    if (auto rep = Is3D() ? RepOf<ZAXI3DGeoVisu>(element) : RepOf<ZAXI2DGeoVisu>(element)) bag.AddChild(std::move(rep));
  }
}
