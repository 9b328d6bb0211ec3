#pragma once

#include "ZAXSkuCom2DServices.h"

// The base of the commands that cut, extend, close, break or corner curves.
class ZAXComQOVRelimitationBase : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVRelimitationBase, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVRelimitationBase)

  explicit ZAXComQOVRelimitationBase(ZAXString name) : Super(std::move(name)) {}

  // An override calls this first, then starts afresh unless _resumeFlag is set, which it clears.
  void Activate(ZAXActivation activation) override;
  void Desactivate() override { _resumeFlag = true; }
  void Cancel(ZAXCancelKind kind) override;

 protected:
  // Which of a command's curves a question is about.
  enum class Curve { Only, First, Second };

  // Whether what has been done so far must go when the command is cancelled. If so, there is no clean-up.
  virtual bool IsUndoAtCancelNecessary() const = 0;
  virtual void CancelCleanup(ZAXCancelKind kind) = 0;

  // The first thing that BuildGraph does. False without a sketch: there is nothing to build then.
  bool InitSketchOperators();

  // Conditions and an action for the graphs.
  virtual bool IsLastNotificationActivate() const;
  // Whether the recorded curves overlap.
  bool TestPickRecord() const;
  void ShowSuperImposedWarning() const;

  // Both answer whether the curve may be relimited. Ask the first, then the second; a yes to the first converts.
  bool CheckLengthToDist(const ZAXBaseUnknown_var& curve, Curve which = Curve::Only, bool warnInDraftingView = true);
  bool CheckMiddlePoint(const ZAXBaseUnknown_var& curve, Curve which = Curve::Only) const;
  // Both questions in turn; the length is converted only once both have let the relimitation go on, so that a no
  // changes nothing.
  bool MayRelimit(const ZAXBaseUnknown_var& curve, Curve which = Curve::Only, bool warnInDraftingView = false);
  // Replaces the curve's length by the distance between its ends. False, with nothing changed, when that fails.
  static bool ConvertLengthToDist(const ZAXBaseUnknown_var& curve);

  // True when the user agreed, so never for an information box. A case without a text of its own takes its base's.
  bool ShowWarning(const ZAXSkuCom2DServices::Case& texts, ZAXDlgStyle style = Box::Information) const;

  // The sketch is its own factory and its own operators.
  ZAXISketch_var _sketch;
  Owned<ZAXIndicatePathElement> _elementAgent;
  Owned<ZAXCmdSwitchAgent> _switchAgent;
  // Where the two picked curves meet, as the subclass last found.
  std::vector<ZAXCurveIntersection> _pickRecord;
  bool _resumeFlag = false;

 private:
  bool AskAbout(Curve which, const ZAXString& subject) const;
  bool MayConvertLength(Curve which, bool warnInDraftingView) const;
};
