/*
 * Takes what the user toggles, chooses or enters in a palette. Refused input changes nothing and
 * accepted input ends in Accept, whereas SetCurrentItem changes the choice without it.
 */
#include "host/command.h"

void ZAXSktCheckAgent::Check(bool checked) {
  if (_sensitive && std::exchange(_checked, checked) != checked) Accept();
}

ZAXCmdSwitchAgent::ZAXCmdSwitchAgent(ZAXString name, const std::vector<ZAXString>& items) : Super(std::move(name)) {
  for (const auto& item : items) _items.push_back({item});
}

int ZAXCmdSwitchAgent::AddItem(ZAXString name) {
  _items.push_back({std::move(name)});
  // Items count from 1, so the new size is the position of the item just added.
  return _items.Size();
}

bool ZAXCmdSwitchAgent::SetCurrentItem(int item) {
  if (Has(item)) _current = item;
  return Has(item);
}

void ZAXCmdSwitchAgent::SetItemSensitivity(int item, bool sensitive) {
  if (Has(item)) _items.At(item).sensitive = sensitive;
}

bool ZAXCmdSwitchAgent::Choose(int item) {
  if (!Has(item) || !_items.At(item).sensitive) return false;
  _current = item;
  Accept();
  return true;
}

ZAXUnicodeString ZAXCmdSwitchAgent::GetItemTitle(int item) const {
  return GetResourceText(GetResourceID() + "." + _items.At(item).name + ".Title");
}

std::vector<ZAXPaletteField> ZAX2DDimension::GetFields() const {
  return {{GetResourceID(), GetTitle(), _quantity, _value, _sensitive}};
}

bool ZAX2DDimension::EnterField(const ZAXString& id, double value) {
  if (id != GetResourceID() || !_sensitive || !std::isfinite(value)) return false;
  // Cut before the range check: with a most of 10, an integer field takes 10.7 as 10.
  if (_quantity == ZAXQuantity::Integer) value = std::trunc(value);
  if (value < _least || value > _most) return false;
  _value = value;
  Accept();
  return true;
}
