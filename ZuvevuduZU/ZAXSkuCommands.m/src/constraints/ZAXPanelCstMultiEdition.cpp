/*
 * Lists the dimensions and edits the parameter of the current row. Selecting rows sets both the
 * current row and the linked ones, to which the command spreads a change. The value editor works
 * on the parameter itself, while the tolerance editors work on temporary literals whose input is
 * written back to it. The restore buttons call straight into the client, and FillList brings the
 * display up to date after a change.
 */
#include "constraints/ZAXPanelCstMultiEdition.h"

namespace {

// Gives three cells, or five with tolerances, in the order of the columns that BuildList sets up;
// the two must agree.
ZAXDlgChoice::Row RowOf(const EditedDimension& dimension) {
  const auto& parameter = dimension.GetParameter();
  const ZAXVqeUnit unit = ZAXExtremeScaleServices::GetCurrentUnit(parameter->GetType());
  ZAXDlgChoice::Row row{dimension.GetFeature()->GetName(), unit.Format(dimension.GetInitialValue()), parameter->Show()};
  if (AreTolerancesEdited()) {
    const auto tolerance = parameter->GetTolerance();
    // A dimension without a tolerance gets empty cells, which tells it apart from one with a
    // tolerance of zero.
    row.push_back(tolerance ? unit.Format(tolerance->maximum) : "");
    row.push_back(tolerance ? unit.Format(tolerance->minimum) : "");
  }
  return row;
}

// What a tolerance editor edits: the panel passes it on to the dimension.
ZAXIVqeParm_var MakeToleranceLiteral(ZAXVqeType type, double value) {
  const auto literal = ZAXExtremeScaleServices::CreateVolatileLiteral(type, "Tolerance", value);
  literal->SetRange({.step = 0.1});
  return literal;
}

}  // namespace

ZAXPanelCstMultiEdition::ZAXPanelCstMultiEdition(ZAXCommand* command, const std::vector<EditedDimension>& dimensions,
                                                 const Client& client)
    : Super(command, "ZAXPanelCstMultiEdition", Dlg::OKCancel | Dlg::Preview), _dimensions(dimensions) {
  BuildList();
  if (AreTolerancesEdited()) {
    _valueEditor = AddLabelled<ZAXVqeParamFrame>({1, 0}, "LabelCur", "", GetEditedParameter());
    AddAt<ZAXDlgPushButton>({1, 2}, "ButtonRestore")->OnInput(client.restoreValues);
    BuildToleranceEditors(client);
  } else {
    _valueEditor = AddAt<ZAXVqeParamFrame>({1, 0, 2}, "", GetEditedParameter());
    AddAt<ZAXDlgPushButton>({2, 0, 2}, "ButtonRestore")->OnInput(client.restoreValues);
  }
  SetGridRowsResizable({0});
  SetGridColumnsResizable({1});
  SetDefaultButton(0);
  FillList();
  // Needs at least one dimension, and the list filled just before.
  SelectConstraint(0);
}

void ZAXPanelCstMultiEdition::BuildList() {
  constexpr int kColumnWidth = 12;
  const std::array defaultTitles{"Constraint", "Initial_Value", "Current_Value", "Max_Tolerance", "Min_Tolerance"};
  std::vector<ZAXDlgMultiList::Column> columns;
  for (int i = 0; i < (AreTolerancesEdited() ? 5 : 3); ++i) {
    // The keys count from 1 and the titles from 0: for i = 0, ColumnTitle1 is looked up, with
    // "Constraint" as its default.
    const ZAXString key = "CstMultiEdition.ColumnTitle" + std::to_string(i + 1);
    columns.push_back({GetResourceValueFromKey(key, defaultTitles[i]), kColumnWidth});
  }
  _list = AddAt<ZAXDlgMultiList>({0, 0, AreTolerancesEdited() ? 3 : 2}, "CstEditList", Dlg::MultiSelect);
  _list->SetColumns(std::move(columns));
  _list->OnInput([this] { OnListSelect(); });
}

void ZAXPanelCstMultiEdition::BuildToleranceEditors(const Client& client) {
  _maximumEditor = AddToleranceEditor(2, "LabelMax", "ParamFrame01", &ZAXVqeTolerance::maximum);
  _minimumEditor = AddToleranceEditor(3, "LabelMin", "ParamFrame02", &ZAXVqeTolerance::minimum);
  AddAt<ZAXDlgPushButton>({2, 2, 1, 2}, "ButtonRestoreTol")->OnInput(client.restoreTolerances);
}

ZAXVqeParamFrame* ZAXPanelCstMultiEdition::AddToleranceEditor(int row, const ZAXString& label, const ZAXString& name,
                                                              double ZAXVqeTolerance::*bound) {
  // This literal only fills the place until UpdateToleranceEditors puts in one with the type and
  // bound of the current parameter.
  auto* editor = AddLabelled<ZAXVqeParamFrame>({row, 0}, label, name, MakeToleranceLiteral(ZAXVqeType::Length, 0));
  // The parameters are looked up at each input and not captured, because a new selection replaces
  // them.
  editor->OnInput([this, editor, bound] {
    // Starting from the present tolerance keeps the other bound: with 0.2 and -0.1, a new maximum
    // of 0.3 gives 0.3 and -0.1.
    auto tolerance = GetEditedParameter()->GetTolerance().value_or(ZAXVqeTolerance());
    tolerance.*bound = editor->GetParameter()->GetStoredValue();
    GetEditedParameter()->SetTolerance(tolerance);
  });
  return editor;
}

void ZAXPanelCstMultiEdition::FillList() {
  // Clearing the lines would lose the selection, so it is copied first and put back by row number.
  const auto selected = _list->GetSelectedRows();
  _list->ClearLine();
  for (const auto& dimension : _dimensions) _list->AddRow(RowOf(dimension));
  _list->SetSelectedRows(selected);
  UpdateToleranceEditors();
}

void ZAXPanelCstMultiEdition::OnListSelect() {
  const auto& rows = _list->GetSelectedRows();
  // Rows 1 and 3 selected together are linked; row 3 alone links nothing, and a change then stays
  // with it.
  _linkedRows = rows.size() > 1 ? rows : std::vector<int>();
  ZAXSktEditorToolbox::EmptySO();
  // With nothing selected, the current row and its editors stay as they were.
  if (rows.empty()) return;
  for (const int row : rows) ZAXSktEditorToolbox::PutElemInSO(_dimensions[row].GetFeature(), ZAXElementSet::Highlight);
  // Of several selected rows, the last one is edited.
  _currentRow = rows.back();
  _valueEditor->SetParameter(GetEditedParameter());
  UpdateToleranceEditors();
  SetFocusOn(_valueEditor);
}

void ZAXPanelCstMultiEdition::UpdateToleranceEditors() {
  // The tolerance editors are only built when tolerances are edited, yet FillList and OnListSelect
  // call this in either case.
  if (!_maximumEditor) return;
  const auto& parameter = GetEditedParameter();
  // A missing tolerance is shown with default bounds but is not set on the parameter; that takes
  // an input.
  const auto tolerance = parameter->GetTolerance().value_or(ZAXVqeTolerance());
  _maximumEditor->SetParameter(MakeToleranceLiteral(parameter->GetType(), tolerance.maximum));
  _minimumEditor->SetParameter(MakeToleranceLiteral(parameter->GetType(), tolerance.minimum));
}
