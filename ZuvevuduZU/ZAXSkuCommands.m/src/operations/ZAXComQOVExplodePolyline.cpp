#include "ZAXSkuCSOServices.h"
#include "host/command.h"
#include "host/sketch.h"

namespace {

// Answers the lines, each with its start point, but for the one that closes the chain.
ZAXListValZAXBaseUnknown_var CreateLinesAlong(ZAXISketch& sketch, const IDMPolyline2D& polyline) {
  ZAXList<ZAXI2DPoint_var> points;
  for (const ZAXMathPoint2D vertex : polyline.GetVertices()) points.push_back(sketch.CreatePoint(vertex));
  ZAXListValZAXBaseUnknown_var created;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    created.Append({sketch.CreateLineBetween(points[i], points[i + 1]), points[i]});
  }
  if (polyline.IsClosed()) sketch.CreateLineBetween(points.back(), points.front());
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
      created.Append(CreateLinesAlong(*sketch, *polyline));
      ZAXSkmRestrictedServices::Delete(polyline);
    }
    ZAXSktEditorToolbox::EmptySO();
    ZAXSktEditorToolbox::PutElemsInSO(created);
    sketch->Update();
  }
};

ZAX_COMMAND(ZAXComQOVExplodePolyline)
