#pragma once

#include "host/command.h"

// Carries the branch points at which a search waits for the user, and marks them while its state is current.
class ZAXAgtForAutoSearch : public ZAXDialogAgent {
  ZAX_CLASS(ZAXAgtForAutoSearch, ZAXDialogAgent)

  explicit ZAXAgtForAutoSearch(ZAXString name) : Super(std::move(name)) {}

  const ZAXListValZAXBaseUnknown_var& GetAmbiguityList() const { return _candidates; }
  void SetAmbiguityList(ZAXListValZAXBaseUnknown_var candidates);
  bool IsAmbiguityPending() const { return _pending; }
  void SetAmbiguityPending(bool pending) { _pending = pending; }

 private:
  void Engage() override;
  void Disengage(ZAXCancelKind kind) override;

  ZAXListValZAXBaseUnknown_var _candidates;
  bool _pending = false;
};
