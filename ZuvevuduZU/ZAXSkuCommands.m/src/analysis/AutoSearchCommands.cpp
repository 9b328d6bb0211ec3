// Selecting whole contours, or tangent chains, from one pick.

#include <memory_resource>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "ZAXAutoSearchPropagationServices.h"
#include "ZAXSkuCSOServices.h"
#include "analysis/ZAXAgtForAutoSearch.h"
#include "host/frame/Extensions.h"
#include "host/geometry/TopologicalAnalysis.h"
#include "host/settings.h"
#include "host/visualization.h"

namespace {

using Elements = ZAXListValZAXBaseUnknown_var;

// Gives the numbers of the domains that the elements belong to, ascending and without repeats:
// lists {3, 1} and {1, 5} give 1, 3, 5. The result is empty when there are no elements.
ZAXRawCollint DomainsOf(const ZAXSkmTopologicalAnalysis& analysis, const Elements& elements) {
  // Points at one place share the list of the chains that end there: it is read once.
  std::unordered_set<const ZAXRawCollint*> read;
  std::vector<const ZAXRawCollint*> lists;
  std::set<int> numbers;
  for (const auto& element : elements) {
    analysis.GetDomainLists(element, lists);
    for (const ZAXRawCollint* list : lists) {
      // Lists are told apart by address, so two separate lists may still hold the same number; the
      // ordered set absorbs that repeat.
      if (read.insert(list).second) numbers.insert(list->begin(), list->end());
    }
  }
  return {numbers.begin(), numbers.end()};
}

Elements GeometryOf(const ZAXSkmTopologicalAnalysis& analysis, const ZAXRawCollint& domains) {
  Elements elements;
  for (const int number : domains) elements.Append(analysis.GetDomain(number).GetGeometry());
  return elements;
}

// Visits once each point at which other domains may leave these: their ends, or any joint of a closed chain. The
// points at one end are shared by every chain that ends there, and are visited once for all of them.
template <class Visit>
void ForEachExit(const ZAXSkmTopologicalAnalysis& analysis, const ZAXRawCollint& domains, Visit visit) {
  // Without a node of its own from the heap for each point.
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::unordered_set<const ZAXList<ZAXI2DPoint_var>*> ends(&arena);
  // Keyed by the object behind the handle, so different handles to one point count as one. It is
  // needed beside the set of lists because the joints of closed chains come without a list.
  std::pmr::unordered_set<const ZAXBaseUnknown*> points(&arena);
  const auto once = [&](const ZAXI2DPoint_var& point) {
    // A curve may have no point object at its start or end, and then there is nothing to visit.
    if (point && points.insert(point.GetImpl()).second) visit(point);
  };
  for (const int number : domains) {
    const ZAXSkmDomain& domain = analysis.GetDomain(number);
    if (domain.ends) {
      for (const ZAXSkmVertex& end : *domain.ends) {
        if (ends.insert(end.points.get()).second) std::ranges::for_each(*end.points, once);
      }
    } else {
      for (const ZAXSkmEdge& edge : domain.edges) {
        // Takes only the point where the chain enters each curve, which is the curve's end when it
        // is traversed backwards. In a closed chain the place where one curve is left is where the
        // next is entered, so three curves give three points, not six.
        once(edge.reversed ? edge.curve->GetEndPoint() : edge.curve->GetStartPoint());
      }
    }
  }
}

void ConnectIfEnabled(const ZAXSkmTopologicalAnalysis& analysis, const ZAXRawCollint& domains) {
  if (ZAXSketcherSettings::GetSketcherSettings()->GetGeometryConnection()) analysis.ConnectGeometries(domains);
}

void Select(const Elements& elements) {
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemsInSO(elements);
}

// Attributes put the emphasis on; nullopt takes it off again.
void Emphasise(const Elements& elements, std::optional<ZAXVolatileAttributes> attributes) {
  for (const auto& element : elements) DispatchModelEvent(ZAXModifyVolatileGAttr(element, attributes));
}

}  // namespace

// What both searches share: the sketch, and an agent that picks its own points and curves.
class AutoSearchCommand : public ZAXStateCommand, public ZAXIRepeatableCommand {
  ZAX_CLASS(AutoSearchCommand, ZAXStateCommand)

  void SetRepeatMode() override { SetBehavior(Agent::Repeats); }

  // The sketch is null when the command started without an active one.
  void Cancel(ZAXCancelKind /*kind*/) override {
    if (_sketch) _sketch->Solve();
  }

 protected:
  // One function maps paths to elements both for the filter and for reading the picks, so what was
  // accepted is exactly what is searched.
  AutoSearchCommand(ZAXString name, ZAXSkuCSOServices::Filter elementOf)
      : Super(std::move(name)), _elementOf(elementOf) {}

  // Call it only once the selection agent exists, since it is dereferenced here; both graphs do so
  // last.
  void ConfigureAgents() {
    SetBehavior(Agent::OwnsPalette | Agent::GlobalUndo);
    _selectionAgent->SetElementType<ZAXI2DCurve, ZAXI2DPoint>();
    _selectionAgent->SetBehavior(Agent::Pick | Agent::MultiPick);
    _selectionAgent->SetFilter(Filter(&Self::FilterSelection));
    AddCSOClient(_selectionAgent);
  }

  Elements GetPicks() const { return ZAXSkuCSOServices(_selectionAgent->GetListOfValues()).GetElts(_elementOf); }

  const ZAXISketch_var _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  Owned<ZAXPathElementAgent> _selectionAgent;

 private:
  bool IsSearchable(const ZAXBaseUnknown_var& element) const {
    return element.Is<ZAXI2DWFGeometry>() && ZAXSketchDataToolbox::IsInsideSketch(element, _sketch);
  }

  // Drops the unsuitable paths instead of refusing the whole pick: of five paths with two outside
  // the sketch, three stay and the pick is accepted. It fails only when none is left.
  bool FilterSelection() {
    ZAXPathList paths = _selectionAgent->GetListOfValues();
    std::erase_if(paths, [this](const auto& path) { return !IsSearchable(_elementOf(path)); });
    _selectionAgent->SetListOfValues(paths);
    return !paths.empty();
  }

  const ZAXSkuCSOServices::Filter _elementOf;
};

// Selects the domains of the picked elements in one step.
class ZAXCom2DAutoSearch : public AutoSearchCommand {
  ZAX_CLASS(ZAXCom2DAutoSearch, AutoSearchCommand)
  ZAX_RESOURCES(ZAXCom2DAutoSearch)

  ZAXCom2DAutoSearch() : Super("ZAXCom2DAutoSearchImpl", ZAXSkuCSOServices::NoFilter) {}

  void BuildGraph() override {
    if (!_sketch) return RequestDelayedDestruction();
    _selectionAgent = MakeOwned<ZAXPathElementAgent>("ZAXCom2DAutoSearch");
    // The single transition leads straight to the end, so the search runs once per pick or
    // multiple pick.
    AddTransition(GetInitialState("SelElem", {_selectionAgent}), kEnd, IsOutputSetCondition(_selectionAgent),
                  Action(&Self::SearchContours));
    ConfigureAgents();
  }

 private:
  void SearchContours() {
    const ZAXSkmTopologicalAnalysis analysis(_sketch, ZAXAnalysisMode::WithConstruction);
    // The picks open the result, so they are selected even when no domain contains them.
    Elements found = GetPicks();
    const ZAXRawCollint domains = DomainsOf(analysis, found);
    found.Append(GeometryOf(analysis, domains));
    ConnectIfEnabled(analysis, domains);
    Select(found);
  }
};

ZAX_COMMAND(ZAXCom2DAutoSearch)
ZAX_TIE(ZAXIRepeatableCommand, ZAXCom2DAutoSearch)

// Collects domains pick by pick, for as long as the last ones end at a branch that leads somewhere new.
class ZAXCom2DAutoSearch2 : public AutoSearchCommand {
  ZAX_CLASS(ZAXCom2DAutoSearch2, AutoSearchCommand)
  ZAX_RESOURCES(ZAXCom2DAutoSearch2)

  // Any argument but 0 asks for the tangent chain through the last pick.
  explicit ZAXCom2DAutoSearch2(const ZAXCommandArgument& argument)
      : Super("ZAXCom2DAutoSearch2Impl", ZAXSkuCSOServices::OutParamBRepFilter),
        _tangentPropagation(argument.Get<int>() != 0) {}

  // Each pick runs a search step and enters the deciding state, which has no agents of its own.
  // From there the graph returns to picking while candidates are pending and ends otherwise.
  void BuildGraph() override {
    if (!_sketch) return RequestDelayedDestruction();
    // Must come before the agents are made, because the resolution field takes its first value
    // from the analysis. It is kept for all steps, so a changed resolution lasts.
    _analysis.emplace(_sketch, ZAXAnalysisMode::WithConstruction);
    MakeAgents();

    auto* picking =
        GetInitialState("SelElem", {_selectionAgent, _indicationAgent, _checkAgent, _resolutionAgent, _ambiguityAgent});
    auto* deciding = AddDialogState("SelElem");
    // Evaluated afresh at each visit. The two transitions out of the deciding state use it and its
    // negation, so exactly one of them applies.
    const ZAXStateCondition isAmbiguous = [this] { return _ambiguityAgent->IsAmbiguityPending(); };

    AddTransition(picking, picking, IsLastModifiedAgentCondition(_checkAgent));
    AddTransition(picking, picking, IsLastModifiedAgentCondition(_resolutionAgent), Action(&Self::ApplyResolution));
    AddTransition(picking, deciding, IsOutputSetCondition(_selectionAgent), Action(&Self::SearchStep));
    AddTransition(picking, kEnd, IsLastModifiedAgentCondition(_indicationAgent), Action(&Self::EndSearch));
    AddTransition(deciding, picking, isAmbiguous);
    AddTransition(deciding, kEnd, NotCondition(isAmbiguous), Action(&Self::EndSearch));
    ConfigureAgents();
  }

  // Cancelling keeps what was found: the search is concluded as usual before the base class solves
  // the sketch.
  void Cancel(ZAXCancelKind kind) override {
    EndSearch();
    Super::Cancel(kind);
  }

 private:
  // The whole state of a search in one value, so that a copy is enough for undo and redo to bring
  // a step back.
  struct Progress {
    Elements picked;
    Elements collected;
    Elements candidates;  // Of the last step.
  };

  void MakeAgents() {
    _selectionAgent = MakeAgent<ZAXPathElementAgent>({"_SelElement"});
    _indicationAgent = MakeAgent<ZAXIndicationAgent>({"_IndicationAgt"});
    _ambiguityAgent = MakeAgent<ZAXAgtForAutoSearch>({"_Ambiguity", {}, Agent::Preview});
    _checkAgent = MakePaletteAgent<ZAXSktCheckAgent>({"_CheckContour", "CheckContour"});
    _checkAgent->SetState(true);
    _checkAgent->SetSensitivity(false);
    _resolutionAgent = MakePaletteAgent<ZAX2DDimension>({"_Resolution", "Resolution", Agent::Option}, ZAXQuantity::Real,
                                                        _analysis->GetResolution());
  }

  // Affects later picks only; what has been collected stays as it is.
  void ApplyResolution() {
    _analysis->SetResolution(_resolutionAgent->GetValue());
    _resolutionAgent->SetValue(_analysis->GetResolution());  // It may have been refused.
  }

  void SearchStep() {
    const Elements picks = GetPicks();
    const ZAXRawCollint domains = DomainsOf(*_analysis, picks);
    // Works on a copy, since the current progress is still needed as the state that undo returns
    // to.
    Progress next = _progress;
    next.picked.Append(picks);
    next.collected.Append(GeometryOf(*_analysis, domains));
    // The geometry of this step has to be in the collection already, or its own domains could
    // count as new.
    next.candidates = FindCandidates(domains, next.collected);
    ConnectIfEnabled(*_analysis, domains);

    ZAXSktEditorToolbox::EmptySO();
    // Both states are captured by value, and before the next line replaces the current progress
    // and moves the new one away.
    AddToUndoStep([this, former = _progress] { Show(former); }, [this, next] { Show(next); });
    Show(std::move(next));
    // Clears both agents for the next pass through the picking state.
    _selectionAgent->InitializeAcquisition();
    _indicationAgent->InitializeAcquisition();
  }

  // A domain is known as processed by its elements, since another resolution numbers the domains anew. Each domain, and
  // each list of the domains that touch a point, is judged once: a place where many chains end is shared by all their
  // points.
  Elements FindCandidates(const ZAXRawCollint& domains, const Elements& collected) const {
    const std::unordered_set<ZAXBaseUnknown_var> known(collected.begin(), collected.end());
    const std::unordered_set<int> processed(domains.begin(), domains.end());
    enum Judged : char { kNotYet, kProcessed, kNew };
    // Indexed directly by domain number, with room for a number equal to the count: four domains
    // need the indices 0 to 4.
    std::vector<Judged> judged(_analysis->GetNbDomains() + 1, kNotYet);
    const auto isProcessed = [&](int number) {
      Judged& judgement = judged[number];
      if (judgement == kNotYet) {
        // The number settles the domains of this step cheaply. For others every curve must have
        // been collected: a domain of curves A and B with only A collected is still new.
        const bool isKnown = processed.contains(number) ||
                             std::ranges::all_of(_analysis->GetDomain(number).edges,
                                                 [&](const ZAXSkmEdge& edge) { return known.contains(edge.curve); });
        judgement = isKnown ? kProcessed : kNew;
      }
      return judgement == kProcessed;
    };
    std::unordered_map<const ZAXRawCollint*, bool> leadsOn;
    // One unprocessed domain is enough: with 2 processed and 5 not, the list {2, 5} leads on. An
    // empty list does not.
    const auto leadsSomewhereNew = [&](const ZAXRawCollint* list) {
      const auto judge = [&] { return !std::ranges::all_of(*list, isProcessed); };
      // A list of one domain costs no more to judge again than to look up.
      if (list->size() < 2) return judge();
      // The entry starts as false and is overwritten with the real judgement the first time the
      // list is met.
      const auto [entry, isNew] = leadsOn.try_emplace(list);
      if (isNew) entry->second = judge();
      return entry->second;
    };
    Elements candidates;
    std::vector<const ZAXRawCollint*> lists;
    ForEachExit(*_analysis, domains, [&](const ZAXI2DPoint_var& point) {
      _analysis->GetDomainLists(point, lists);
      if (std::ranges::any_of(lists, leadsSomewhereNew)) candidates.push_back(point);
    });
    return candidates;
  }

  // Serves new steps, undo and redo alike. The old emphasis has to go before the progress is
  // replaced: going back from five elements to two would otherwise leave three of them
  // highlighted.
  void Show(Progress progress) {
    constexpr int kThickness = 3;
    Emphasise(_progress.collected, std::nullopt);
    _progress = std::move(progress);
    Emphasise(_progress.collected, {{ZAXSketcherSettings::GetSketcherSettings()->GetSearchColor(), kThickness}});
    _ambiguityAgent->SetAmbiguityList(_progress.candidates);
    // This flag is what the deciding state tests, so a step without candidates ends the command.
    _ambiguityAgent->SetAmbiguityPending(!_progress.candidates.empty());
  }

  void EndSearch() {
    // Emptying the progress first makes a second call harmless: it finds nothing collected and
    // returns.
    const Progress result = std::exchange(_progress, {});
    // Ending before anything was collected leaves the current selection untouched.
    if (result.collected.empty()) return;
    Emphasise(result.collected, std::nullopt);
    if (_tangentPropagation) {
      // The tangent search starts from the picks gathered over the steps, not from the collected
      // contours.
      QOV_AutoSearchPropagGeom(_sketch, result.picked);
    } else {
      Select(result.collected);
    }
  }

  const bool _tangentPropagation;
  // Optional because it can be built only after the sketch is known to exist.
  std::optional<ZAXSkmTopologicalAnalysis> _analysis;
  // Matches what is emphasised on screen, so change it through Show.
  Progress _progress;
  Owned<ZAXIndicationAgent> _indicationAgent;
  Owned<ZAXAgtForAutoSearch> _ambiguityAgent;
  Owned<ZAXSktCheckAgent> _checkAgent;
  Owned<ZAX2DDimension> _resolutionAgent;
};

ZAX_COMMAND(ZAXCom2DAutoSearch2)
ZAX_TIE(ZAXIRepeatableCommand, ZAXCom2DAutoSearch2)
