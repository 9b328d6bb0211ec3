/*
 * Holds one transformation of sketch elements, previews it and carries it out. The setters store
 * the elements, options and matrix; BuildRep draws from them without touching the sketch, while
 * Run hands them to Copy or Move. The preview and the run both take their elements through
 * GetGeometry, so the same filter applies to both. GetResult and GetSourcesAndImages read what the
 * last Run stored, and give empty lists before it.
 */
#include "host/settings.h"
#include "host/visualization.h"
#include "standalone/part/Part.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/transformation/Transformation.h"

namespace transformation {
namespace {

class Transfo2D : public ZAXITransfo2D, public ZAXI2DGeoVisu, public ZAXIModelEvents {
  ZAX_CLASS(Transfo2D, ZAXBaseUnknown)

  bool CanTransform(const ZAXBaseUnknown_var& object, bool duplicate) const override {
    return Transformable(object, duplicate, model::Part::Current().GetActiveSketch()) != nullptr;
  }

  void SetElements(Elements elements) override {
    _elements = std::move(elements);
    // The figure shows the elements held when it was drawn, so the next BuildRep must draw it
    // afresh.
    _figure = nullptr;
  }
  void SetOptions(const ZAXTransfo2DOptions& options) override { _options = options; }
  void SetTransformation(const Similarity& similarity) override { _similarity = similarity; }
  // Counts only the placements in the preview; Run makes a single set of images.
  void SetOccurrences(int count) override { _occurrences = count; }

  void Run() override {
    _given = GetGeometry();
    _images = _options.duplicate ? Copy(_given, _similarity, _options) : Move(_given, _similarity);
    // Transformable accepts elements of the active sketch alone, so the owner of the first is the
    // owner of all.
    if (!_options.duplicate && !_given.empty()) _given.front()->Owner().Update();
  }

  Elements GetResult() const override {
    Elements result;
    result.reserve(_given.size());
    // One image for each element of _given, which can differ in number from the elements set: an
    // operator counts as its results, and repeats are dropped.
    for (const Geometry& element : _given) result.push_back(_images.Of(element));
    return result;
  }

  std::vector<ZAXTransformedElement> GetSourcesAndImages() const override {
    Images ordered;
    for (const Geometry& source : _given) ordered.Add(source, _images.Of(source));
    // Add passes over sources already held, so this appends only what the run took besides. If the
    // run holds L, A, B, P and L and P were given, the pairs come as L, P, A, B.
    for (const Geometry& source : _images.Sources()) ordered.Add(source, _images.Of(source));
    std::vector<ZAXTransformedElement> pairs;
    for (const Geometry& source : ordered.Sources()) pairs.push_back({source, ordered.Of(source)});
    return pairs;
  }

  // The elements are drawn once; a move of the pointer only changes the matrices.
  ZAXRep_var BuildRep() override {
    if (!_figure) _figure = DrawElements();
    const auto all = Make<ZAX2DBagRep>();
    Similarity placement;
    for (int i = 0; i < _occurrences; ++i) {
      // Each round builds on the last: a shift by 10 with three occurrences draws the figure at
      // 10, 20 and 30, not at 0.
      placement = _similarity * placement;
      const auto occurrence = Make<ZAX2DBagRep>(placement);
      occurrence->AddChild(_figure);
      all->AddChild(occurrence);
    }
    return all;
  }

 private:
  // The element, or null when it cannot be transformed. What is known to be no operator is not asked again.
  static Geometry Transformable(const ZAXBaseUnknown_var& object, bool duplicate, const model::Sketch* active,
                                bool mayBeOperator = true) {
    const auto element = object.As<model::Element>();
    const bool isInActiveSketch = element && !element->IsNull() && &element->Owner() == active;
    if (!isInActiveSketch || element.Is<ZAXI2DDirection>()) return nullptr;
    // This comes before the test for being modifiable, so a linked element can still be copied.
    if ((mayBeOperator && element.Is<ZAXI2DOperator>()) || element->IsLinked()) return duplicate ? element : nullptr;
    return element.Is<ZAXIMove2D>() && element->IsModifiable() ? element : nullptr;
  }

  // Points and curves, each once.
  std::vector<Geometry> GetGeometry() const {
    Images distinct;
    distinct.Reserve(_elements.size());
    const model::Sketch* const active = model::Part::Current().GetActiveSketch();
    for (const auto& element : _elements) {
      const auto source = element.As<ZAXI2DOperator>();
      for (const auto& part : source ? source->GetResults() : Elements{element}) {
        const Geometry taken = Transformable(part, _options.duplicate, active, source != nullptr);
        // Only the order and uniqueness of the sources matter here, hence the null image.
        if (taken) distinct.Add(taken, nullptr);
      }
    }
    return std::move(distinct).TakeSources();
  }

  ZAXRep_var DrawElements() const {
    const auto bag = Make<ZAX2DBagRep>();
    bag->SetInheritanceMode(ZAXInherit::kColor);
    bag->SetColorRGBA(ZAXSketcherSettings::GetSketcherSettings()->GetTraceColor());
    for (const Geometry& element : GetGeometry()) bag->AddChild(element.As<ZAXI2DGeoVisu>()->BuildRep());
    return bag;
  }

  Elements _elements;
  ZAXTransfo2DOptions _options;
  Similarity _similarity;
  int _occurrences = 1;
  ZAXRep_var _figure;
  // Of the last run.
  std::vector<Geometry> _given;
  Images _images;
};

}  // namespace
}  // namespace transformation

ZAXITransfo2D_var ZAXSkuCreateTransfo2D() { return Make<transformation::Transfo2D>(); }
