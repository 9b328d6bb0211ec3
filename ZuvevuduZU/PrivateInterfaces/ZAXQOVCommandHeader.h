#pragma once

#include "host/frame/Headers.h"

// Gives any of the host's header classes the sketcher's texts.
template <class HostHeader>
class SketcherHeader : public HostHeader {
 public:
  ZAXString GetResourceFile(int level) const override {
    return level <= 0 ? "QOVCommandHeader" : HostHeader::GetResourceFile(level - 1);
  }
  const char* GetFW() const override { return "ZuvevuduZU"; }

 protected:
  using HostHeader::HostHeader;
};

// Whether the header can be used while the editor is shared or only looked at.
void SetAvailabilityInEveryMode(ZAXCommandHeader& header, ZAXFrmState state = ZAXFrmState::Available);

// The header of a command of the sketcher.
class QOVCommandHeader : public SketcherHeader<ZAXCommandHeader> {
  ZAX_CLASS(QOVCommandHeader, ZAXCommandHeader)

  QOVCommandHeader(ZAXString id, ZAXString library, ZAXString commandClass, ZAXCommandArgument argument = {},
                   ZAXFrmState state = ZAXFrmState::Available);
};
