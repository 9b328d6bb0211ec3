#include "edition/ZAXPanelEdit2DSpline.h"

ZAXPanelEdit2DSpline::ZAXPanelEdit2DSpline(ZAXCommand* command, const ZAXEditor2DCstTangent::Client& client)
    : ZAXSkuElementPanel(command, "ZAXPanelEdit2DSpline") {
  _list = AddAt<ZAXDlgMultiList>({0, 0, 3}, "SplineEditor");
  _list->SetColumnTextWidths({16, 10, 10});
  AddAt<ZAXDlgRadioButton>({1, 0}, "AddPointAfter", true);
  _addBefore = AddAt<ZAXDlgRadioButton>({1, 1}, "AddPointBefore");
  _replace = AddAt<ZAXDlgRadioButton>({1, 2}, "ReplacePoint");
  _close = AddAt<ZAXDlgCheckButton>({2, 0}, "CloseSpline");

  auto* point = AddAt<ZAXDlgFrame>({3, 0, 3}, "PointsSpecifications");
  _currentName = point->AddLabelled<ZAXDlgEditor>({0, 0}, "CurrentPoint", "CurrPoint", Dlg::ReadOnly);
  _remove = point->AddAt<ZAXDlgPushButton>({0, 2}, "RemovePoint");
  _tangentFrame =
      point->AddAt<ZAXEditor2DCstTangent>({1, 0, 3}, "2DCstTangent", ZAXEditor2DCstTangent::Values(), client);
  point->SetGridColumnsResizable({1});
  SetGridRowsResizable({0});
}

void ZAXPanelEdit2DSpline::Refresh(const ZAXList<ZAXI2DCstPoint_var>& points, int current, bool closed) {
  constexpr int kFewestLines = 5;
  constexpr int kMostLines = 7;
  constexpr int kFewestPoints = 2;
  const auto yes = _list->GetResourceValueFromKey("Yes", "Yes");
  const auto no = _list->GetResourceValueFromKey("No", "No");

  _list->ClearLine();
  for (const auto& point : points) {
    _list->AddRow({point->GetName(), point->GetTangent() ? yes : no, point->GetCurvature() ? yes : no});
  }
  _list->SetVisibleTextHeight(std::clamp(points.Size(), kFewestLines, kMostLines));
  _list->SetSelect(current - 1);
  _currentName->SetText(_list->GetLine(current - 1));
  // Closed through two points, a spline would only run there and back.
  const int fewestPoints = closed ? kFewestPoints + 1 : kFewestPoints;
  _close->SetState(closed);
  _close->SetSensitivity(closed || points.Size() > kFewestPoints);
  _remove->SetSensitivity(points.Size() > fewestPoints);
}

ZAXPanelEdit2DSpline::Operation ZAXPanelEdit2DSpline::GetOperation() const {
  if (_replace->IsChecked()) return Operation::Replace;
  return _addBefore->IsChecked() ? Operation::AddBefore : Operation::AddAfter;
}
