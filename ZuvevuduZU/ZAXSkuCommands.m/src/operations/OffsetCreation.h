#pragma once

#include "host/sketch/Offsets.h"

// What the user has asked of the offset command.
struct OffsetOrder {
  ZAXOffsetRequest request;
  bool bothSides = false;
  int copies = 1;
  // The linked curve that was picked, when the input is its operator.
  ZAXBaseUnknown_var source;

  // The one line or circle that is offset, if it is a curve of the sketch and is not to propagate; else null.
  ZAXI2DCurve_var GetPlainBase() const;
};

// Makes the copies of an offset on one side or on both, and ties each to the one before as the user's options allow.
class OffsetCreation {
 public:
  OffsetCreation(ZAXISketch_var sketch, OffsetOrder order, double offset);

  // Makes the copies of one side, the first of them by an operator that has its offset. False when that one fails.
  bool AddSide(const ZAXSkmOffsetOperator& first, bool isSecondSide);
  int GetCopyCount() const { return static_cast<int>(_copies.size()); }
  ZAXList<ZAXI2DCurve_var> GetCurves() const;

  // Linked results need no constraints.
  bool NeedsConstraints() const { return _datum || _order.request.useEdgeKind == ZAXOffsetMode::None; }
  // Answers those that the user sees.
  ZAXListValZAXBaseUnknown_var Constrain();

 private:
  // Its bases are the curves of the copy before it.
  struct Copy {
    std::vector<ZAXOffsetPair> pairs;
    bool isSecondSide;
  };

  std::optional<ZAXOffsetRequest> ChainedOn(const ZAXOffsetRequest& request, const Copy& copy) const;
  void ConstrainPair(const ZAXOffsetPair& pair, bool isSecondSide);
  void ConstrainProfile(const Copy& copy);

  const ZAXISketch_var _sketch;
  const OffsetOrder _order;
  const double _offset;
  const bool _datum;
  std::vector<Copy> _copies;
  ZAXListValZAXBaseUnknown_var _constraints;
  ZAXList<ZAXIVqeParm_var> _mainDimensions;
  ZAXList<ZAXIVqeParm_var> _secondSideDimensions;
};
