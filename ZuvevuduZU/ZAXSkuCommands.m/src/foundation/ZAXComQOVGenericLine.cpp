/*
 * Runs the dialog that creates a line from a start and an end point, or from an end point alone
 * when the start is given. BuildGraph2 lays out one or two states accordingly, and Activate2
 * passes the start and the line type to _assistantLine.
 */
#include "ZAXComQOVGenericLine.h"

void ZAXComQOVGenericLine::BuildGraph2() {
  const auto startAgent = IsStartGiven() ? nullptr : MakePointAgent(ZAXSktAssistantLine::kStart, "_StartPt", "StartPt");
  const auto endAgent =
      MakePointAgent(ZAXSktAssistantLine::kEnd, "_EndPt", "EndPt", Agent::ReportsMoves | Agent::Repeats);
  // Made before the start state, whose transition leads to it. With a given start it is the
  // initial state itself.
  auto* end = startAgent ? AddDialogState("EndPoint", {endAgent}) : GetInitialState("EndPoint", {endAgent});

  if (startAgent) {
    auto* start = GetInitialState("StartPoint", {startAgent});
    AddTransition(start, kEnd, Condition(&Self::ParamsValuated), Action(&Self::EndLineFromParam));
    // A line through one point needs no end point, so the command finishes here instead of going
    // on to the end state.
    AddTransition(start, kEnd, Condition(&Self::UnlimitedLine), Action(&Self::SetGripPoint2));
    AddTransition(start, end, IsOutputSetCondition(startAgent), Action(&Self::SetFirstPoint));
  }
  AddRubberBand(end);
  AddTransition(end, kEnd, Condition(&Self::OnValuation), Action(&Self::EndLine));
}

void ZAXComQOVGenericLine::Activate2() {
  Super::Activate2();
  if (GetStartPoint()) _assistantLine->SetStartPoint(*GetStartPoint());
  const auto [type, limit] = ConvertMode();
  _assistantLine->SetLineType(type, limit);
}

void ZAXComQOVGenericLine::SetSymmetric(bool symmetric) {
  _assistantLine->SetLineType(symmetric ? LineType::Symmetric : LineType::Standard, RelimitMode::Limited);
}

bool ZAXComQOVGenericLine::UnlimitedLine() const { return OnValuation() && _assistantLine->IsThroughOnePoint(); }
