/*
 * Turns sketch geometry into a body in space, with wires and a picture that is made flat and then
 * placed by the sketch's plane. ZAXBody::Of and Assemble have the geometry analysed into domains,
 * and without a domain there is no body. Body takes what it needs from the analysis while it is
 * constructed.
 */
#include "host/geometry/Body.h"

#include "host/geometry/TopologicalAnalysis.h"
#include "host/visualization/Reps.h"

namespace {

class Body : public virtual ZAXBody, public virtual ZAXI3DGeoVisu {
 public:
  Body(const ZAXSkmTopologicalAnalysis& analysis, const ZAXMathPlane& plane) : _plane(plane) {
    for (int number = 1; number <= analysis.GetNbDomains(); ++number) {
      const ZAXSkmDomain& domain = analysis.GetDomain(number);
      _geometry.Append(domain.GetGeometry());
      // A domain without an orientation is still drawn but gives no wire.
      if (const auto start = analysis.GetDomainOrientationInfo(number)) {
        _wires.push_back(
            {domain.GetCurves(), domain.closed, plane.EvalPoint(start->origin), plane.EvalVector(start->direction)});
      }
    }
  }

  const std::vector<ZAXWire>& GetWires() const override { return _wires; }

  ZAXRep_var BuildRep() override {
    const auto flat = Make<ZAX2DBagRep>();
    for (const auto& visu : _geometry.OfType<ZAXI2DGeoVisu>()) {
      if (const auto rep = visu->BuildRep()) flat->AddChild(rep);
    }
    return Make<ZAX2DTo3DRep>(flat, _plane);
  }

 private:
  ZAXMathPlane _plane;
  ZAXList<ZAXI2DWFGeometry_var> _geometry;
  std::vector<ZAXWire> _wires;
};

ZAXBody_var BodyOf(const ZAXSkmTopologicalAnalysis& analysis, const ZAXISketch_var& sketch) {
  if (analysis.GetNbDomains() == 0) return nullptr;
  return Make<Body>(analysis, sketch->GetPlane());
}

}  // namespace

ZAXBody_var ZAXBody::Of(const ZAXBaseUnknown_var& feature) {
  if (feature.IsNull()) return nullptr;
  if (const auto sketch = feature.As<ZAXISketch>()) return BodyOf(*ZAXSkmTopologicalAnalysis::Share(sketch), sketch);
  const auto output = feature.As<ZAXI2DOutput>();
  if (!output) return nullptr;
  const auto profile = output.As<ZAXI2DProfile>();
  // This analysis is a temporary and lasts only until BodyOf returns. A profile brings its whole
  // output, another output its single geometry.
  return BodyOf(ZAXSkmTopologicalAnalysis(profile ? profile->GetOutputGeometry()
                                                  : ZAXList<ZAXI2DWFGeometry_var>{output->GetGeometry()}),
                output->GetSketch());
}

ZAXBody_var ZAXBody::Assemble(const ZAXList<ZAXI2DWFGeometry_var>& elements) {
  // The plane comes from the first element's sketch, so the others are taken to lie in it too.
  return elements.empty() ? nullptr : BodyOf(ZAXSkmTopologicalAnalysis(elements), elements.front()->GetSketch());
}
