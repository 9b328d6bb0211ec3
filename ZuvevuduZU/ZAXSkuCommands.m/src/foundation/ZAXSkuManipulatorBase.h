#pragma once

#include "foundation/ManipFigure.h"
#include "foundation/ZAXSkuManipNotifications.h"
#include "foundation/ZAXSkuManipVisuData.h"

ZAX_HANDLE(ZAXISketch)

// A figure in the active sketch's viewer that tells its owner when the user points at it, clicks or drags it. The owner
// makes one with MakeManipulator, gives it its data in sketch coordinates, listens for the ZAXSku...Notification that
// it needs, and reads the new values back. A dragged handle stays where it was left: to place the figure anew, make a
// new manipulator.
class ZAXSkuManipulatorBase : public ZAXCommand {
  ZAX_CLASS(ZAXSkuManipulatorBase, ZAXCommand)

  ~ZAXSkuManipulatorBase() override;

  // Builds the handles. Nothing is drawn until Show, with which the setters end.
  void Create();
  void Show();
  // Tells the interactive set that the handles have changed.
  void Refresh() const;

  // None without an active sketch, and then nothing is drawn.
  const std::optional<ZAXMathPlane>& GetSketchPlane() const { return _plane; }
  bool Is3D() const { return _is3D; }
  void SetText(ZAXUnicodeString text) { _text = std::move(text); }

  // Cuts a value to whole hundredths, towards zero.
  static double RoundValue(double value);
  // The number as labels show it, to six significant digits.
  static std::string FormatNumber(double value);

 protected:
  using Style = ZAXManipulationStyle;

  static constexpr ZAXGraphicAttributeSet kHighlighted{.color = ZAXPalette::kHighlight,
                                                       .priority = ZAXGraphicAttributeSet::kTopPriority};
  static constexpr ZAXGraphicAttributeSet kAtRest{.color = ZAXPalette::kAtRest, .priority = kHighlighted.priority};
  static constexpr ZAXGraphicAttributeSet kHighlightedLine{
      .color = kHighlighted.color, .lineType = ZAXLineType::DotDashed, .priority = kHighlighted.priority};

  // One handle for each style, numbered from 1. The owner may be null.
  ZAXSkuManipulatorBase(ZAXCommand* owner, std::vector<Style> styles, bool manipulable = true);

  // Each relays the event of a handle to the owner.
  virtual void OnPreactivate(int handle);
  virtual void OnEndPreactivate(int handle);
  virtual void OnActivate(int handle);
  virtual void OnEndActivate(int handle);
  virtual void OnBeginManipulate(int handle);
  virtual void OnManipulate(int handle, const ManipStep& step);
  // Solves the sketch first.
  virtual void OnEndManipulate(int handle);

  // Draws into the empty Figure of each handle.
  virtual void BuildRep() = 0;
  virtual void AfterCreate() {}
  // Takes the figure away for good. It may run twice.
  virtual void Clean();

  ManipFigure Figure(int handle, const ZAXGraphicAttributeSet& attributes) const;
  static const ZAXGraphicAttributeSet& Look(bool highlighted) { return highlighted ? kHighlighted : kAtRest; }
  static const ZAXGraphicAttributeSet& LineLook(bool highlighted) { return highlighted ? kHighlightedLine : kAtRest; }

  void SetTranslationDirection(int handle, ZAXMathVector2D direction) const;
  void SetRotationLine(int handle, const ZAXMathLine& line) const;

  ZAXCommand* GetOwner() const { return _owner.Get(); }
  const ZAXUnicodeString& GetText() const { return _text; }

 private:
  void Dispose() final { Clean(); }
  void Hear(int handle, const ZAXNotification_var& notification);
  template <class Notification>
  void Relay(int handle) const;

  ZAXCommandRef _owner;
  std::vector<Style> _styles;
  bool _manipulable;
  ZAXISketch_var _sketch;
  std::optional<ZAXMathPlane> _plane;
  bool _is3D = false;
  ZAXUnicodeString _text;
  Handle<ZAXSkuManipVisuData> _visuData;  // from Create to Clean, where there is an editor
};

// Constructs a manipulator and creates its handles.
template <std::derived_from<ZAXSkuManipulatorBase> T, class... Arguments>
Owned<T> MakeManipulator(Arguments&&... arguments) {
  auto manipulator = MakeOwned<T>(std::forward<Arguments>(arguments)...);
  manipulator->Create();
  return manipulator;
}
