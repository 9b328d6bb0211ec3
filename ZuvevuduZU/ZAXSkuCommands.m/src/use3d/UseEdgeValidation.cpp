// What a use-edge command does at OK.

#include <ranges>

#include "ZAXSkuCmdServices.h"
#include "use3d/ZAXComQOVUseEdgeBase.h"

// False keeps the command open.
bool ZAXComQOVUseEdgeBase::CondCreate() {
  // Reset so that OK can be pressed again if the command stays open. The agent may be absent.
  if (_okAgent) _okAgent->InitializeAcquisition();
  if (IsEditMode()) {
    // Nothing is recomputed if the user changed nothing, and an edition ends in either case.
    if (_modified) UpdateOperator();
    return true;
  }

  Outcome outcome;
  bool allTaken = true;
  for (const auto& path : _inputs.references) {
    _isLastElement = path == _inputs.references.back();
    // The operator &= does not short-circuit, so the remaining references are still tried after
    // one is refused.
    allTaken &= CreateFromPath(path, outcome);
  }
  if (allTaken) {
    ZAXSktEditorToolbox::EmptySO();
    // CreateFromPath stores each result backwards, and this reverses the whole list. Results a1,
    // a2 and then b1 are stored as a2, a1, b1 and selected as b1, a1, a2.
    ZAXSktEditorToolbox::PutElemsInSO(outcome.associative | std::views::reverse);
    ZAXSktEditorToolbox::PutElemsInSO(outcome.datum | std::views::reverse);
    if (GetOptionStore()) *GetOptionStore() = _inputs.options;
  }

  // Uses the mode noted during the import, and asks for the current one only if no import took
  // place.
  const bool wantsLinks = _datumMode.value_or(ZAXSkuCmdServices::GetDatumMode()) == ZAXDatumMode::Off;
  const bool asksForDatum = wantsLinks && !outcome.datum.empty();
  const bool wentWell = outcome.processed > 0 && outcome.withoutResult == 0 && outcome.specialText.IsEmpty();
  if ((!wentWell || asksForDatum) && !ShowEndMessage(outcome, asksForDatum)) {
    // The exchange also empties the list, so that the test below no longer counts the deleted
    // geometry.
    ZAXSkmRestrictedServices::DeleteAll(std::exchange(outcome.datum, {}));
  }
  // Ends only if some element gave a result and something is left of it. If the user declines the
  // only geometry made, the command stays open.
  const bool ends =
      outcome.processed > outcome.withoutResult && !(outcome.associative.empty() && outcome.datum.empty());
  if (!ends) UpdatePanel();
  return ends;
}

void ZAXComQOVUseEdgeBase::UpdateOperator() {
  // The type and the options are set before the update, so that it computes with the new values.
  ZAXSkuCmdServices::SetNewEltType(_edited, _panel->GetElementType());
  _edited->SetOptions(_inputs.options);
  use_edges::InstantUpdate(_edited);
}

// Answers whether a creation was attempted.
bool ZAXComQOVUseEdgeBase::CreateFromPath(const ZAXPathElement_var& path, Outcome& outcome) {
  // A refused reference answers false, while one whose import throws still answers true.
  if (!IsReferenceAccepted(path->GetLeaf())) return false;
  try {
    for (const auto& element : use_edges::SplitIntoBodies(path->GetLeaf())) {
      ++outcome.processed;
      const auto [feature, geometry, diagnosis] = CreateFromElement(element);
      auto& made = feature ? outcome.associative : outcome.datum;
      made.insert(made.end(), geometry.rbegin(), geometry.rend());
      // Adds 1 for an element that gave no geometry.
      outcome.withoutResult += geometry.empty();
      if (Failed(diagnosis)) outcome.diagnosis = diagnosis;
    }
  } catch (const ZAXError& error) {
    outcome.associative.clear();
    outcome.datum.clear();
    // This error brings its own text, which ShowEndMessage prefers to the messages from the
    // catalogue.
    if (dynamic_cast<const ZAXMfErrSelfDescendingImport*>(&error)) {
      outcome.specialText = error.what();
    } else {
      ++outcome.withoutResult;
    }
  }
  return true;
}

ZAXUseEdgeResult ZAXComQOVUseEdgeBase::ImportElement(ZAXOperatorType type, const ZAXBaseUnknown_var& element) {
  _datumMode = ZAXSkuCmdServices::GetDatumMode();
  const ZAXUseEdgeRequest request{_inputs.near ? _inputs.near->GetLeaf() : nullptr, _datumMode != ZAXDatumMode::Off,
                                  _inputs.options};
  const auto result = ZAXSkmUseEdges::Create(_sketch, type, element, request);
  if (request.datum && !result.geometry.empty()) {
    // The datum mode is settled once the last reference is reached, so that the earlier ones are
    // imported under the same mode.
    if (_isLastElement) ZAXSkuCmdServices::ManageDatumModeAfterUse();
    use_edges::CopySourceColour(element, result.geometry);
  }
  return result;
}

// Partial failure goes first: 1 of 3 elements without result gives "PartialFail", or
// "PartialFailDatum" when there is also a question to ask. If all failed, the message names an
// update cycle or the plain lack of a result.
ZAXString ZAXComQOVUseEdgeBase::ChooseEndMessage(const Outcome& outcome, bool asksForDatum) const {
  if (outcome.withoutResult > 0 && outcome.withoutResult < outcome.processed) {
    return (asksForDatum ? "PartialFailDatum" : "PartialFail") + _texts.suffix;
  }
  if (asksForDatum) return (outcome.associative.empty() ? "AllDatum" : "PartialDatum") + _texts.suffix;
  return outcome.diagnosis == E_UPDATECYCLE ? "Cycle" : "No" + _texts.suffix;
}

// False when the user does not want the geometry that could not be linked.
bool ZAXComQOVUseEdgeBase::ShowEndMessage(const Outcome& outcome, bool asksForDatum) const {
  const auto textOf = [this](const ZAXString& key) {
    return ZAXMsgCatalog::BuildMessage(ZAX_FRAMEWORK, ZAX_FRAMEWORK "." + _texts.owner + "." + key);
  };
  ZAXUnicodeString text = outcome.specialText;
  if (text.IsEmpty()) text = textOf(ChooseEndMessage(outcome, asksForDatum) + ".Message");
  if (asksForDatum) text += "\n" + GetResourceText("KeepDatumEdges.Message");
  // Only an explicit No counts as a refusal, so closing an information box answers true.
  return ZAXDlgNotify(asksForDatum ? Box::Question : Box::Information)
             .DisplayBlocked(text, textOf("No" + _texts.suffix + "Box.Title")) != ZAXDlgAnswer::No;
}
