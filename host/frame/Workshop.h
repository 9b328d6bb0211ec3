#pragma once

// A workshop, and the trees of accesses that make its toolbars and menus.

#include <optional>
#include <vector>

#include "host/system.h"

enum class ZAXCmdPersistence { Permanent = 1, Transient = 2 };

// An entry of a toolbar or menu. It owns the entries after it. Names need not be unique.
ZAX_HANDLE(ZAXCmdAccess)
class ZAXCmdAccess : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXCmdAccess, ZAXBaseUnknown)

  explicit ZAXCmdAccess(ZAXString name, ZAXCmdPersistence persistence = ZAXCmdPersistence::Permanent)
      : _name(std::move(name)), _persistence(persistence) {}

  const ZAXString& GetName() const { return _name; }
  ZAXCmdPersistence GetPersistence() const { return _persistence; }
  const ZAXCmdAccess_var& GetNext() const { return _next; }
  void SetNext(ZAXCmdAccess_var next) { _next = std::move(next); }

  const ZAXString& GetTitle() const { return _title; }
  void SetTitle(ZAXString title) { _title = std::move(title); }
  const ZAXString& GetCustomerName() const { return _customerName; }
  void SetCustomerName(ZAXString name) { _customerName = std::move(name); }
  // The access beside which this one wants to stand.
  const ZAXString& GetAnchorName() const { return _anchorName; }
  void SetAnchorName(ZAXString name) { _anchorName = std::move(name); }

 private:
  ZAXString _name;
  ZAXCmdPersistence _persistence;
  ZAXCmdAccess_var _next;
  ZAXString _title;
  ZAXString _customerName;
  ZAXString _anchorName;
};

// `first` and the accesses after it.
std::vector<ZAXCmdAccess_var> ZAXListAccesses(const ZAXCmdAccess_var& first);
// Links the accesses in this order and returns the first; null for none.
ZAXCmdAccess_var ZAXChainAccesses(const std::vector<ZAXCmdAccess_var>& accesses);

class ZAXCmdSeparator : public ZAXCmdAccess {
  ZAX_CLASS(ZAXCmdSeparator, ZAXCmdAccess)

  using ZAXCmdAccess::ZAXCmdAccess;
};

// The button or menu item of a header. It is left out when there is no such header.
class ZAXCmdStarter : public ZAXCmdAccess {
  ZAX_CLASS(ZAXCmdStarter, ZAXCmdAccess)

  using ZAXCmdAccess::ZAXCmdAccess;

  // The header's identifier: the starter's own name unless another was set.
  const ZAXString& GetCommand() const { return _command.empty() ? GetName() : _command; }
  void SetCommand(ZAXString headerId) { _command = std::move(headerId); }

 private:
  ZAXString _command;
};

// A toolbar, a drop-down group or a menu.
ZAX_HANDLE(ZAXCmdContainer)
class ZAXCmdContainer : public ZAXCmdAccess {
  ZAX_CLASS(ZAXCmdContainer, ZAXCmdAccess)

  enum class ComponentPosition { Top = 1, Left = 2, Right = 3, Bottom = 4 };
  struct View {
    bool shown;
    ComponentPosition position;
  };

  using ZAXCmdAccess::ZAXCmdAccess;

  void SetChild(ZAXCmdAccess_var first) { _child = std::move(first); }
  std::vector<ZAXCmdAccess_var> GetChildren() const { return ZAXListAccesses(_child); }

  // Where a toolbar starts out.
  const std::optional<View>& GetView() const { return _view; }
  void AddView(bool shown, ComponentPosition position) { _view = View{shown, position}; }

 private:
  ZAXCmdAccess_var _child;
  std::optional<View> _view;
};

// Its children are the toolbars.
ZAX_HANDLE(ZAXCmdWorkshop)
class ZAXCmdWorkshop : public ZAXCmdContainer {
  ZAX_CLASS(ZAXCmdWorkshop, ZAXCmdContainer)

  using ZAXCmdContainer::ZAXCmdContainer;

  const ZAXCmdContainer_var& GetMenu() const { return _menu; }
  void SetMenu(ZAXCmdContainer_var menuBar) { _menu = std::move(menuBar); }

 private:
  ZAXCmdContainer_var _menu;
};

ZAX_HANDLE(ZAXIWorkshop)
class ZAXIWorkshop : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIWorkshop)

  virtual void CreateCommands() = 0;
  virtual ZAXCmdWorkshop_var CreateWorkshop() = 0;
  virtual const char* GetConfigurationInterfaceName() const = 0;
  virtual const char* GetAddinInterfaceName() const = 0;
};

// The base of a workshop's configuration interface.
class ZAXIWorkbench : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIWorkbench)
};

// The base of a workshop's add-in interface.
class ZAXIWorkbenchAddin : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIWorkbenchAddin)

  virtual void CreateCommands() = 0;
  virtual ZAXCmdContainer_var CreateToolbars() = 0;
};

// The base of a workshop's factory interface, which the host asks of the application frame by name.
ZAX_HANDLE(ZAXIGenericFactory)
class ZAXIGenericFactory : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIGenericFactory)

  virtual bool IsWorkshopName(const ZAXString& name) const = 0;
  // A new workshop; null when it does not answer the interface of that name.
  virtual ZAXBaseUnknown_var CreateWorkshopInterface(const ZAXString& interfaceName) = 0;
};

// The base of the frame's extension that implements such an interface.
class ZAXWorkshopFactory : public ZAXExtension, public virtual ZAXIGenericFactory {};
