// Keeps the rows of the analysis and what the viewer shows in step.
#include <unordered_set>

#include "ZAXSkuBodyServices.h"
#include "analysis/Closing.h"
#include "analysis/ZAXCom2DAnalyse.h"
#include "foundation/FeedbackContext.h"
#include "host/sketch/Analysis.h"

using analysis::Category;

namespace {

// The pointers lead into the given vector, so they are good until the next refill of those rows. A
// number beyond the end throws instead of reading past it.
template <class Row>
std::vector<const Row*> SelectedAmong(const std::vector<Row>& rows, const ZAXDlgMultiList& list) {
  std::vector<const Row*> selected;
  for (const int row : list.GetSelectedRows()) selected.push_back(&rows.at(row));
  return selected;
}

// The opposite way to SelectedAmong, from findings to list numbers, in ascending order. If rows 0
// and 2 of four are wanted, the result is {0, 2}; without a match it is empty.
std::vector<int> NumbersOfRows(const auto& rows, const auto& isWanted) {
  std::vector<int> numbers;
  for (int number = 0; number < std::ssize(rows); ++number) {
    if (isWanted(rows[number])) numbers.push_back(number);
  }
  return numbers;
}

void HighlightAll(const auto& elements) { ZAXSktEditorToolbox::PutElemsInSO(elements, ZAXElementSet::Highlight); }

}  // namespace

std::vector<const analysis::GeometryRow*> ZAXCom2DAnalyse::GetSelectedGeometryRows() const {
  if (_panel->GetPage() != Page::Geometry) return {};
  return SelectedAmong(_geometryRows, *_panel->geometryList);
}

std::vector<const analysis::ProjectionRow*> ZAXCom2DAnalyse::GetSelectedProjectionRows() const {
  if (_panel->GetPage() != Page::Projections) return {};
  return SelectedAmong(_projectionRows, *_panel->projectionList);
}

// The page in front decides which of the three sources contributes; the others add nothing. The
// repair buttons can therefore share this method whatever the page.
ZAXListValZAXBaseUnknown_var ZAXCom2DAnalyse::GetSelectedElements() const {
  ZAXListValZAXBaseUnknown_var elements;
  for (const auto* row : GetSelectedGeometryRows()) elements.Append(GetElements(*row));
  for (const auto* row : GetSelectedProjectionRows()) elements.push_back(row->feature);
  if (_panel->GetPage() == Page::Diagnosis) {
    for (const auto* row : SelectedAmong(_diagnosisRows, *_panel->diagnosisList)) elements.push_back(row->element);
  }
  return elements;
}

// A domain stands for all its geometry and an output for its elements, without the output itself.
// Callers that want the output as well add the row's subject, as DeleteElements and
// ShowGeometrySelection do.
ZAXListValZAXBaseUnknown_var ZAXCom2DAnalyse::GetElements(const GeometryRow& row) const {
  if (row.category == Category::Domain) return _topology->GetDomain(row.domain).GetGeometry();
  if (row.category == Category::Output) return analysis::GetOutputElements(row.subject.As<ZAXI2DOutput>());
  return {row.subject};
}

// They are highlighted with the row, but never deleted with it: sound curves may end there too.
ZAXList<ZAXI2DPoint_var> ZAXCom2DAnalyse::GetLooseEnds(const GeometryRow& row) const {
  if (row.category == Category::DegeneratedCurve) {
    const auto curve = row.subject.As<ZAXI2DCurve>();
    return {curve->GetStartPoint(), curve->GetEndPoint()};
  }
  ZAXList<ZAXI2DPoint_var> points;
  // A domain without free ends is closed as far as this row knows, and gives an empty list.
  if (row.category != Category::Domain || !row.freeEnds) return points;
  for (const ZAXSkmVertex& end : *_topology->GetDomain(row.domain).ends) {
    // An end may yield no point, and such an end is skipped.
    if (const auto first = end.First()) points.push_back(first);
  }
  return points;
}

// Of the degenerated curves only circles qualify, as CloseProfiles closes them by removing their
// end points. CloseProfiles relies on this check for its own conversion to a circle.
bool ZAXCom2DAnalyse::IsClosable(const GeometryRow& row) const {
  if (row.category == Category::Domain) return analysis::IsClosable(_topology->GetDomain(row.domain));
  return row.category == Category::DegeneratedCurve && row.subject.Is<ZAXI2DCircle>();
}

// Serves as the filter of the agent and is called directly by OfferAsPicked. It narrows a mixed
// pick instead of refusing it: of three paths with one outside the sketch, two stay and the pick
// is accepted. It is refused when none is left.
bool ZAXCom2DAnalyse::FilterSketchElements() {
  ZAXPathList paths = _elementAgent->GetListOfValues();
  std::erase_if(paths, [this](const auto& path) { return !_sketch->Contains(path->GetLeaf()); });
  _elementAgent->SetListOfValues(paths);
  return !paths.empty();
}

void ZAXCom2DAnalyse::OfferAsPicked(ZAXPathList paths) {
  // An empty offer leaves alone what was offered before, on which Activate relies when it offers
  // twice.
  if (paths.empty()) return;
  _elementAgent->SetListOfValues(std::move(paths));
  // Valuing the agent has the effect of a pick in the viewer: the transition of the select state
  // leads to ElementPicked.
  if (FilterSketchElements()) _elementAgent->SetValuation();
}

void ZAXCom2DAnalyse::PreselectStatusElements() {
  const ZAXSolvingStatus status = _sketch->GetStatus();
  ZAXPathList paths;
  for (const auto& row : _diagnosisRows) {
    // Rows are taken when they share the flaw that the sketch's overall status reports, so the
    // user starts at the cause of that status.
    if (analysis::SharesFlawOfSketch(row.element, status)) {
      paths.push_back(ZAXSktEditorToolbox::BuildPath(row.element));
    }
  }
  OfferAsPicked(std::move(paths));
}

void ZAXCom2DAnalyse::ElementPicked() {
  // The values are read before the next line clears them for another pick.
  const std::vector<int> rows = FindRows(LeavesOf(_elementAgent->GetListOfValues()));
  _elementAgent->InitializeAcquisition();
  HideSelection();
  // With no matching row the list is set silently and ListSelected does not run, so the buttons
  // have to be turned off here. With a match on the geometry page, ShowGeometrySelection sets them
  // again.
  _panel->Enable({_panel->construction, _panel->remove[0], _panel->close, _panel->invert}, false);
  _panel->GetCurrentList().SetSelectedRows(rows, rows.empty() ? Dlg::Silently : Dlg::Notify);
}

// On the page in front. A result leads to its operator, geometry to its domains and outputs.
std::vector<int> ZAXCom2DAnalyse::FindRows(const ZAXListValZAXBaseUnknown_var& elements) const {
  std::unordered_set<ZAXBaseUnknown_var> wanted(elements.begin(), elements.end());
  if (_panel->GetPage() == Page::Diagnosis) {
    return NumbersOfRows(_diagnosisRows, [&](const auto& row) { return wanted.contains(row.element); });
  }
  if (_panel->GetPage() == Page::Projections) {
    // The operator is added beside the result, so picking either the feature or one of its results
    // finds the same row.
    for (const auto& result : elements.OfType<ZAXI2DOutParameters>()) wanted.insert(result->GetOperator());
    return NumbersOfRows(_projectionRows, [&](const auto& row) { return wanted.contains(row.feature); });
  }
  std::unordered_set<int> domains;
  std::unordered_set<ZAXBaseUnknown_var> outputs;
  for (const auto& geometry : elements.OfType<ZAXI2DWFGeometry>()) {
    // A curve may belong to several domains: if it lies in domains 1 and 3, the rows of both are
    // selected. The sets keep a domain from counting twice when several of its curves are picked.
    for (const int number : _topology->GetDomains(geometry)) domains.insert(number);
    for (const auto& output : ZAXSkmRestrictedServices::SearchOutputs(geometry, ZAXOutputKind::Any))
      outputs.insert(output);
  }
  return NumbersOfRows(_geometryRows,
                       [&](const auto& row) { return domains.contains(row.domain) || outputs.contains(row.subject); });
}

void ZAXCom2DAnalyse::ListSelected() {
  // The marks of the previous selection go first, as the methods below only add to what is shown.
  QOV_EmptySO();
  HideSelection();
  switch (_panel->GetPage()) {
    case Page::Geometry:
      return ShowGeometrySelection();
    case Page::Projections:
      return ShowProjectionSelection();
    case Page::Diagnosis:
      return ShowDiagnosisSelection();
  }
}

void ZAXCom2DAnalyse::ShowGeometrySelection() {
  const auto rows = GetSelectedGeometryRows();
  HighlightAll(GetSelectedElements());
  for (const GeometryRow* row : rows) {
    HighlightAll(GetLooseEnds(*row));
    if (row->category == Category::Output) HighlightAll(std::array{row->subject});
  }
  // The context is tested first because ShowOrientations does more than answer: it highlights
  // arrows and opens a view. Drawings have no arrows, so there the call is left out.
  const bool isOriented = _context == Context::Sketcher && ShowOrientations();

  const auto has = [&](Category category) { return std::ranges::count(rows, category, &GeometryRow::category) > 0; };
  _panel->close->SetSensitivity(std::ranges::any_of(rows, [this](const auto* row) { return IsClosable(*row); }));
  // One output among the rows is enough to disable this button, even if the other rows could
  // become construction geometry.
  _panel->construction->SetSensitivity(!rows.empty() && !has(Category::Output));
  _panel->remove[0]->SetSensitivity(!rows.empty());
  _panel->Enable({_panel->fixTogether}, has(Category::OutsideFixTogether));
  _panel->Enable({_panel->invert}, isOriented);
}

void ZAXCom2DAnalyse::ShowProjectionSelection() {
  for (const auto* row : GetSelectedProjectionRows()) {
    for (const auto& input : row->feature->GetInputs()) {
      ZAXSkuCom2DServices::HighLightElement(input, false);
      ZAXSkuCom2DServices::AddIndicator(this, _indicators, input, analysis::Text("StrReferenceElement"));
    }
    HighlightAll(std::array{row->feature});
    HighlightAll(row->feature->GetInputs());
    HighlightAll(row->constraints);
  }
}

// The viewer does not draw phantom elements by itself.
void ZAXCom2DAnalyse::ShowDiagnosisSelection() {
  const auto elements = GetSelectedElements();
  ZAXSktEditorToolbox::PutElemsInSO(elements);
  auto phantoms = elements.OfType<ZAXI2DProperties>();
  // What remains are the phantoms. They are drawn by _phantoms until HideSelection erases them.
  std::erase_if(phantoms, [](const auto& element) { return !element->IsPhantom(); });
  if (phantoms.empty()) return;
  _phantoms.SetElements(phantoms);
  _phantoms.Display();
}

// Every domain shows which way it runs, whatever the page, by an arrow that inverts it when clicked.
void ZAXCom2DAnalyse::MakeArrows() {
  for (const GeometryRow& row : _geometryRows) {
    // Rows without an orientation get no arrow, and neither do those whose origin and direction
    // the manipulator refuses. Such rows do not enable the invert button, since ShowOrientations
    // counts arrows.
    if (!row.orientation) continue;
    auto arrow = MakeManipulator<ZAXSkuDirManip>(this, /*manipulable=*/true);
    if (arrow->SetOriginAndDirection(row.orientation->origin, row.orientation->direction)) {
      // The arrow keeps a pointer to its row, so _geometryRows must not change while arrows exist.
      _arrows.push_back({std::move(arrow), &row});
    }
  }
}

// Only those that change are drawn again.
void ZAXCom2DAnalyse::HighlightArrows(bool on) {
  for (const Arrow& arrow : _arrows) {
    if (arrow.manipulator->IsHighlighted() != on) arrow.manipulator->SetHighlight(on);
  }
}

// Highlights the arrows of the selected rows and shows the body that they orient. True if any was highlighted.
bool ZAXCom2DAnalyse::ShowOrientations() {
  const auto rows = GetSelectedGeometryRows();
  const std::unordered_set<const GeometryRow*> selected(rows.begin(), rows.end());
  ZAXListValZAXBaseUnknown_var outputs;
  bool isDomainShown = false;
  for (const Arrow& arrow : _arrows) {
    if (!selected.contains(arrow.row)) continue;
    arrow.manipulator->SetHighlight(true);
    if (arrow.row->category == Category::Output) {
      outputs.push_back(arrow.row->subject);
    } else {
      isDomainShown = true;
    }
  }
  // A single output is shown with its own body, even if domains are selected too. Two outputs open
  // no view, as one view holds one body, but their arrows are highlighted. Domains without an
  // output show the whole sketch, whether one or five are selected.
  if (outputs.size() == 1) {
    ShowOrientationView("OutputOrientVisu",
                        ZAXSkuBodyServices::GetBodyRepOrientInfo(outputs.front(), ZAXPalette::kDefault));
  } else if (outputs.empty() && isDomainShown) {
    if (!_sketchOrientations) _sketchOrientations = ZAXSkuBodyServices::GetSketchBodyRepOrientInfo(_sketch);
    ShowOrientationView("SketchBodyOrientVisu", _sketchOrientations);
  }
  return isDomainShown || !outputs.empty();
}

void ZAXCom2DAnalyse::ShowOrientationView(const ZAXString& title, const ZAXRep_var& rep) {
  if (!rep) return;
  _orientationView = ZAXPanel3DViewer::Create(analysis::Text(title), this, rep, _sketch);
  // Closing hides the viewer and does not destroy it, because this runs inside the viewer's own
  // callback. HideOrientations releases it later.
  const auto close = [view = _orientationView.Get()] { view->SetVisibility(false); };
  _orientationView->OnInput(close);
  _orientationView->GetCloseButton()->OnInput(close);
  _orientationView->SetVisibility(true);
}

void ZAXCom2DAnalyse::HideOrientations() {
  HighlightArrows(false);
  _orientationView = nullptr;
}

// Takes back what the selection methods have drawn, apart from the highlighted set, which
// ListSelected and Refresh empty themselves.
void ZAXCom2DAnalyse::HideSelection() {
  HideOrientations();
  ZAXSkuCom2DServices::RemoveAllIndicators(_indicators);
  _phantoms.Erase();
}

void ZAXCom2DAnalyse::TabChanged() {
  ShowPageMarks();
  // The list keeps its selection while another page is in front, so on return to the geometry page
  // it is shown again. On the other pages the geometry rows count as none, and the arrows and view
  // of the geometry page go away.
  GetSelectedGeometryRows().empty() ? HideOrientations() : ListSelected();
}

// The free ends for the geometry page, the scale check for the diagnosis page.
void ZAXCom2DAnalyse::ShowPageMarks() {
  // The old marks go first, so a change of page or a second call does not leave them twice.
  HidePageMarks();
  if (_panel->GetPage() == Page::Geometry) {
    for (const GeometryRow& row : _geometryRows) {
      if (!row.freeEnds) continue;
      for (const ZAXMathPoint2D end : *row.freeEnds) {
        // One point for each free end, so an open domain with two of them gets two marks.
        _endPointIndications.emplace_back(MakeManipulator<ZAXSkuIndicationPoint>(this))->SetPoint(end);
      }
    }
  } else if (_panel->GetPage() == Page::Diagnosis && ZAXSkuFLAGS::QOV_SKETCHANALYSIS_SCALECHECK) {
    const auto checker = _sketch.As<ZAXI2DAnalysis>();
    auto* set = CurrentInteractiveSet();
    // Without an analysis of the sketch or a set to draw in, the page has no scale check.
    if (!checker || !set) return;
    _scaleCheck = Make<ZAXModelForRep>(checker->BuildScaleCheckRep());
    set->AddElement(_scaleCheck);
  }
}

void ZAXCom2DAnalyse::HidePageMarks() {
  _endPointIndications.clear();
  if (auto* set = CurrentInteractiveSet()) set->RemoveElement(std::exchange(_scaleCheck, nullptr));
}
