#include <unordered_set>

#include "ZAXComQOVSymmetryAdapter.h"
#include "ZAXSkuCom2DServices.h"
#include "host/command/Prompts.h"
#include "host/frame.h"
#include "host/sketch/UseEdges.h"
#include "operations/HeldByFix.h"

namespace {

bool IsEmpty(const ZAXCommandArgument& argument) { return !argument.Get<int>() && !argument.Get<ZAXBaseUnknown_var>(); }

// The construction line that stands for an edge or a plane of the part: the one line that it projects to or, failing
// that, that it meets the sketch plane in. Null when it gives no single line, as a face that lies flat or an edge that
// stands upright does; what it gave then is taken back.
ZAXI2DLine_var ImportAxis(const ZAXISketch_var& sketch, const ZAXBaseUnknown_var& element) {
  for (const auto import : {&ZAXSkmUseEdges::Project, &ZAXSkmUseEdges::Intersect}) {
    const ZAXUseEdgeResult imported = import(sketch, element);
    const auto line = imported.geometry.size() == 1 ? imported.geometry.front().As<ZAXI2DLine>() : nullptr;
    if (line) {
      line->SetEltType(EltType::Construction);
      return line;
    }
    ZAXSkmRestrictedServices::Delete(imported.feature);
    ZAXSkmRestrictedServices::DeleteAll(imported.geometry);
  }
  return nullptr;
}

}  // namespace

ZAXComQOVSymmetryAdapter::ZAXComQOVSymmetryAdapter(const ZAXCommandArgument& argument)
    : Super("2DSymmetry"), _copyMode(IsEmpty(argument)) {}

void ZAXComQOVSymmetryAdapter::BuildGraph() {
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();

  _elementSetAgent =
      MakeAgent<ZAXPathElementAgent>({.suffix = "_ElementSet", .behavior = Agent::Pick | Agent::MultiPick});
  _elementSetAgent->SetElementType<ZAXIMove2D, ZAXI2DOutParameters>();
  _elementSetAgent->SetFilter(Filter(&Self::ElementToDuplicateFilter));

  const ZAXAgentSetup axisSetup{.suffix = "_SymElement", .behavior = Agent::Pick};
  _axisAgent = IsInPartSketch() ? MakeAgent<ZAXPathElementAgent>(axisSetup)
                                : Owned<ZAXPathElementAgent>(MakeAgent<ZAXIndicatePathElement>(axisSetup));
  _axisAgent->SetElementType<IDMLine2D, ZAXLine, ZAXPlane>();
  _axisAgent->SetFilter(Filter(&Self::NotSameElemFilter));

  auto* elements = GetInitialState("Element", {_elementSetAgent});
  QOV_SetStatePrompt(*this, *elements, _copyMode ? "ElementMirror" : "ElementSymmetry");
  auto* axis = AddDialogState("Symmetry", {_axisAgent});
  AddTransition(elements, axis, IsOutputSetCondition(_elementSetAgent));
  // A pick that gives no line to mirror about leaves the command waiting for another.
  AddTransition(axis, kEnd, AndCondition(IsOutputSetCondition(_axisAgent), Condition(&Self::FindAxis)),
                Action(&Self::CreateSymmetry));
  AddTransition(axis, axis, IsOutputSetCondition(_axisAgent), [this] { _axisAgent->InitializeAcquisition(); });

  CleanCSOForElementSet();
}

void ZAXComQOVSymmetryAdapter::Cancel(ZAXCancelKind kind) {
  ZAXSktEditorToolbox::EmptySO();
  if (kind == ZAXCancelKind::End && _sketch) _sketch->Update();
}

// What a fix holds can be mirrored as a copy, but not moved.
bool ZAXComQOVSymmetryAdapter::IsTransformable(const ZAXBaseUnknown_var& element) const {
  return _model->CanTransform(element, _copyMode) &&
         (_copyMode || !IsHeldByFix(_sketch, element.As<ZAXI2DWFGeometry>()));
}

ZAXPathList ZAXComQOVSymmetryAdapter::KeepTransformable(ZAXPathList paths) const {
  std::erase_if(paths, [this](const ZAXPathElement_var& path) { return !IsTransformable(path->GetLeaf()); });
  return paths;
}

void ZAXComQOVSymmetryAdapter::CleanCSOForElementSet() {
  _elementSetAgent->SetListOfValues(CurrentSelection().GetElements());
  if (ElementToDuplicateFilter()) _elementSetAgent->SetValuation();
}

bool ZAXComQOVSymmetryAdapter::ElementToDuplicateFilter() {
  _elementSetAgent->SetListOfValues(KeepTransformable(_elementSetAgent->GetListOfValues()));
  return !_elementSetAgent->GetListOfValues().empty();
}

bool ZAXComQOVSymmetryAdapter::NotSameElemFilter() const {
  const ZAXBaseUnknown_var candidate = _axisAgent->GetElementValue();
  if (!candidate || LeavesOf(_elementSetAgent->GetListOfValues()).Contains(candidate)) return false;
  const ZAXISketch_var owner = ZAXSketchDataToolbox::GetSketchOnGeometry(candidate);
  return !IsInPartSketch() || !owner || owner == _sketch;
}

ZAXI2DLine_var ZAXComQOVSymmetryAdapter::GetValidSymmetryAxis() const {
  const ZAXBaseUnknown_var picked = _axisAgent->GetElementValue();
  return _sketch->Contains(picked) ? picked.As<ZAXI2DLine>() : ImportAxis(_sketch, picked);
}

bool ZAXComQOVSymmetryAdapter::FindAxis() {
  ZAXApplicationFrame::GetFrame()->SetBusyCursor();
  _axis = _sketch ? GetValidSymmetryAxis() : nullptr;
  return _axis != nullptr;
}

void ZAXComQOVSymmetryAdapter::CreateSymmetry() {
  const ZAXI2DLine_var axis = std::exchange(_axis, nullptr);

  // Copies that are tied to their sources follow the constraints of those, and need none of their own.
  const bool ties = _copyMode && AreRelationsEnabled();
  // Elements that move take along what is fixed together with them.
  auto elements = LeavesOf<ZAXI2DWFGeometry>(_elementSetAgent->GetListOfValues());
  if (!_copyMode) elements.Append(ZAXSkmRestrictedServices::GetAdditionalTransformableGeomsFromFixTogethers(elements));
  _model->SetElements(elements);
  _model->SetOptions({.duplicate = _copyMode, .internalConstraints = !ties});
  _model->SetTransformation(ZAXMathTransformation2D::Symmetry(axis->GetLineData()));
  _copyMode ? Transform() : TransformAboutHeldAxis(axis);
  if (ties) TieCopies(axis);
}

void ZAXComQOVSymmetryAdapter::Transform() {
  BeforeTransform();
  _model->Run();
  AfterTransform();
}

void ZAXComQOVSymmetryAdapter::TransformAboutHeldAxis(const ZAXI2DLine_var& axis) {
  const bool isFixed = ZAXSkuCom2DServices::IsFixed(_sketch.As<ZAXI2DConstraintAnalysis>(), axis);
  const ZAXI2DConstraint_var fix = isFixed ? nullptr : ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, axis);
  Transform();
  ZAXSkmRestrictedServices::Delete(fix);
}

// The symmetry of two circles or ellipses takes in their centres.
void ZAXComQOVSymmetryAdapter::TieCopies(const ZAXI2DLine_var& axis) const {
  const auto pairs = _model->GetSourcesAndImages();
  std::unordered_set<ZAXI2DWFGeometry_var> centres;
  for (const auto& pair : pairs) {
    if (const auto curve = pair.source.As<ZAXI2DCenteredCurve>()) centres.insert(curve->GetCenterPoint());
  }
  for (const auto& [source, image] : pairs) {
    if (!centres.contains(source)) ZAXSketchFactoryToolbox::CreateConstraint(Cst::Symmetry, source, image, axis);
  }
  _sketch->Solve();
}

class ZAXComQOVSymmetry : public ZAXComQOVSymmetryAdapter {
  ZAX_CLASS(ZAXComQOVSymmetry, ZAXComQOVSymmetryAdapter)
  ZAX_RESOURCES(ZAXComQOVSymmetry)

  using Super::Super;
};

ZAX_COMMAND(ZAXComQOVSymmetry)
