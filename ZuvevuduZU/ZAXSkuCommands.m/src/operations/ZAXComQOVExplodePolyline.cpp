#include "ZAXSkuCSOServices.h"
#include "host/command.h"
#include "host/sketch.h"
#include "host/sketch/Outputs.h"

namespace {

// The lines along a polyline, and what becomes the selection: each line with its start point, but for the one that
// closes the chain. The lines are of the polyline's type, and keep the end points of an open polyline, so that what
// was joined to them, or held them, stays with the lines.
struct Chain {
  ZAXList<ZAXI2DWFGeometry_var> lines;
  ZAXListValZAXBaseUnknown_var selected;
};

Chain CreateLinesAlong(ZAXISketch& sketch, const Handle<IDMPolyline2D>& polyline) {
  const auto vertices = polyline->GetVertices();
  const auto curve = polyline->IsClosed() ? nullptr : polyline.As<ZAXI2DCurve>();
  const std::array ends{curve ? curve->GetStartPoint() : nullptr, curve ? curve->GetEndPoint() : nullptr};
  ZAXList<ZAXI2DPoint_var> points;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& end = i == 0 ? ends[0] : i + 1 == vertices.size() ? ends[1] : nullptr;
    points.push_back(end ? end : sketch.CreatePoint(vertices[i]));
  }
  const auto properties = polyline.As<ZAXI2DProperties>();
  Chain chain;
  const auto createLine = [&](const ZAXI2DPoint_var& from, const ZAXI2DPoint_var& to) {
    const auto line = sketch.CreateLineBetween(from, to);
    if (!line) return line;
    if (properties && properties->IsStandardOrConstruction()) line->SetEltType(properties->GetEltType());
    chain.lines.push_back(line);
    return line;
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    chain.selected.Append({createLine(points[i], points[i + 1]), points[i]});
  }
  if (polyline->IsClosed()) createLine(points.back(), points.front());
  return chain;
}

// A profile that publishes the polyline publishes its lines in its place, rather than going with it.
void PublishInstead(const Handle<IDMPolyline2D>& polyline, const ZAXList<ZAXI2DWFGeometry_var>& lines) {
  const auto geometry = polyline.As<ZAXI2DWFGeometry>();
  if (!geometry) return;
  for (const auto& output : ZAXSkmRestrictedServices::SearchOutputs(geometry, ZAXOutputKind::Profile)) {
    const auto profile = output.As<ZAXI2DProfileDefinition>();
    if (!profile) continue;
    ZAXList<ZAXI2DWFGeometry_var> inputs;
    for (const auto& input : profile->GetInputs()) {
      if (input == geometry) {
        std::ranges::copy(lines, std::back_inserter(inputs));
      } else {
        inputs.push_back(input);
      }
    }
    profile->SetInputs(inputs);
  }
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
      const Chain chain = CreateLinesAlong(*sketch, polyline);
      PublishInstead(polyline, chain.lines);
      created.Append(chain.selected);
      ZAXSkmRestrictedServices::Delete(polyline);
    }
    ZAXSktEditorToolbox::EmptySO();
    ZAXSktEditorToolbox::PutElemsInSO(created);
    sketch->Update();
  }
};

ZAX_COMMAND(ZAXComQOVExplodePolyline)
