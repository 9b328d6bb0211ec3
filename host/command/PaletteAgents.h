// The agents of the tools palette. What code sets in them values nothing; what the user enters does.
#pragma once

#include "host/command/Agent.h"

class ZAXSktCheckAgent : public ZAXDialogAgent {
  ZAX_CLASS(ZAXSktCheckAgent, ZAXDialogAgent)
  using ZAXDialogAgent::ZAXDialogAgent;

  bool GetState() const { return _checked; }
  void SetState(bool checked) { _checked = checked; }
  void ModifyState(bool checked) { SetState(checked); }
  bool IsSensitive() const { return _sensitive; }
  void SetSensitivity(bool sensitive) { _sensitive = sensitive; }

  // The user clicks it.
  void Check(bool checked);

 private:
  bool _checked = false;
  bool _sensitive = true;
};

// A bar of items of which one is current. Items count from 1, and the first is current at the start.
class ZAXICmdSwitchAgent : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXICmdSwitchAgent)
  virtual int AddItem(ZAXString name) = 0;
  virtual int GetCurrentItem() const = 0;
  // False for an unknown item.
  virtual bool SetCurrentItem(int item) = 0;
  virtual void SetItemSensitivity(int item, bool sensitive) = 0;
};

class ZAXICmdSwitchAgentValuation : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXICmdSwitchAgentValuation)
  // Chooses the item as the user does. False for an unknown or insensitive one.
  virtual bool Choose(int item) = 0;
};

class ZAXCmdSwitchAgent : public ZAXDialogAgent, public ZAXICmdSwitchAgent, public ZAXICmdSwitchAgentValuation {
  ZAX_CLASS(ZAXCmdSwitchAgent, ZAXDialogAgent)
  struct Item {
    ZAXString name;
    bool sensitive = true;
  };

  explicit ZAXCmdSwitchAgent(ZAXString name, const std::vector<ZAXString>& items = {});

  int AddItem(ZAXString name) override;
  int GetCurrentItem() const override { return _current; }
  bool SetCurrentItem(int item) override;
  void SetItemSensitivity(int item, bool sensitive) override;
  bool Choose(int item) override;

  const ZAXList<Item>& GetItems() const { return _items; }
  ZAXUnicodeString GetItemTitle(int item) const;

 private:
  bool Has(int item) const { return item >= 1 && item <= _items.Size(); }

  ZAXList<Item> _items;
  int _current = 1;
};

// A value field.
class ZAX2DDimension : public ZAXDialogAgent {
  ZAX_CLASS(ZAX2DDimension, ZAXDialogAgent)

  ZAX2DDimension(ZAXString name, ZAXQuantity quantity, double value = 0)
      : Super(std::move(name)), _quantity(quantity), _value(value) {}

  double GetValue() const { return _value; }
  void SetValue(double value) { _value = value; }
  void SetSensitivity(bool sensitive) { _sensitive = sensitive; }
  // What the user may enter, bounds included.
  void SetRange(double least, double most = ZAXMathInfinite) { _least = least, _most = most; }

  std::vector<ZAXPaletteField> GetFields() const override;
  bool EnterField(const ZAXString& id, double value) override;

 private:
  ZAXQuantity _quantity;
  double _value;
  double _least = -ZAXMathInfinite;
  double _most = ZAXMathInfinite;
  bool _sensitive = true;
};
