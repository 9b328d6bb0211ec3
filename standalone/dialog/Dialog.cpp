/*
 * Keeps the tree that dialogs and their controls form. A parent holds its children, and each child
 * points back to it for resource lookups and for layout. Changes are marked with Touch, and user
 * input travels up through NotifyFather.
 */
#include "host/dialog/Dialog.h"

#include <ranges>

#include "host/dialog/Controls.h"

ZAXDialog::ZAXDialog(ZAXString name, ZAXDlgStyle style) : Super(std::move(name)), _style(style) {}

ZAXDialog::~ZAXDialog() { RemoveChildren(); }

void ZAXDialog::SetSensitivity(bool sensitive) {
  if (std::exchange(_sensitive, sensitive) != sensitive) Touch();
}

void ZAXDialog::SetVisibility(bool visible) {
  if (std::exchange(_visible, visible) != visible) Touch();
}

void ZAXDialog::SetGridConstraints(const ZAXDlgGridConstraints& cell) {
  _cell = cell;
  if (_parent) _parent->Touch();
}

void ZAXDialog::AddResourcePath(ZAXString catalogue, ZAXString prefix) {
  _resourcePaths.push_back({std::move(catalogue), prefix.empty() ? prefix : prefix + "."});
  Touch();
}

ZAXUnicodeString ZAXDialog::GetResourceValueFromKey(const ZAXString& key, const ZAXUnicodeString& fallback) const {
  // The outermost catalogue wins: for Title, a control named Name asks its parent for Name.Title,
  // and that one asks its own parent in turn. Only when they have nothing do the control's own
  // paths count, latest first, then its default and at last the fallback.
  auto text = _parent ? _parent->GetResourceValueFromKey(GetName() + "." + key) : ZAXUnicodeString();
  for (const auto& [catalogue, prefix] : _resourcePaths | std::views::reverse) {
    if (text.IsEmpty()) text = ZAXMsgCatalog::BuildMessage(catalogue, prefix + key);
  }
  if (text.IsEmpty()) text = GetDefaultResource(key);
  return text.IsEmpty() ? fallback : text;
}

void ZAXDialog::SetTitle(const ZAXUnicodeString& title) {
  _title = title;
  Touch();
}

void ZAXDialog::ReportInput(const ZAXNotification_var& notification) {
  // A listener may drop the last other reference to this control before the father is notified.
  const ZAXDialog_var keptAlive = this;
  _input();
  NotifyFather(notification);
}

void ZAXDialog::RemoveChildren() {
  // The list is emptied before any child is disposed of, so nothing that runs meanwhile sees a
  // half-cleared one. A child that is held elsewhere lives on without a parent.
  for (const auto& child : std::exchange(_children, {})) {
    child->_parent = nullptr;
    child->Dispose();
  }
  Touch();
}

void ZAXDialog::Dispose() {
  // The children stay, so that the pointers which a panel keeps to them last as long as the panel.
  _visible = false;
  RemoveSubscriberCallbacks();
  for (const auto& child : _children) child->Dispose();
  Touch();
}

void ZAXDialog::Attach(const ZAXDialog_var& child) {
  child->_parent = this;
  child->SetFather(this);
  _children.push_back(child);
  Touch();
}

ZAXDlgGridConstraints ZAXDialog::AddLabelBefore(ZAXDlgGridConstraints cell, const ZAXString& label) {
  // The label takes one cell and the control moves one to the right: for column 0, the label
  // stands in 0 and the returned cell in 1.
  AddAt<ZAXDlgLabel>({cell.row, cell.column, 1, 1, Grid::Left}, label);
  ++cell.column;
  return cell;
}
