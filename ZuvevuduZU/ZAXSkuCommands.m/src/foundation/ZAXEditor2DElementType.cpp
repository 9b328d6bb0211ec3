/*
 * Builds a check button that stands for one of two element types and reports input on it through a
 * single reused notification.
 */
#include "foundation/ZAXEditor2DElementType.h"

namespace {

const char* CheckNameFor(EltType type) {
  if (type == EltType::Construction) return "Construction";
  return type == EltType::Axis ? "Axis" : "Geometry";
}

}  // namespace

ZAXEditor2DElementType::ZAXEditor2DElementType(ZAXString name, EltType current, EltType checked, EltType unchecked)
    : Super(std::move(name)), _checkedType(checked), _uncheckedType(unchecked) {
  AddResourcePath("ZuvevuduZU", "ZuvevuduZU.2DElementType");
  // A current type that is neither of the two shows as unchecked, so GetElementType then returns
  // the unchecked type.
  _check = AddAt<ZAXDlgCheckButton>({0, 0, 1, 1, Grid::Left}, CheckNameFor(checked), current == checked);
  _editOutputButton = AddAt<ZAXDlgPushButton>({0, 1, 1, 1, Grid::Right}, "EditOutputButton");
  SetEditOutputVisible(false);
  SetGridColumnsResizable({0, 1});

  _check->OnInput([this] {
    // The type is written before the report, since receivers read it from this shared object.
    _notification->SetElementType(GetElementType());
    ReportInput(_notification);
  });
}
