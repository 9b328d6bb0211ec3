#include "ZAXComQOVGenericLine.h"

void ZAXComQOVGenericLine::BuildGraph2() {
  const auto endAgent =
      MakePointAgent(ZAXSktAssistantLine::kEnd, "_EndPt", "EndPt", Agent::ReportsMoves | Agent::Repeats);
  auto* end = IsStartGiven() ? GetInitialState("EndPoint", {endAgent}) : AddDialogState("EndPoint", {endAgent});
  const auto setPoint = Action(&Self::SetGripPoint2);

  if (!IsStartGiven()) {
    const auto startAgent = MakePointAgent(ZAXSktAssistantLine::kStart, "_StartPt", "StartPt");
    auto* start = GetInitialState("StartPoint", {startAgent});
    AddTransition(start, kEnd, Condition(&Self::ParamsValuated), setPoint);
    AddTransition(start, kEnd, Condition(&Self::UnlimitedLine), setPoint);
    AddTransition(start, end, IsOutputSetCondition(startAgent), setPoint);
  }
  AddRubberBand(end);
  AddTransition(end, kEnd, Condition(&Self::OnValuation), setPoint);
}

void ZAXComQOVGenericLine::Activate2() {
  Super::Activate2();
  if (GetStartPoint()) _assistantLine->SetStartPoint(*GetStartPoint());
  _assistantLine->SetLineType(_lineType, GetRelimitMode());
}

void ZAXComQOVGenericLine::SetSymmetric(bool symmetric) {
  _assistantLine->SetLineType(symmetric ? LineType::Symmetric : LineType::Standard, RelimitMode::Limited);
}

bool ZAXComQOVGenericLine::UnlimitedLine() const { return OnValuation() && _assistantLine->IsThroughOnePoint(); }
