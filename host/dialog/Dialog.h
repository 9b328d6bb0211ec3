#pragma once

#include "host/command/Command.h"
#include "host/dialog/MessageBox.h"

ZAX_HANDLE(ZAXDialog)
class ZAXDlgLabel;

namespace Dlg {
// Whether a setter tells of the new state as the user's input does, changed or not.
enum class Echo { No, Yes };
constexpr Echo Silently = Echo::No;
constexpr Echo Notify = Echo::Yes;
}  // namespace Dlg

// The sides of its cell that a control reaches to.
namespace Grid {
constexpr unsigned Left = 0x2;
constexpr unsigned Right = 0x4;
constexpr unsigned Top = 0x8;
constexpr unsigned Bottom = 0x10;
constexpr unsigned Across = Left | Right;
constexpr unsigned Fill = Across | Top | Bottom;
}  // namespace Grid

struct ZAXDlgGridConstraints {
  int row = 0;
  int column = 0;
  int columnSpan = 1;
  int rowSpan = 1;
  unsigned justification = Grid::Fill;
};

// What frames and panels of the sketcher send to their commands.
ZAX_NOTIFICATION(ZAXSketchUINotifValueChange)
ZAX_NOTIFICATION(ZAXSketchUINotifFrameEltSel)
ZAX_NOTIFICATION(ZAXSketchUINotifFrameEltRef)
ZAX_NOTIFICATION(ZAXSketchUINotifFrameEltSym)
ZAX_NOTIFICATION(ZAXSketchUINotifFrameEltInit)
ZAX_NOTIFICATION(ZAXSketchUINotifFrameEltNear)

// A window, a frame or a control. A parent owns its children, and is the father to whom their notifications climb.
//
//   AddResourcePath("ZuvevuduZU", "ZuvevuduZU.2DCirclePanel");
//   AddLabelled<ZAXVqeParamFrame>({0, 0}, "Radius_Length", "CircleRadius", _radius);
//   AddAt<ZAXDlgPushButton>({1, 0, 2}, "Reverse")->OnInput([this] { Reverse(); });
class ZAXDialog : public ZAXCommand {
  ZAX_CLASS(ZAXDialog, ZAXCommand)

  explicit ZAXDialog(ZAXString name, ZAXDlgStyle style = 0);
  ~ZAXDialog() override;

  // Makes a child from the arguments of its constructor. Children without a cell follow the others.
  template <std::derived_from<ZAXDialog> T, class... Arguments>
  T* Add(Arguments&&... arguments) {
    const auto child = Make<T>(std::forward<Arguments>(arguments)...);
    Attach(child);
    return child.Get();
  }
  template <std::derived_from<ZAXDialog> T, class... Arguments>
  T* AddAt(const ZAXDlgGridConstraints& cell, Arguments&&... arguments) {
    T* child = Add<T>(std::forward<Arguments>(arguments)...);
    child->SetGridConstraints(cell);
    return child;
  }
  // A label in the cell, and the child to the right of it.
  template <std::derived_from<ZAXDialog> T, class... Arguments>
  T* AddLabelled(const ZAXDlgGridConstraints& cell, const ZAXString& label, Arguments&&... arguments) {
    return AddAt<T>(AddLabelBefore(cell, label), std::forward<Arguments>(arguments)...);
  }

  ZAXDialog* GetParent() const { return _parent; }
  const std::vector<ZAXDialog_var>& GetChildren() const { return _children; }
  bool HasStyle(ZAXDlgStyle anyOf) const { return (_style & anyOf) != 0; }

  // A control's own two states. It can be used while it and all its parents have both.
  void SetSensitivity(bool sensitive);
  bool IsSensitive() const { return _sensitive; }
  void SetVisibility(bool visible);
  bool IsVisible() const { return _visible; }

  void SetGridConstraints(const ZAXDlgGridConstraints& cell);
  const std::optional<ZAXDlgGridConstraints>& GetGridConstraints() const { return _cell; }

  // Texts are looked up under the prefix, followed by the names that lead from here down to the control. A parent's
  // paths go before a child's, a later path before an earlier one. A dialog has two more, which need no call: the
  // catalogue that is named like it, and its name in the resources of its command.
  void AddResourcePath(ZAXString catalogue, ZAXString prefix = {});
  ZAXUnicodeString GetResourceValueFromKey(const ZAXString& key, const ZAXUnicodeString& fallback = {}) const;
  // The resource "Title" unless one is set.
  void SetTitle(const ZAXUnicodeString& title);
  ZAXUnicodeString GetTitle() const { return _title ? *_title : GetResourceValueFromKey("Title"); }
  ZAXUnicodeString GetHelp() const { return GetResourceValueFromKey("Help"); }

  // Runs before each notification that this control sends of its input: a press, a new state, value or selection.
  void OnInput(std::function<void()> callback) { AddCallback(_input, std::move(callback)); }

  // Grows with every change of what the control itself shows.
  unsigned GetRevision() const { return _revision; }

 protected:
  void Touch() { ++_revision; }
  // Runs the input callbacks, then sends the notification to the father.
  void ReportInput(const ZAXNotification_var& notification);
  template <class Notification>
  void Changed(Dlg::Echo echo) {
    Touch();
    if (echo == Dlg::Notify) ReportInput(Make<Notification>());
  }
  void RemoveChildren();
  void Dispose() override;
  // Where a text is looked for when no resource path has it.
  virtual ZAXUnicodeString GetDefaultResource(const ZAXString& /*key*/) const { return {}; }

 private:
  void Attach(const ZAXDialog_var& child);
  ZAXDlgGridConstraints AddLabelBefore(ZAXDlgGridConstraints cell, const ZAXString& label);

  const ZAXDlgStyle _style;
  ZAXDialog* _parent = nullptr;
  std::vector<ZAXDialog_var> _children;
  std::optional<ZAXDlgGridConstraints> _cell;
  std::vector<ZAXResourceClass> _resourcePaths;
  std::optional<ZAXUnicodeString> _title;
  ZAXEvent<> _input;
  unsigned _revision = 0;
  bool _sensitive = true;
  bool _visible = true;
};

enum class ZAXDlgOrientation { Vertical, Horizontal };

// Lays its children out on a grid. It shows a border when it has a title.
class ZAXDlgFrame : public ZAXDialog {
  ZAX_CLASS(ZAXDlgFrame, ZAXDialog)
  using ZAXDialog::ZAXDialog;

  // The rows and columns that take what room there is to spare.
  void SetGridRowsResizable(std::vector<int> rows) { _resizableRows = std::move(rows); }
  void SetGridColumnsResizable(std::vector<int> columns) { _resizableColumns = std::move(columns); }
  const std::vector<int>& GetResizableRows() const { return _resizableRows; }
  const std::vector<int>& GetResizableColumns() const { return _resizableColumns; }

  // The way in which the children without a cell follow each other.
  void SetDefaultOrientation(ZAXDlgOrientation orientation) { _orientation = orientation; }
  ZAXDlgOrientation GetDefaultOrientation() const { return _orientation; }

 private:
  std::vector<int> _resizableRows;
  std::vector<int> _resizableColumns;
  ZAXDlgOrientation _orientation = ZAXDlgOrientation::Vertical;
};
