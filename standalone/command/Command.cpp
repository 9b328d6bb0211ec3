/*
 * Implements how commands come to life, talk to each other and find their texts. Construction
 * queues a command with the engine, and destruction is requested and carried out later by the
 * engine. A notification climbs from its receiver through the fathers until a listener takes it,
 * then may go to the running command, and is finally offered to the agents. All of this happens
 * inside an engine event, so whatever the callbacks queue is settled when the outermost event
 * ends.
 */
#include "host/command.h"
#include "standalone/command/Engine.h"

struct ZAXCommand::Listener {
  ZAXCommandRef sender;
  ZAXNotificationFilter filter;
  Callback callback;
};

bool ZAXNotificationFilter::Matches(const ZAXNotification_var& notification) const {
  if (!notification) return false;
  // A filter with a type admits that type and those derived from it; one without compares
  // identity, so an equal but separate notification does not match.
  return _type ? notification->IsAKindOf(_type->IsA()) : notification == _object;
}

ZAXCommandRef::ZAXCommandRef(ZAXCommand* command) : _cell(command ? command->_cell : nullptr) {}

ZAXCommand::ZAXCommand(ZAXString name, ZAXCommandMode mode) : _name(std::move(name)), _mode(mode) {
  if (mode != ZAXCommandMode::Agent) Engine::Get().QueueStart(*this);
}

ZAXCommand::ZAXCommand(ZAXCommand* father, ZAXString name) : ZAXCommand(std::move(name)) { SetFather(father); }

ZAXCommand::~ZAXCommand() {
  *_cell = nullptr;
  Engine::Get().Forget(*this);  // Its constructor may have thrown.
}

void ZAXCommand::RequestDelayedDestruction() {
  // Only the first request is queued, so repeated calls cannot destroy a command twice.
  if (!std::exchange(_destructionRequested, true)) Engine::Get().QueueDestruction(*this);
}

void ZAXCommand::SendNotification(ZAXCommand* receiver, const ZAXNotification_var& notification) {
  if (receiver) Deliver(receiver, notification);
}

void ZAXCommand::NotifyFather(const ZAXNotification_var& notification) { Deliver(GetFather(), notification); }

void ZAXCommand::Deliver(ZAXCommand* receiver, const ZAXNotification_var& notification) {
  Engine& engine = Engine::Get();
  // The captured reference keeps the sender alive even if a callback drops the last other one.
  engine.Dispatch([&, sender = ZAXCommand_var(this), notification] {
    const ZAXCommand_var running = engine.GetRunningCommand();
    bool taken = false;
    bool passedRunning = false;
    for (ZAXCommand_var command = receiver; command && !taken; command = command->GetFather()) {
      passedRunning |= command == running;
      taken = command->CallListeners(this, notification);
    }
    // The running command gets its turn only if it was not already asked on the way up.
    if (!taken && running && !passedRunning) taken = running->CallListeners(this, notification);
    engine.OfferToAgents(this, notification, taken);
  });
}

bool ZAXCommand::CallListeners(ZAXCommand* sender, const ZAXNotification_var& notification) {
  bool taken = false;
  // A callback may add and remove listeners.
  for (const auto& listener : std::vector(_listeners)) {
    if (!listener->sender.Admits(sender) || !listener->filter.Matches(notification)) continue;
    // The copy being walked may hold a listener that an earlier callback has just removed; it must
    // not be called any more.
    if (std::ranges::find(_listeners, listener) == _listeners.end()) continue;
    listener->callback(sender, notification);
    taken = true;
  }
  return taken;
}

void ZAXCommand::AddAnalyseNotificationCB(ZAXCommandRef sender, ZAXNotificationFilter filter, Callback callback) {
  std::erase_if(_listeners, [](const auto& listener) { return !listener->sender.IsAny() && !listener->sender.Get(); });
  _listeners.push_back(std::make_shared<Listener>(Listener{std::move(sender), std::move(filter), std::move(callback)}));
}

void ZAXCommand::AddAnalyseNotificationCB(ZAXCommandRef sender, ZAXNotificationFilter filter,
                                          std::function<void()> callback) {
  AddAnalyseNotificationCB(std::move(sender), std::move(filter),
                           [callback = std::move(callback)](ZAXCommand*, const ZAXNotification_var&) { callback(); });
}

ZAXString ZAXCommand::GetResourceClass(int level) const {
  return IsOtherResourceFile(level) ? GetResourceChain()[level].name : "";
}

ZAXString ZAXCommand::GetResourceFilename(int level) const {
  return IsOtherResourceFile(level) ? GetResourceChain()[level].file : "";
}

bool ZAXCommand::IsOtherResourceFile(int level) const { return level >= 0 && level < std::ssize(GetResourceChain()); }

ZAXUnicodeString ZAXCommand::GetResourceText(const ZAXString& key, const ZAXMsgParameters& parameters) const {
  // The first text that is not empty wins, the command's own chain coming before its father's.
  for (const auto& [file, name] : GetResourceChain()) {
    auto text = ZAXMsgCatalog::BuildMessage(file, file + "." + name + "." + key, parameters);
    if (!text.IsEmpty()) return text;
  }
  return GetFather() ? GetFather()->GetResourceText(key, parameters) : ZAXUnicodeString();
}

ZAXCommand_var ZAXCreateCommand(std::string_view className, ZAXCommandArgument argument) {
  ZAXCommand_var command;
  if (const auto create = ZAXFillDictionary::FindCreationFunction(className)) {
    // The new command queues itself while being built. An outermost call starts it before
    // returning; within another event it waits for that event's end.
    Engine::Get().Dispatch([&] {
      ZAXBaseUnknown* const created = create(&argument);
      command = Query<ZAXCommand>(created);
      created->Release();
    });
  }
  return command;
}
