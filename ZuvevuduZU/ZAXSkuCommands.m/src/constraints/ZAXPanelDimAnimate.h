#pragma once

#include "host/dialog.h"

// The range of a dimension's animation, and the controls that play it. Values are millimetres or degrees.
class ZAXPanelDimAnimate : public ZAXDlgDialog {
  ZAX_CLASS(ZAXPanelDimAnimate, ZAXDlgDialog)

  enum class RepeatMode { OneShot = 1, Reverse = 2, Loop = 3, Repeat = 4 };

  struct Controls {
    ZAXDlgToggle* runReverse = nullptr;
    ZAXDlgToggle* pause = nullptr;
    ZAXDlgToggle* stop = nullptr;
    ZAXDlgToggle* runForward = nullptr;
    ZAXDlgToggle* hideConstraints = nullptr;
  };

  // The range starts as the parameter's value and its double.
  ZAXPanelDimAnimate(ZAXCommand* command, const ZAXIVqeParm_var& parameter);

  double GetFirstValue() const { return _firstValue->GetStoredValue(); }
  double GetLastValue() const { return _lastValue->GetStoredValue(); }
  // The next panel starts with this number too.
  int GetNbSteps() const;
  RepeatMode GetRepeatMode() const;
  const Controls& GetControls() const { return _controls; }

 private:
  void BuildParameters(const ZAXIVqeParm_var& parameter);
  void BuildActions();
  void BuildRepeatOptions();

  Controls _controls;
  std::vector<std::pair<RepeatMode, ZAXDlgToggle*>> _repeatModes;
  ZAXIVqeParm_var _firstValue;
  ZAXIVqeParm_var _lastValue;
  ZAXDlgEditor* _nbSteps = nullptr;
};
