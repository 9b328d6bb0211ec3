// The commands that publish single elements: as they are, as axes and as planes.

#include <ranges>
#include <unordered_set>

#include "ZAXSkuBodyServices.h"
#include "ZAXSkuCom2DServices.h"
#include "foundation/LoadOptions.h"
#include "use3d/Publishing.h"

// Shared base of the publishing commands; a subclass supplies only the form, its titles and, for
// planes, its own way of creating outputs. The filter turns away unsuitable picks, CheckSelection
// sorts what is left into _toPublish and explains what is dropped, and CreateOutputs publishes
// that list when the command ends.
class ZAXComQOVOutputCommonCmd : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVOutputCommonCmd, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVOutputCommonCmd)

  explicit ZAXComQOVOutputCommonCmd(ZAXPublishedAs form) : Super("ZAXComQOVOutputCommonCmdImpl"), _form(form) {}

  void BuildGraph() override;

 protected:
  virtual void CreateOutputs();

  // Refilled by Sort on each selection and read by CreateOutputs, so it holds only elements that
  // passed every test.
  publishing::Geometries _toPublish;

 private:
  // How many of the selected elements there are, and why some cannot be published.
  struct Tally {
    // Each selected element lands in exactly one of the counters below or in _toPublish, so these
    // three and the size of _toPublish add up to this number.
    int selected = 0;
    int published = 0;
    int degenerated = 0;
    // Counted for planes only: lines that share both end points with a curve that is already
    // published.
    int publishedSimilar = 0;
  };

  bool CheckElementSelection() const;
  bool CheckSelection();
  Tally Sort(const publishing::Geometries& selected);
  ZAXList<ZAXI2DCurve_var> GetSimilarElements(const ZAXI2DLine_var& line) const;
  static ZAXString RefusalOf(const Tally& tally);
  void Warn(const ZAXString& message, const ZAXMsgParameters& parameters = {}) const;

  const ZAXPublishedAs _form;
  Owned<ZAXPathElementAgent> _geometryAgent;
};

void ZAXComQOVOutputCommonCmd::BuildGraph() {
  _geometryAgent =
      MakeAgent<ZAXPathElementAgent>({.suffix = "_GeometryAgent", .behavior = Agent::Pick | Agent::MultiPick});
  publishing::SetElementType(*_geometryAgent, _form);
  _geometryAgent->SetFilter(Filter(&Self::CheckElementSelection));
  AddCSOClient(_geometryAgent);

  // CheckSelection is a condition with effects: it fills _toPublish and shows the messages. When
  // it answers false the transition is not taken, so the command stays in its state and waits for
  // another pick.
  AddTransition(GetInitialState("InitState", {_geometryAgent}), kEnd,
                AndCondition(IsOutputSetCondition(_geometryAgent), Condition(&Self::CheckSelection)),
                Action(&Self::CreateOutputs));
}

// A multiple pick passes only as a whole: one element from outside the sketch, or its origin or an
// axis, refuses them all.
bool ZAXComQOVOutputCommonCmd::CheckElementSelection() const {
  const auto picked = LeavesOf(_geometryAgent->GetListOfValues());
  return !picked.empty() && std::ranges::all_of(picked, publishing::IsOwnGeometry);
}

// False when nothing can be published. A partial success still goes on: with 5 elements selected
// and 2 of them already published, the message gives the number 3 and those 3 are published.
bool ZAXComQOVOutputCommonCmd::CheckSelection() {
  const Tally tally = Sort(LeavesOf<ZAXI2DWFGeometry>(_geometryAgent->GetListOfValues()));
  // The values have to be read by Sort before this reset, which leaves the agent ready for a new
  // pick if the selection is refused.
  _geometryAgent->InitializeAcquisition();
  if (_toPublish.empty()) {
    ZAXSktEditorToolbox::EmptySO();
    Warn(RefusalOf(tally));
  } else if (_toPublish.Size() < tally.selected) {
    Warn("WarningCreation", {ZAXUnicodeString::BuildFromNum(_toPublish.Size())});
  }
  return !_toPublish.empty();
}

ZAXComQOVOutputCommonCmd::Tally ZAXComQOVOutputCommonCmd::Sort(const publishing::Geometries& selected) {
  const auto outputs = ZAXSkuCom2DServices::GetOutputGeomList(GetSketch());
  const std::unordered_set<ZAXI2DWFGeometry_var> published(outputs.begin(), outputs.end());
  const auto isPublished = [&](const ZAXI2DWFGeometry_var& geometry) { return published.contains(geometry); };

  Tally tally{.selected = selected.Size()};
  // Emptied first, since a refused selection can be followed by another one in the same command.
  _toPublish.clear();
  for (const auto& geometry : selected) {
    // The first test that fits decides, so an element that is both published and degenerated
    // counts as published.
    if (isPublished(geometry)) {
      ++tally.published;
    } else if (ZAXSkuCom2DServices::IsDegeneratedGeometry(geometry)) {
      ++tally.degenerated;
    } else if (_form == ZAXPublishedAs::Plane &&
               std::ranges::any_of(GetSimilarElements(geometry.As<ZAXI2DLine>()), isPublished)) {
      ++tally.publishedSimilar;
    } else {
      _toPublish.push_back(geometry);
    }
  }
  return tally;
}

// The other curves on the line's two end points.
ZAXList<ZAXI2DCurve_var> ZAXComQOVOutputCommonCmd::GetSimilarElements(const ZAXI2DLine_var& line) const {
  // Without an end point there is nothing to compare with, so no curve counts as similar.
  const auto end = line->GetEndPoint();
  if (!end) return {};
  auto curves = GetSketch()->GetCurvesAt(line->GetStartPoint(), ZAXIncidence::Ending);
  // The list starts with the curves that end at the line's start point. For a line from A to B, a
  // curve from A to C is dropped, while an arc from B to A stays, because the direction does not
  // matter.
  std::erase_if(curves, [&](const ZAXI2DCurve_var& curve) {
    return curve == line || (curve->GetStartPoint() != end && curve->GetEndPoint() != end);
  });
  return curves;
}

// Expects a tally that left nothing to publish. One published element gives "PublishedElement",
// three give "AllPublishedElement", and two published with one degenerated match no single reason
// and give the mixed message.
ZAXString ZAXComQOVOutputCommonCmd::RefusalOf(const Tally& tally) {
  const ZAXString all = tally.selected == 1 ? "" : "All";
  if (tally.published == tally.selected) return all + "PublishedElement";
  if (tally.degenerated == tally.selected) return all + "DegeneratedElement";
  if (tally.publishedSimilar == tally.selected) return all + "PublishedSimilarElement";
  return "PublishAndDegeneratElement";
}

// The three commands have their own titles, and the same messages.
void ZAXComQOVOutputCommonCmd::Warn(const ZAXString& message, const ZAXMsgParameters& parameters) const {
  ZAXSkuCom2DServices::DisplayMsg(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXComQOVOutput." + message + ".Message",
                                  ZAX_FRAMEWORK "." + GetResourceClass() + ".WarningPanel.Title", Box::Information,
                                  parameters);
}

void ZAXComQOVOutputCommonCmd::CreateOutputs() {
  // Runs from back to front, so the element selected last gets its output first. The plane command
  // keeps the same order.
  for (const auto& geometry : _toPublish | std::views::reverse) ZAXSkmOutputs::CreateOutput(geometry, _form);
}

class ZAXComQOVOutput : public ZAXComQOVOutputCommonCmd {
  ZAX_CLASS(ZAXComQOVOutput, ZAXComQOVOutputCommonCmd)
  ZAX_RESOURCES(ZAXComQOVOutput)

  ZAXComQOVOutput() : Super(ZAXPublishedAs::Element) {}
};

class ZAXComQOVOutputAxis : public ZAXComQOVOutputCommonCmd {
  ZAX_CLASS(ZAXComQOVOutputAxis, ZAXComQOVOutputCommonCmd)
  ZAX_RESOURCES(ZAXComQOVOutputAxis)

  ZAXComQOVOutputAxis() : Super(ZAXPublishedAs::Axis) {}
};

class ZAXComQOVOutputPlane : public ZAXComQOVOutputCommonCmd {
  ZAX_CLASS(ZAXComQOVOutputPlane, ZAXComQOVOutputCommonCmd)
  ZAX_RESOURCES(ZAXComQOVOutputPlane)

  ZAXComQOVOutputPlane() : Super(ZAXPublishedAs::Plane) {}

 private:
  // A line that becomes a plane leaves its contour, so the user is offered to publish a twin in its place.
  void CreateOutputs() override {
    const auto isDrawn = [](const ZAXI2DWFGeometry_var& line) { return line->GetEltType() != EltType::Construction; };
    // The question comes last in the chain, so the user is asked only if the old behaviour is off,
    // at least one line is not construction geometry and the sketch has a body. One answer holds
    // for all the lines.
    const bool duplicates = !GetLoadOptions().oldOutputPlane && std::ranges::any_of(_toPublish, isDrawn) &&
                            ZAXSkuBodyServices::HasSketchBody(GetSketch()) &&
                            ZAXSkuCom2DServices::Ask(this, {"WarningPanel", "DuplicateGeom"});
    for (const auto& line : _toPublish | std::views::reverse) {
      // Even after a yes, construction lines are published themselves. With one drawn and one
      // construction line, only the drawn one gets a twin, and it stays in its contour.
      ZAXSkmOutputs::CreateOutput(duplicates && isDrawn(line) ? line->Duplicate() : line, ZAXPublishedAs::Plane);
    }
  }
};

ZAX_COMMAND(ZAXComQOVOutput)
ZAX_COMMAND(ZAXComQOVOutputAxis)
ZAX_COMMAND(ZAXComQOVOutputPlane)
