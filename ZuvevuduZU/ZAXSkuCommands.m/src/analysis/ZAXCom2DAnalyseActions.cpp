// The corrective actions of the analysis. They work on the selected rows of the page in front.
#include <ranges>

#include "analysis/Closing.h"
#include "analysis/ZAXCom2DAnalyse.h"
#include "host/settings.h"

using analysis::Category;

// The ends follow their curve, so a line with two end points becomes three construction elements.
// A curve may have no end points, as a circle closed by CloseProfiles has none, hence the test.
void ZAXCom2DAnalyse::SetConstruction() {
  for (const auto& element : GetSelectedElements().OfType<ZAXI2DProperties>()) {
    element->SetEltType(EltType::Construction);
    const auto curve = element.As<ZAXI2DCurve>();
    if (!curve) continue;
    for (const auto& end : {curve->GetStartPoint(), curve->GetEndPoint()}) {
      if (end) end->SetEltType(EltType::Construction);
    }
  }
  Refresh();
}

void ZAXCom2DAnalyse::CloseProfiles() {
  // These pointers lead into _geometryRows, and the domain numbers belong to the present
  // _topology. Refresh replaces both, so it has to wait until the loop is done.
  const auto rows = GetSelectedGeometryRows();
  for (const GeometryRow* row : rows) {
    if (!IsClosable(*row)) continue;
    if (row->category == Category::Domain) {
      analysis::CloseDomain(_sketch, _topology->GetDomain(row->domain));
    } else if (rows.size() == 1) {
      // Without its two end points the arc becomes a full circle. This happens when its row is the
      // only one selected; among several it is passed over. IsClosable has already made sure that
      // the subject is a circle.
      const auto arc = row->subject.As<ZAXI2DCircle>();
      arc->SetStartPoint(nullptr);
      arc->SetEndPoint(nullptr);
    }
  }
  Refresh();
}

void ZAXCom2DAnalyse::DeleteElements() {
  const bool sparesPublished = ZAXSkuFLAGS::QOV17_DELETE_ONLY_OUTPUT_IN_SKETCH_ANALYSIS;
  ZAXListValZAXBaseUnknown_var doomed;
  // On the geometry page the loop below collects instead, as outputs need a choice of their own.
  // On the other pages that loop finds no rows.
  if (_panel->GetPage() != Page::Geometry) doomed = GetSelectedElements();
  for (const GeometryRow* row : GetSelectedGeometryRows()) {
    const bool isOutput = row->category == Category::Output;
    // For an output of three curves, the flag leaves one element to delete, the output itself;
    // without it there are four, the curves first. The list is deleted from its end, so the output
    // goes before its curves.
    if (!isOutput || !sparesPublished) doomed.Append(GetElements(*row));
    if (isOutput) doomed.push_back(row->subject);
  }
  ZAXSkmRestrictedServices::DeleteAll(doomed | std::views::reverse);
  // A conflict is reported until the next solve, even when its cause has gone.
  _sketch->Solve();
  Refresh();
}

void ZAXCom2DAnalyse::ToggleConstraints() {
  _constraintsHidden = !_constraintsHidden;
  WriteConstraintDisplay(!_constraintsHidden);
  _panel->ShowConstraintsHidden(_constraintsHidden);
  // Among the rows, those of the diagnosis page alone depend on this switch, so a full Refresh is
  // not needed.
  FillDiagnosisList(analysis::Contents(_sketch));
}

void ZAXCom2DAnalyse::ToggleConstructionGeometry() {
  _constructionShown = !_constructionShown;
  _panel->ShowConstructionHidden(!_constructionShown);
  // Refresh applies the new state, both to the viewer and to the diagnosis rows.
  Refresh();
}

// That of the clicked arrow, or else those of the selected rows.
void ZAXCom2DAnalyse::InvertOrientation() {
  const auto clicked =
      std::ranges::find_if(_arrows, [](const Arrow& arrow) { return arrow.manipulator->GetActiveHandle() != 0; });
  bool inverted = false;
  for (const GeometryRow* row : clicked != _arrows.end() ? std::vector{clicked->row} : GetSelectedGeometryRows()) {
    // The operator does not stop at the first success, so each row gets its turn: one that fails
    // and one that succeeds still give true.
    inverted |= Invert(*row);
  }
  // Else the button would invert that arrow's domain next time.
  if (clicked != _arrows.end()) clicked->manipulator->ResetActiveHandle();
  if (!inverted) return;
  // Refresh refills the list, so the row numbers are saved first. Setting them with a notification
  // runs ListSelected, which highlights the rows and their new arrows.
  const std::vector<int> selected = _panel->geometryList->GetSelectedRows();
  Refresh();
  _panel->geometryList->SetSelectedRows(selected, Dlg::Notify);
}

bool ZAXCom2DAnalyse::Invert(const GeometryRow& row) {
  if (row.category == Category::Domain) return _topology->InvertDomainOrientation(row.domain);
  const auto profile = row.subject.As<ZAXI2DProfile>();
  if (!profile) return false;
  // The profile of an output is analysed by itself, with domains numbered from 1. A profile of two
  // domains has no single orientation to invert and gives false.
  ZAXSkmTopologicalAnalysis topology(profile);
  return topology.GetNbDomains() == 1 && topology.InvertDomainOrientation(1);
}

void ZAXCom2DAnalyse::AddToFixTogether() {
  for (const GeometryRow* row : GetSelectedGeometryRows()) {
    if (row->set) row->set->AddGeometries({row->subject.As<ZAXI2DWFGeometry>()});
  }
  Refresh();
}

void ZAXCom2DAnalyse::IsolateImported() {
  try {
    // A failure ends the loop: if the second of three sets fails, the first stays isolated and the
    // third is not tried. The Refresh below runs in either case.
    for (const auto& set : GetSelectedElements().OfType<ZAXI2DImportedGeometrySet>()) set->IsolateResults();
    _sketch->Update();
  } catch (const ZAXError&) {
    ZAXSkuCom2DServices::Warn("ZAXComQOVIsolate", "IsolateFailed");
  }
  Refresh();
}

void ZAXCom2DAnalyse::ToggleActivity() {
  for (const auto& activity : GetSelectedElements().OfType<ZAXI2DOperator>().OfType<ZAXIMechanicalProperties>()) {
    // Each feature is switched by itself, so a selection of one active and one inactive feature
    // swaps the two.
    activity->IsInactive() ? activity->Activate() : activity->Inactivate();
  }
  Refresh();
}

bool ZAXCom2DAnalyse::CheckSingleProjection() {
  if (_panel->projectionList->GetSelectedRows().size() == 1) return true;
  ZAXSkuCom2DServices::Warn(this, "MultiSelError");
  _panel->projectionList->ClearSelect();
  return false;
}

// The projection whose row is selected; null without one.
ZAXIReplace_var ZAXCom2DAnalyse::GetReplaced() const {
  const int row = _panel->projectionList->GetSelect();
  return row < 0 ? nullptr : _projectionRows[row].feature.As<ZAXIReplace>();
}

bool ZAXCom2DAnalyse::FilterReplacement() const {
  const auto replaced = GetReplaced();
  // The projection itself judges the candidate, for the same role in which Reroute will replace
  // the input.
  return replaced &&
         Succeeded(replaced->CheckInput(ZAXOperatorRole::ImportedGeometry, _newElementAgent->GetElementValue()));
}

void ZAXCom2DAnalyse::Reroute() {
  const auto replaced = GetReplaced();
  // The value is read before the agent is reset for the next pick.
  const auto support = _newElementAgent->GetElementValue();
  _newElementAgent->InitializeAcquisition();
  if (!replaced->ReplaceInput(ZAXOperatorRole::ImportedGeometry, support)) {
    ZAXSkuCom2DServices::Warn(this, "ReplaceError");
    QOV_EmptySO();
    // This path returns without Refresh, which would empty the highlighted set again.
    return ZAXSktEditorToolbox::PutElemInSO(replaced);
  }
  // Undo returns to the pick, which needs its row.
  AddToUndoStep(
      [this, row = _panel->projectionList->GetSelect()] {
        Refresh();
        _panel->projectionList->SetSelect(row);
      },
      [this] { Refresh(); });
  ZAXSkuCom2DServices::Warn(this, "UpdateNeeded");
  Refresh();
}
