#pragma once

#include "ZAXComGenericEditPanel.h"
#include "edition/ConicPanels.h"
#include "foundation/ZAXSkuManipulatorBase.h"

// What the editions of the three conics share. Where the host allows it, the conic follows the panel at once and has a
// manipulator; otherwise it waits for OK.
class ConicEdition : public ZAXComGenericEditPanel {
  ZAX_CLASS(ConicEdition, ZAXComGenericEditPanel)

  void Cancel(ZAXCancelKind kind) override;

 protected:
  static constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

  // With all of `geometryLocks` set, the conic is never reshaped.
  ConicEdition(ZAXString name, ZAXI2DWFGeometry_var conic, unsigned geometryLocks)
      : Super(std::move(name), std::move(conic)), _geometryLocks(geometryLocks) {}

  // The end of InitPanel.
  void Connect(ConicPanel& panel);

  template <class Manipulator>
  const Manipulator& GetManipulator() const {
    return *_manipulator.As<Manipulator>();
  }

 private:
  // From the conic as it is.
  virtual void ShowValues() = 0;
  // Whether the panel was last given the conic as it is.
  virtual bool ShowsConic() const = 0;
  virtual Owned<ZAXSkuManipulatorBase> CreateManipulator() = 0;
  // Into the conic, leaving out values that make none.
  virtual void FollowPanel() = 0;
  virtual void FollowManipulator() = 0;
  // For OK.
  virtual void ApplyShape() = 0;

  void ApplyPanelValues() final;
  bool FollowElement() final;
  void UpdatePanel() final;
  void BeginManipulateAction() final;
  void PanelParameterChanged();
  void PlaceManipulator();
  void FollowUndo();

  const unsigned _geometryLocks;
  Owned<ZAXSkuManipulatorBase> _manipulator;
  bool _valueEntered = false;
};
