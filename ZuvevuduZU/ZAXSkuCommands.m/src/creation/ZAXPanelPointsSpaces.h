#pragma once

#include "host/dialog.h"

// The number of equidistant points, their spacing and the length that they cover. Two are given and the third follows.
// Whatever the user changes is reported to the command as an Apply; what the command sets is not.
class ZAXPanelPointsSpaces : public ZAXDlgDialog {
 public:
  // Which two are given, as rows of the combo.
  enum class Mode { NbAndLength, NbAndSpacing, SpacingAndLength };

  struct Values {
    int nbPoints;
    double spacing;
    double length;
    bool reversed;
  };

  ZAXPanelPointsSpaces(ZAXCommand* command, ZAXString name);

  // The next panel starts with the number that was read last.
  int GetNbPoints() const;
  double GetSpacing() const { return _spacingParm->GetStoredValue(); }
  double GetLength() const { return _lengthParm->GetStoredValue(); }
  // Whether the points run against the curve.
  bool IsReversed() const { return _reversed; }
  Values GetValues() const { return {GetNbPoints(), GetSpacing(), GetLength(), _reversed}; }

  void SetValues(const Values& values);
  void SetNbPoints(int count);
  // Its sign gives the direction.
  void SetLength(double length);
  void ToggleReverse() { _reversed = !_reversed; }
  // How many more intervals there are than points: 1 on an open curve, 0 on a closed one.
  void SetIntervalOffset(int offset) { _intervalOffset = offset; }
  // None when the geometry gives the length, which leaves the user only the number.
  void SetParameterMode(std::optional<Mode> mode);

 private:
  void Build();
  Mode GetMode() const { return static_cast<Mode>(_modeCombo->GetSelect()); }
  void UpdateParameterAccess();

  void OnNbPointsChanged() { GetMode() == Mode::NbAndSpacing ? ComputeLength() : ComputeSpacing(); }
  void OnSpacingChanged() { GetMode() == Mode::NbAndSpacing ? ComputeLength() : ComputeNbPoints(); }
  void OnLengthChanged() { GetMode() == Mode::NbAndLength ? ComputeSpacing() : ComputeNbPoints(); }
  void ComputeLength();
  void ComputeNbPoints();
  void ComputeSpacing();

  int _intervalOffset = 1;
  bool _reversed = false;
  bool _isLengthImposed = true;
  ZAXIVqeParm_var _nbParm, _spacingParm, _lengthParm;
  ZAXDlgCombo* _modeCombo = nullptr;
};
