#pragma once

#include "host/command.h"
#include "host/constraint.h"
#include "host/frame.h"
#include "host/sketch.h"

class ZAXSkuElementPanel;

// Edits one element through a panel of its values, which OK writes into the sketch.
class ZAXComGenericEditPanel : public ZAXStateCommand {
  ZAX_CLASS(ZAXComGenericEditPanel, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComGenericEditPanel)

  // Without an element there is no panel, and the command waits to be cancelled.
  ZAXComGenericEditPanel(ZAXString name, ZAXI2DWFGeometry_var element);
  ~ZAXComGenericEditPanel() override;

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Desactivate() override;
  void Cancel(ZAXCancelKind kind) override;

 protected:
  // These are called only when there is an element. The base adds the element-type frame after CreatePanel, then
  // builds the panel with the lock mask, then calls InitPanel.
  virtual Owned<ZAXSkuElementPanel> CreatePanel() = 0;
  // For CreatePanel: makes a panel of this edition and keeps a pointer to it, as what it is, in `kept`.
  template <class Panel, class Kept, class... Arguments>
  Owned<ZAXSkuElementPanel> MakePanel(Kept*& kept, Arguments&&... arguments) {
    auto panel = MakeOwned<Panel>(this, std::forward<Arguments>(arguments)...);
    kept = panel.Get();
    return panel;
  }
  // The bits of the panel's items that the element's sketch, its type and its constraints lock. Asked again when the
  // edition comes back from under another command, which may have added or removed constraints.
  virtual unsigned GetLockMask() const = 0;
  // Wires what the panel needs once it is built.
  virtual void InitPanel() {}
  virtual void ApplyPanelValues() = 0;
  // Back from under another command, which may have reshaped the element. What was typed for the old shape would undo
  // that change at OK, so the panel is then to show the element as it is. Answers whether it had to.
  virtual bool FollowElement() { return false; }
  // For FollowElement: shows the values as they are now where they differ from those shown last; whether they did.
  template <class Values, class Show>
  static bool ShowAnew(Values& shown, const Values& now, Show show) {
    if (now == shown) return false;
    show(shown = now);
    return true;
  }

  // A handle of the edition's manipulator was moved, or grabbed. An override ends by calling these.
  virtual void UpdatePanel() { _updateAgent->InitializeAcquisition(); }
  virtual void BeginManipulateAction() { _beginManipulateAgent->InitializeAcquisition(); }

  // What an edition that is started from its header works on: the object selected last, if it is a T.
  template <class T>
  static Handle<T> GetLastSelected() {
    const auto selected = CurrentSelection().GetLeaves();
    return selected.empty() ? nullptr : selected.back().As<T>();
  }

  ZAXISketch_var GetSketch() const { return ZAXSketchDataToolbox::GetSketchOnGeometry(_element); }
  // The lock mask of an element that cannot be reshaped whatever its constraints; none for any other.
  std::optional<unsigned> GetFixedLockMask(unsigned geometryBits, unsigned typeBit) const;
  // What the constraints leave free of the element or of one of its points; nothing when it is over-defined or null.
  ZAXFreedoms Diagnose(const ZAXI2DWFGeometry_var& geometry) const;
  bool IsLocked(unsigned bits) const { return (_lockMask & bits) == bits; }

  static ZAXElementMove MoveTo(const ZAXI2DPoint_var& point, ZAXMathPoint2D target) {
    return {point, ZAXMathTransformation2D::Translation(target - point->GetPosition())};
  }
  // Gives the element the type that the panel shows. False when that changes nothing.
  bool ApplyElementType();
  void WarningRadiusValueNotVerified();
  // Asks whether to keep a change that fell short of the panel's values, and has it undone otherwise.
  void YesNoResponseWarning();

  // One bit for each item of the panel; a set bit makes the item insensitive.
  unsigned _lockMask = 0;

 private:
  void Initialize();
  void GeneratesOutputLists();
  void EditOutputOn();
  void ShowPanel(bool shown);
  // Locks the panel's items anew by what holds the element now. Answers whether that changed anything.
  bool FollowLocks();

  const ZAXI2DWFGeometry_var _element;
  Owned<ZAXSkuElementPanel> _panel;
  ZAXList<ZAXI2DOutput_var> _outputProfiles;
  ZAXList<ZAXI2DOutput_var> _otherOutputs;
  Owned<ZAXDialogAgent> _okAgent, _cancelAgent, _closeAgent, _updateAgent, _beginManipulateAgent;
};
