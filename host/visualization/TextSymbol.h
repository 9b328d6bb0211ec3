#pragma once

#include "host/command/Command.h"
#include "host/visualization/Reps.h"
#include "host/visualization/Sets.h"

ZAX_HANDLE(ZAXGuiTextSymbol)

// A caption that points at an element and follows it. It is never picked, and leaves the view with its destruction.
class ZAXGuiTextSymbol : public ZAXCommand, public ZAXI3DGeoVisu {
  ZAX_CLASS(ZAXGuiTextSymbol, ZAXCommand)

  ZAXGuiTextSymbol(ZAXCommand* father, ZAXISO& set) : ZAXCommand(father, "TextSymbol"), _set(&set) {}

  void AssociateText(ZAXUnicodeString text) { _text = std::move(text); }
  // Nothing shows for an element that has no 3D representation.
  void SetReferenceSpec(ZAXBaseUnknown_var element) { _element = std::move(element); }
  void SetColor(ZAXColor color) { _color = color; }
  // Shows it as it is now.
  void Refresh();

  ZAXRep_var BuildRep() override;

 private:
  void Dispose() override;

  ZAXISO_var _set;
  ZAXUnicodeString _text;
  ZAXBaseUnknown_var _element;
  ZAXColor _color = ZAXPalette::kDefault;
};

using ZAXListPtrZAXGuiTextSymbol = std::vector<Owned<ZAXGuiTextSymbol>>;
