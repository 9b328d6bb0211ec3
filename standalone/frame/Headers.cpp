/*
 * Keeps the list of command headers and implements what they do when pressed. A header is found by
 * its id; a plain one creates its command, a check header flips its state, and a radio header
 * steps to its next item and starts that item's header. Texts and availability are looked up when
 * asked for.
 */
#include "host/frame/Headers.h"

#include <unordered_map>

#include "host/part/Preferences.h"

namespace {

// The map holds positions in inOrder. They stay right because headers are added or replaced but
// never removed singly.
struct HeaderList {
  std::vector<Handle<ZAXCommandHeader>> inOrder;
  std::unordered_map<ZAXString, std::size_t> indexOf;
};

HeaderList& Headers() {
  static auto& headers = *new HeaderList;  // Never destroyed: the classes of most headers belong to a library.
  return headers;
}

}  // namespace

void ZAXCommandHeader::AddToList(Handle<ZAXCommandHeader> header) {
  auto& [inOrder, indexOf] = Headers();
  // A header with a known id takes the place of the old one: after A, B and A again, the new A
  // stands at 0 and the list still has two.
  const auto [entry, isNew] = indexOf.try_emplace(header->GetId(), inOrder.size());
  if (isNew) inOrder.emplace_back();
  inOrder[entry->second] = std::move(header);
}

ZAXCommandHeader* ZAXCommandHeader::GetHeaderFromList(const ZAXString& id) {
  const auto& [inOrder, indexOf] = Headers();
  const auto entry = indexOf.find(id);
  return entry == indexOf.end() ? nullptr : inOrder[entry->second].Get();
}

std::vector<ZAXCommandHeader*> ZAXCommandHeader::GetHeaderList() {
  std::vector<ZAXCommandHeader*> headers;
  for (const auto& header : Headers().inOrder) headers.push_back(header.Get());
  return headers;
}

// The old headers are destroyed only after the list has been emptied, so one that looks itself up
// meanwhile finds nothing.
void ZAXCommandHeader::EmptyHeaderList() { std::exchange(Headers(), {}); }

bool ZAXCommandHeader::StartCommand(const ZAXString& id) {
  auto* header = GetHeaderFromList(id);
  if (!header || !header->IsAvailable()) return false;
  header->Press();
  return true;
}

ZAXCommandHeader::ZAXCommandHeader(ZAXString id, ZAXString library, ZAXString commandClass, ZAXCommandArgument argument)
    : _id(std::move(id)),
      _library(std::move(library)),
      _commandClass(std::move(commandClass)),
      _argument(std::move(argument)) {}

ZAXString ZAXCommandHeader::GetResourceFile(int level) const { return level <= 0 ? "ZAXCommandHeader" : ""; }

const char* ZAXCommandHeader::GetFW() const { return "ApplicationFrame"; }

ZAXString ZAXCommandHeader::GetText(const ZAXString& suffix) const {
  // The first file that has the text wins. The loop ends only at an empty file name, so
  // GetResourceFile must return one at some level.
  for (int level = 0; !GetResourceFile(level).empty(); ++level) {
    const auto text = ZAXMsgCatalog::BuildMessage(GetResourceFile(level), _id + suffix);
    if (!text.IsEmpty()) return text.GetText();
  }
  return {};
}

ZAXString ZAXCommandHeader::GetTitle() const { return GetText(".Title"); }

ZAXString ZAXCommandHeader::GetHelp() const { return GetText(".Help"); }

bool ZAXCommandHeader::IsAvailable() const {
  // A header without a command class needs no creation function; for the others a missing one
  // makes them unavailable.
  return _available && (_commandClass.empty() || ZAXFillDictionary::FindCreationFunction(_commandClass));
}

ZAXFrmState ZAXCommandHeader::GetAvailability(ZAXFrmMode mode) const {
  return mode == ZAXFrmMode::Shared ? _whenShared : _whenReadOnly;
}

void ZAXCommandHeader::SetAvailability(ZAXFrmMode mode, ZAXFrmState state) {
  (mode == ZAXFrmMode::Shared ? _whenShared : _whenReadOnly) = state;
}

void ZAXCommandHeader::Press() { ZAXCreateCommand(_commandClass, _argument); }

void ZAXCheckHeader::SetCheck(bool checked, bool notify) {
  // The state is set before the callbacks, so they already see the new one. Without notify only
  // the state changes.
  _checked = checked;
  if (!notify) return;
  if (checked) {
    SetChecked();
  } else {
    SetUnChecked();
  }
}

void ZAXCheckHeader::Press() {
  _checked = !_checked;
  SetCheck(_checked, true);
}

void ZAXFrmRadioHeader::SetSelect(int item, bool notify) {
  // Items count from 1, and anything outside the list leaves the selection alone.
  if (item < 1 || item > std::ssize(_items)) return;
  _selected = item;
  if (notify) StartCommand(_items[item - 1]);
}

// Goes round: with three items, 2 leads to 3 and 3 back to 1. With no items the range check in
// SetSelect stops it.
void ZAXFrmRadioHeader::Press() { SetSelect(_selected < std::ssize(_items) ? _selected + 1 : 1, true); }

ZAXMmuCheckHeader::ZAXMmuCheckHeader(ZAXString id, ZAXMmuOption option)
    : ZAXCheckHeader(std::move(id)), _option(option) {
  // This part has neither a current body nor a working support.
  if (option == ZAXMmuOption::OnlyCurrentBody || option == ZAXMmuOption::WorkingSupportFilter) BecomeUnavailable();
}

void ZAXMmuCheckHeader::SetCheck(bool checked, bool notify) {
  Super::SetCheck(checked, notify);
  auto& preferences = ZAXMmuPartInfrastructurePreferences::Get();
  if (_option == ZAXMmuOption::DatumMode) preferences.datumMode = checked ? ZAXDatumMode::On : ZAXDatumMode::Off;
  if (_option == ZAXMmuOption::IntersectionEdges) preferences.intersectionEdges = checked;
  if (_option == ZAXMmuOption::C1IntersectionEdges) preferences.c1IntersectionEdges = checked;
  // This is announced even when notify is false, which only silences the header's own callbacks.
  preferences.changed();
}

void ZAXAfrSelectionModeHeader::SetChecked() {
  for (auto* header : GetHeaderList()) {
    auto* other = dynamic_cast<ZAXAfrSelectionModeHeader*>(header);
    // At most one header of a group stays checked. The others are switched off without notify, so
    // their SetUnChecked does not run.
    if (other && other != this && other->_group == _group) other->SetCheck(false, false);
  }
}
