#pragma once

#include "host/dialog.h"

// A frame that edits volatile parameters. It reports a ZAXSketchUINotifValueChange for each value that the user
// enters, and none for what its owner writes.
class ZAXSkuParameterFrame : public ZAXDlgFrame {
 public:
  using ZAXDlgFrame::ZAXDlgFrame;

  static const ZAXMetaClass& GetValueChangeNotificationName() { return ZAXSketchUINotifValueChange::MetaObject(); }

  // Makes the editors insensitive, and leaves the rest usable.
  void SetLocked(bool locked) {
    for (ZAXVqeParamFrame* editor : _editors) editor->SetSensitivity(!locked);
  }

 protected:
  // `follow` brings the frame's other values in line before the change is reported.
  void Watch(ZAXVqeParamFrame* editor, const std::function<void()>& follow = {}) {
    _editors.push_back(editor);
    if (follow) editor->OnInput(follow);
    editor->OnInput([this] { ReportInput(Make<ZAXSketchUINotifValueChange>()); });
  }

 private:
  std::vector<ZAXVqeParamFrame*> _editors;
};
