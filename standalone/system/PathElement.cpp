#include "host/system.h"

int ZAXPathElement::PositionOf(const ZAXMetaClass& interface) const {
  int position = _objects.Size();
  while (position > 0 && !(_objects.At(position) && _objects.At(position)->QueryInterface(interface))) --position;
  return position;
}

ZAXBaseUnknown_var ZAXPathElement::Search(const ZAXMetaClass& interface) const {
  const int position = PositionOf(interface);
  return position ? _objects.At(position) : nullptr;
}

ZAXPathElement_var ZAXPathElement::GetSubPath(const ZAXMetaClass& interface) const {
  const int position = PositionOf(interface);
  if (!position) return nullptr;
  return Make<ZAXPathElement>(ZAXListValZAXBaseUnknown_var(_objects.begin(), _objects.begin() + position));
}

ZAXBaseUnknown_var ZAXPathElement::NextFatherElement() {
  return _steps < _objects.Size() ? _objects.At(_objects.Size() - _steps++) : nullptr;
}
