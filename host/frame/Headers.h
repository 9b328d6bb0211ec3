#pragma once

// Command headers: what toolbars and menus name by identifier, and what starts a command or flips an option.

#include <array>
#include <vector>

#include "host/command/Command.h"

class ZAXCSO;

// Whether a header can be used with an editor that is shared, or only looked at.
enum class ZAXFrmMode { Shared = 8, ReadOnly = 16 };
enum class ZAXFrmState { Unavailable = 0, Available = 1 };

class ZAXCommandHeader : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXCommandHeader, ZAXBaseUnknown)

  // Makes a header and enters it in the host's list, in place of an earlier one of the same identifier.
  template <class Header, class... Arguments>
  static Header& Create(Arguments&&... arguments) {
    const Handle<Header> header = Make<Header>(std::forward<Arguments>(arguments)...);
    AddToList(header);
    return *header;
  }
  // Null when there is none.
  static ZAXCommandHeader* GetHeaderFromList(const ZAXString& id);
  // In the order of their creation.
  static std::vector<ZAXCommandHeader*> GetHeaderList();
  static void EmptyHeaderList();
  // False when the header is missing or unavailable. The command starts once the event in hand is over.
  static bool StartCommand(const ZAXString& id);

  ZAXCommandHeader(ZAXString id, ZAXString library, ZAXString commandClass, ZAXCommandArgument argument = {});

  const ZAXString& GetId() const { return _id; }
  const ZAXString& GetLibrary() const { return _library; }
  const ZAXString& GetCommandClass() const { return _commandClass; }
  const ZAXCommandArgument& GetArgument() const { return _argument; }
  void SetArgument(ZAXCommandArgument argument) { _argument = std::move(argument); }

  // The catalogues that hold "<Id>.Title" and "<Id>.Help", from level 0 on; empty past the last one.
  virtual ZAXString GetResourceFile(int level) const;
  virtual const char* GetFW() const;
  ZAXString GetTitle() const;
  ZAXString GetHelp() const;

  // A header whose command class no loaded library has is never available.
  bool IsAvailable() const;
  virtual void BecomeAvailable() { _available = true; }
  virtual void BecomeUnavailable() { _available = false; }
  ZAXFrmState GetAvailability(ZAXFrmMode mode) const;
  void SetAvailability(ZAXFrmMode mode, ZAXFrmState state);

  // Only a check header ever is.
  virtual bool IsChecked() const { return false; }

  // A hidden header is left out of toolbars and of the menu bar; it can still be started.
  bool IsVisible() const { return _visible; }
  void SetVisibility(bool visible) { _visible = visible; }
  bool IsRepeatable() const { return _repeatable; }
  void SetRepeatability(bool repeatable) { _repeatable = repeatable; }

  // Called for each starter of the header when the workshop is entered and left, with or without a screen.
  virtual void CreateToolbarRep() {}
  virtual void DestroyToolbarRep() {}

  // What the header's button does.
  virtual void Press();

 protected:
  // For headers that start no command.
  explicit ZAXCommandHeader(ZAXString id) : _id(std::move(id)) {}

 private:
  static void AddToList(Handle<ZAXCommandHeader> header);
  ZAXString GetText(const ZAXString& suffix) const;

  ZAXString _id;
  ZAXString _library;
  ZAXString _commandClass;
  ZAXCommandArgument _argument;
  ZAXFrmState _whenShared = ZAXFrmState::Unavailable;
  ZAXFrmState _whenReadOnly = ZAXFrmState::Unavailable;
  bool _available = true;
  bool _visible = true;
  bool _repeatable = true;
};

// A header whose availability depends on the selection.
class ZAXCommandHeaderWithCSO : public ZAXCommandHeader {
  ZAX_CLASS(ZAXCommandHeaderWithCSO, ZAXCommandHeader)

  using ZAXCommandHeader::ZAXCommandHeader;

  // Called when the workshop is entered, and after each event that changed the selection.
  virtual void OnSelectionChange(const ZAXCSO& selection) = 0;
};

// An option with a check mark. Pressing it leaves the running command alone.
class ZAXCheckHeader : public ZAXCommandHeader {
  ZAX_CLASS(ZAXCheckHeader, ZAXCommandHeader)

  explicit ZAXCheckHeader(ZAXString id) : ZAXCommandHeader(std::move(id)) {}

  bool IsChecked() const override { return _checked; }
  // Sets the mark; with `notify`, then calls SetChecked or SetUnChecked.
  virtual void SetCheck(bool checked, bool notify);
  virtual void SetChecked() {}
  virtual void SetUnChecked() {}

  // Flips the mark first, so that it also follows in a header whose SetCheck does not call this one's.
  void Press() override;

 private:
  bool _checked = false;
};

// A choice among command headers, numbered from 1.
class ZAXFrmRadioHeader : public ZAXCommandHeader {
  ZAX_CLASS(ZAXFrmRadioHeader, ZAXCommandHeader)

  explicit ZAXFrmRadioHeader(ZAXString id) : ZAXCommandHeader(std::move(id)) {}

  void AddItem(ZAXString headerId) { _items.push_back(std::move(headerId)); }
  const std::vector<ZAXString>& GetItems() const { return _items; }
  int GetSelect() const { return _selected; }
  // With `notify`, also starts the item's command.
  void SetSelect(int item, bool notify);

  // Goes on to the next item.
  void Press() override;

 private:
  std::vector<ZAXString> _items;
  int _selected = 1;
};

// The options of the part that a ZAXMmuCheckHeader can stand for.
enum class ZAXMmuOption {
  DatumMode = 0,
  OnlyCurrentBody = 6,
  WorkingSupportFilter = 11,
  IntersectionEdges = 12,
  C1IntersectionEdges = 14,
};

class ZAXMmuCheckHeader : public ZAXCheckHeader {
  ZAX_CLASS(ZAXMmuCheckHeader, ZAXCheckHeader)

  // Unavailable for an option that the part does not have.
  ZAXMmuCheckHeader(ZAXString id, ZAXMmuOption option);

  // Writes the preferences of the part.
  void SetCheck(bool checked, bool notify) override;

 private:
  ZAXMmuOption _option;
};

// Marks the place of the tools palette in a toolbar.
class ZAXCommandHeaderWithSDOForAgent : public ZAXCommandHeader {
  ZAX_CLASS(ZAXCommandHeaderWithSDOForAgent, ZAXCommandHeader)

  explicit ZAXCommandHeaderWithSDOForAgent(ZAXString id) : ZAXCommandHeader(std::move(id)) {}

  void Press() override {}
};

// Whether a pick means a feature or the geometry that it makes.
enum class ZAXSelectionMode { Feature = 0, Geometry = 1 };

// While checked, the type filters of its group go by their list for this mode. One of a group is checked at most.
class ZAXAfrSelectionModeHeader : public ZAXCheckHeader {
  ZAX_CLASS(ZAXAfrSelectionModeHeader, ZAXCheckHeader)

  ZAXAfrSelectionModeHeader(ZAXString id, ZAXString group, ZAXSelectionMode mode)
      : ZAXCheckHeader(std::move(id)), _group(std::move(group)), _mode(mode) {}

  ZAXSelectionMode GetMode() const { return _mode; }
  // Whether the pointer shows that the mode is on.
  bool HasModeCursor() const { return _modeCursor; }
  void SetModeCursor(bool shown) { _modeCursor = shown; }

  void SetChecked() override;

 private:
  ZAXString _group;
  ZAXSelectionMode _mode;
  bool _modeCursor = false;
};

// While any of these is checked, the viewer picks only objects of the checked ones' types.
class ZAXAfrSelectionTypeHeader : public ZAXCheckHeader {
  ZAX_CLASS(ZAXAfrSelectionTypeHeader, ZAXCheckHeader)

  ZAXAfrSelectionTypeHeader(ZAXString id, ZAXString group) : ZAXCheckHeader(std::move(id)), _group(std::move(group)) {}

  const ZAXString& GetGroup() const { return _group; }
  const std::vector<ZAXString>& GetTypeList(ZAXSelectionMode mode) const { return _types[static_cast<int>(mode)]; }
  void SetTypeList(std::vector<ZAXString> types, ZAXSelectionMode mode) {
    _types[static_cast<int>(mode)] = std::move(types);
  }

 private:
  ZAXString _group;
  std::array<std::vector<ZAXString>, 2> _types;
};
