#pragma once

#include "foundation/ZAXEditor2DValueCheck.h"

// The global value of a profile offset and, once unfolded, the list of its elements with their local values.
class ZAXPanel2DProfileOffset : public ZAXDlgDialog {
 public:
  struct Client {
    std::function<void()> globalModify;
    std::function<void()> localModify;
    std::function<void()> localModifyList;
    std::function<void()> moreLessModify;
  };
  static constexpr int kValueColumn = 1;

  ZAXPanel2DProfileOffset(ZAXCommand* command, const ZAXIVqeParm_var& global, const Client& client);

  ZAXEditor2DValueCheck& GetGlobalFrame() const { return *_globalFrame; }
  ZAXEditor2DValueCheck& GetLocalFrame() const { return *_localFrame; }
  // A row holds a base element, its local value and its offset.
  ZAXDlgMultiList& GetList() const { return *_list; }

  void FocusGlobal() { SetFocusOn(_globalFrame->GetParmEditor()); }
  void FocusLocal() { SetFocusOn(_localFrame->GetParmEditor()); }
  bool IsMoreShown() const { return _moreFrame->IsVisible(); }
  void SetMoreState(bool shown);

 private:
  ZAXEditor2DValueCheck* _globalFrame;
  ZAXDlgPushButton* _moreButton;
  ZAXDlgFrame* _moreFrame;
  ZAXDlgMultiList* _list;
  ZAXEditor2DValueCheck* _localFrame;
};
