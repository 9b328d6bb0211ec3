#pragma once

#include "host/command.h"
#include "host/sketch.h"
#include "host/sketch/Transformation.h"

// Mirrors elements about a line: copies of them without an argument, the elements themselves with one.
class ZAXComQOVSymmetryAdapter : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVSymmetryAdapter, ZAXStateCommand)

  explicit ZAXComQOVSymmetryAdapter(const ZAXCommandArgument& argument);

  void BuildGraph() override;
  void Cancel(ZAXCancelKind kind) override;

 protected:
  bool GetCopyMode() const { return _copyMode; }

  virtual bool IsTransformable(const ZAXBaseUnknown_var& element) const;
  virtual void BeforeTransform() {}
  virtual void AfterTransform() {}

 private:
  bool IsInPartSketch() const { return _sketch && _sketch->IsAKindOf("PRTSketch"); }
  ZAXPathList KeepTransformable(ZAXPathList paths) const;
  void CleanCSOForElementSet();
  bool ElementToDuplicateFilter();
  bool NotSameElemFilter() const;

  ZAXI2DLine_var GetValidSymmetryAxis() const;
  // Brings the picked line into the sketch, if it is no line of it.
  bool FindAxis();
  void CreateSymmetry();
  void Transform();
  void TransformAboutHeldAxis(const ZAXI2DLine_var& axis);
  void TieCopies(const ZAXI2DLine_var& axis) const;

  const bool _copyMode;
  const ZAXITransfo2D_var _model = ZAXSkuCreateTransfo2D();
  ZAXISketch_var _sketch;
  Owned<ZAXPathElementAgent> _elementSetAgent;
  Owned<ZAXPathElementAgent> _axisAgent;
  ZAXI2DLine_var _axis;  // found for the pick that is being taken
};
