/*
 * Lets a picked axis stand for its line geometry and keeps the agent's featurization mode in step
 * with what is picked. ExtraCheckPath rewrites the path; ExtraProcessPath uses up a registration
 * and sets the mode. Both look in _axisPaths, where RegisterAxisPath puts the paths whose axis
 * must stay.
 */
#include "use3d/ZAXSkuAxisFilteringAgent.h"

#include "ZAXSkuCmdServices.h"
#include "ZAXSkuSelectionServices.h"
#include "host/settings.h"
#include "host/visualization/Viewer.h"

ZAXSkuAxisFilteringAgent::ZAXSkuAxisFilteringAgent(ZAXString name)
    : ZAXMmuFilteringPartAgent(std::move(name)), _viewer(ZAXViewer::GetCurrentViewer()) {}

void ZAXSkuAxisFilteringAgent::RegisterAxisPath(const ZAXPathElement_var& path) {
  if (path) _axisPaths.push_back(path);
}

// Positions count from 1, so callers can test the result as a condition.
int ZAXSkuAxisFilteringAgent::FindAxisPath(const ZAXPathElement& path) const {
  int position = _axisPaths.Size();
  while (position > 0 && !_axisPaths.At(position)->IsEqual(path)) --position;
  return position;
}

ZAXPathElement_var ZAXSkuAxisFilteringAgent::ExtraCheckPath(const ZAXPathElement_var& path) {
  const auto axis = path ? path->Search<ZAXICharacteristicAxis>() : nullptr;
  if (!axis || FindAxisPath(*path) || !ZAXSkuFLAGS::QOV_SKT_SEL_AXIS_MB3 ||
      ZAXSkuSelectionServices::IsUserSelectionFilter("USTHCurve") || ZAXViewer::GetCurrentViewer() != _viewer) {
    return path;
  }
  auto objects = path->GetObjects();
  objects.RemoveValue(axis);
  objects.push_back(axis->GetGeometry());
  return Make<ZAXPathElement>(std::move(objects));
}

// The registration goes here, as ExtraCheckPath only reads the list; a path registered twice loses
// one entry at a time.
void ZAXSkuAxisFilteringAgent::ExtraProcessPath(const ZAXPathElement_var& path) {
  if (const int position = FindAxisPath(*path)) _axisPaths.RemovePosition(position);

  using Services = ZAXSkuCmdServices;
  const auto mode = Services::GetIntersectionEdgeMode();
  if (mode == Services::IntersectEdgeMode::None) return;
  // A vertex turns the mode off; the next other pick sets it again, but only if the agent has
  // none.
  if (Services::IsAVertexSelection(path)) {
    Services::ConfigureFeaturizationModeAgent(this, Services::IntersectEdgeMode::None);
  } else if (Services::IsNoFeaturizationModeAgent(this)) {
    Services::ConfigureFeaturizationModeAgent(this, mode);
  }
}
