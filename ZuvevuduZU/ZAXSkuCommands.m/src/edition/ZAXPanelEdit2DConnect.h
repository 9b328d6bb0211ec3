#pragma once

#include "edition/DefinitionEdition.h"

// A frame for each end of a connect curve. Ends count from 0.
class ZAXPanelEdit2DConnect : public DefinitionPanel {
 public:
  static constexpr int kEndCount = 2;
  static constexpr int kInputCount = 4;
  // A tension must be above this.
  static constexpr double kLeastTension = 1e-6;

  static constexpr int PointInput(int end) { return end; }
  static constexpr int CurveInput(int end) { return kEndCount + end; }

  struct EndControls {
    ZAXDlgCombo* continuity = nullptr;
    ZAXVqeParamFrame* tension = nullptr;
    ZAXDlgPushButton* reverse = nullptr;
  };

  ZAXPanelEdit2DConnect(ZAXCommand* command, const ZAXI2DConnectCurve_var& connect);

  // Shows the end's elements, with a warning for one that is missing, and which controls its continuity has a use for.
  void ShowEnd(int end, const ZAXConnectEnd& definition);
  const EndControls& GetControls(int end) const { return _ends.at(end); }

 private:
  void BuildEnd(int end, const ZAXIVqeParm_var& tension);
  void AddInput(int input, ZAXDlgFrame& frame, int row, const ZAXString& name);
  void ShowInput(int input, const ZAXBaseUnknown_var& element);

  std::array<EndControls, kEndCount> _ends;
  std::array<ZAXDlgLabel*, kInputCount> _warnings{};
};
