#include "host/frame/SelectionUndo.h"

#include "host/frame/Editor.h"
#include "standalone/system/Journal.h"

namespace {

// The journal keeps it for as long as it keeps its step.
class SelectionChange : public JournalOwner {
 public:
  explicit SelectionChange(const ZAXPathList& former) : _selection(former) {}

  void Record() { _selection.Edit(*this) = CurrentSelection().GetElements(); }

  void AfterRestore() override {
    CurrentSelection().Empty();
    CurrentSelection().AddSO(*_selection);
  }

 private:
  Journaled<ZAXPathList> _selection;
};

}  // namespace

void QOV_AddUndoTransaction(const ZAXPathList& former) { Make<SelectionChange>(former)->Record(); }
