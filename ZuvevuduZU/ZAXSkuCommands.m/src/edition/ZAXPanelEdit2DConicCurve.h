#pragma once

#include "edition/DefinitionEdition.h"

// The inputs of a conic curve. One check trades the end tangents for their intersection, another the passing points for
// the parameter.
class ZAXPanelEdit2DConicCurve : public DefinitionPanel {
 public:
  // The points come first.
  enum Input {
    kStartPoint,
    kEndPoint,
    kPoint1,
    kPoint2,
    kPoint3,
    kTgtInterPoint,
    kStartTangent,
    kEndTangent,
    kTangent1,
    kTangent2,
    kInputCount
  };
  static constexpr std::array kEndTangents{kStartTangent, kEndTangent};
  static constexpr std::array kIntermediates{kPoint1, kPoint2, kPoint3, kTangent1, kTangent2};

  // `onDelete` hears of the Delete entry of a selector's contextual menu.
  ZAXPanelEdit2DConicCurve(ZAXCommand* command, const ZAXI2DConicCurve_var& conic, std::function<void(Input)> onDelete);

  // Each sets its check, and leaves sensitive only the controls that go with it.
  void EnableParameter(bool enabled);
  void EnableTangentIntersection(bool enabled);

  ZAXDlgCheckButton& GetParameterCheck() const { return *_parameterCheck; }
  ZAXDlgCheckButton& GetTangentIntersectionCheck() const { return *_intersectionCheck; }
  ZAXVqeParamFrame& GetParameterEditor() const { return *_parameterEditor; }

 private:
  void BuildLimits();
  void BuildIntermediates(const ZAXIVqeParm_var& parameter);
  void AddInput(Input input, ZAXDlgFrame& frame, const ZAXDlgGridConstraints& cell, const ZAXString& name);

  const std::function<void(Input)> _onDelete;
  ZAXDlgCheckButton* _intersectionCheck;
  ZAXDlgCheckButton* _parameterCheck;
  ZAXVqeParamFrame* _parameterEditor;
};
