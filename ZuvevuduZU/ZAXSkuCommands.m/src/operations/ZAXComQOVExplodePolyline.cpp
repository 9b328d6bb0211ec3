#include "ZAXSkuCSOServices.h"
#include "host/command.h"
#include "host/sketch.h"

namespace {

// Answers the lines, each with its start point, but for the one that closes the chain. The lines are of the
// polyline's type, and keep the end points of an open polyline, so that what was joined to them, or held them, stays
// with the lines.
ZAXListValZAXBaseUnknown_var CreateLinesAlong(ZAXISketch& sketch, const Handle<IDMPolyline2D>& polyline) {
  const auto vertices = polyline->GetVertices();
  const auto curve = polyline->IsClosed() ? nullptr : polyline.As<ZAXI2DCurve>();
  const std::array ends{curve ? curve->GetStartPoint() : nullptr, curve ? curve->GetEndPoint() : nullptr};
  ZAXList<ZAXI2DPoint_var> points;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& end = i == 0 ? ends[0] : i + 1 == vertices.size() ? ends[1] : nullptr;
    points.push_back(end ? end : sketch.CreatePoint(vertices[i]));
  }
  const auto properties = polyline.As<ZAXI2DProperties>();
  const auto createLine = [&](const ZAXI2DPoint_var& from, const ZAXI2DPoint_var& to) {
    const auto line = sketch.CreateLineBetween(from, to);
    if (line && properties && properties->IsStandardOrConstruction()) line->SetEltType(properties->GetEltType());
    return line;
  };
  ZAXListValZAXBaseUnknown_var created;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) created.Append({createLine(points[i], points[i + 1]), points[i]});
  if (polyline->IsClosed()) createLine(points.back(), points.front());
  return created;
}

}  // namespace

// Replaces the selected polylines by chains of lines.
class ZAXComQOVExplodePolyline : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVExplodePolyline, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVExplodePolyline)

  ZAXComQOVExplodePolyline() : Super("ZAXComQOVExplodePolylineImpl") {}

  void Activate(ZAXActivation /*activation*/) override {
    const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
    if (!sketch) return;
    ZAXListValZAXBaseUnknown_var created;
    for (const auto& polyline : ZAXSkuCSOServices::Selected<IDMPolyline2D>()) {
      created.Append(CreateLinesAlong(*sketch, polyline));
      ZAXSkmRestrictedServices::Delete(polyline);
    }
    ZAXSktEditorToolbox::EmptySO();
    ZAXSktEditorToolbox::PutElemsInSO(created);
    sketch->Update();
  }
};

ZAX_COMMAND(ZAXComQOVExplodePolyline)
