#pragma once

#include <optional>
#include <variant>

#include "host/system.h"

ZAX_HANDLE(ZAXCommand)

enum class ZAXCommandMode {
  Exclusive = 0,  // Constructing the command starts it, and cancels those that run.
  Shared = 1,     // The same, but the running command only waits.
  Agent = 3,      // A part of another command.
};

enum class ZAXActivation { Start = 0, Resume = 1 };

enum class ZAXCancelKind {
  End = 0,        // The command is done.
  Undo = 1,       // Undo took it back past its start; the engine restores the model.
  Interrupt = 2,  // Escape, another command, or the cancel state.
};
constexpr bool QOV_IsAStateCancelNotif(ZAXCancelKind kind) { return kind != ZAXCancelKind::End; }

// The notifications that someone waits for: those of a class (`ZAXEdit::MetaObject()`), or one very object.
class ZAXNotificationFilter {
 public:
  ZAXNotificationFilter(const ZAXMetaClass& type) : _type(&type) {}
  template <std::derived_from<ZAXNotification> T>
  ZAXNotificationFilter(const Handle<T>& object) : _object(object) {}

  bool Matches(const ZAXNotification_var& notification) const;

 private:
  const ZAXMetaClass* _type = nullptr;
  ZAXNotification_var _object;
};

// Refers to a command without keeping it. Made from a pointer or a handle; null stands for "any sender".
class ZAXCommandRef {
 public:
  ZAXCommandRef(std::nullptr_t = nullptr) {}
  ZAXCommandRef(ZAXCommand* command);
  template <class T>
  ZAXCommandRef(const Handle<T>& command) : ZAXCommandRef(command.Get()) {}

  // Null once the command is gone.
  ZAXCommand* Get() const { return _cell ? *_cell : nullptr; }
  bool IsAny() const { return !_cell; }
  bool Admits(const ZAXCommand* sender) const { return IsAny() || (sender && Get() == sender); }

 private:
  std::shared_ptr<ZAXCommand*> _cell;
};

// Where texts are looked up: the keys `file.name.*` of the catalogue `file`.
struct ZAXResourceClass {
  ZAXString file;
  ZAXString name;
};

// Puts the class at the head of its resource chain. Follows ZAX_CLASS.
#define ZAX_RESOURCES(Name)                                         \
  std::vector<ZAXResourceClass> GetResourceChain() const override { \
    auto chain = Super::GetResourceChain();                         \
    chain.insert(chain.begin(), {ZAX_FRAMEWORK, #Name});            \
    return chain;                                                   \
  }

// A node in the tree along which notifications climb: commands, agents, dialogs, controls and manipulators are such.
class ZAXCommand : public virtual ZAXBaseUnknown, public ZAXEventSubscriber {
  ZAX_CLASS(ZAXCommand, ZAXBaseUnknown)
  using Callback = std::function<void(ZAXCommand* sender, const ZAXNotification_var& notification)>;

  explicit ZAXCommand(ZAXString name, ZAXCommandMode mode = ZAXCommandMode::Agent);
  ZAXCommand(ZAXCommand* father, ZAXString name);
  ~ZAXCommand() override;

  const ZAXString& GetName() const { return _name; }
  ZAXCommandMode GetStartMode() const { return _mode; }
  ZAXCommand* GetFather() const { return _father.Get(); }
  void SetFather(ZAXCommand* father) { _father = father; }

  // The engine calls these. They do nothing here, so an override need not call its base.
  virtual void Activate(ZAXActivation /*activation*/) {}
  virtual void Desactivate() {}
  virtual void Cancel(ZAXCancelKind /*kind*/) {}

  // Ends the command when the outermost event is over. Asking twice is harmless.
  void RequestDelayedDestruction();
  bool IsDestructionRequested() const { return _destructionRequested; }

  // Delivers at once: to the receiver's callbacks, else to its fathers', and to the first agent of the current state
  // that accepts it. A null receiver gets nothing.
  void SendNotification(ZAXCommand* receiver, const ZAXNotification_var& notification);
  // The same for one that has no father of its own: the running command hears it then.
  void NotifyFather(const ZAXNotification_var& notification);

  void AddAnalyseNotificationCB(ZAXCommandRef sender, ZAXNotificationFilter filter, Callback callback);
  void AddAnalyseNotificationCB(ZAXCommandRef sender, ZAXNotificationFilter filter, std::function<void()> callback);

  // Level 0 is the most derived class that has resources of its own.
  virtual std::vector<ZAXResourceClass> GetResourceChain() const { return {}; }
  ZAXString GetResourceClass(int level = 0) const;
  ZAXString GetResourceFilename(int level = 0) const;
  bool IsOtherResourceFile(int level) const;
  // The message `key` of the first class of the chain that has it, else of the father's chain; empty without one.
  ZAXUnicodeString GetResourceText(const ZAXString& key, const ZAXMsgParameters& parameters = {}) const;

 protected:
  // The delayed destruction itself: let go of everything that shows or listens. Handles to the object stay safe.
  virtual void Dispose() {}

 private:
  friend class Engine;
  friend class ZAXCommandRef;
  struct Listener;

  bool CallListeners(ZAXCommand* sender, const ZAXNotification_var& notification);
  void Deliver(ZAXCommand* receiver, const ZAXNotification_var& notification);

  ZAXString _name;
  ZAXCommandMode _mode;
  std::shared_ptr<ZAXCommand*> _cell = std::make_shared<ZAXCommand*>(this);
  ZAXCommandRef _father;
  std::vector<std::shared_ptr<Listener>> _listeners;
  bool _destructionRequested = false;
};

// The one handle that owns an agent, sub-command, dialog or manipulator: giving it up asks for delayed destruction.
template <class T>
class Owned : public Handle<T> {
 public:
  Owned(std::nullptr_t = nullptr) {}
  explicit Owned(Handle<T> object) : Handle<T>(std::move(object)) {}
  Owned(Owned&& other) noexcept : Handle<T>(std::move(other)) {}
  template <std::derived_from<T> U>
  Owned(Owned<U>&& other) : Handle<T>(other.Disown()) {}
  Owned& operator=(Owned other) noexcept {
    std::swap<Handle<T>>(*this, other);
    return *this;
  }
  ~Owned() {
    if (auto* command = QueryPointer<ZAXCommand>(this->GetImpl())) command->RequestDelayedDestruction();
  }

  Handle<T> Disown() { return std::move(*this); }
};

template <class T, class... Arguments>
Owned<T> MakeOwned(Arguments&&... arguments) {
  return Owned<T>(Make<T>(std::forward<Arguments>(arguments)...));
}

// What a header hands to its command. A command that wants it has a constructor from it.
struct ZAXCommandArgument : std::variant<std::monostate, int, ZAXString, ZAXBaseUnknown_var> {
  using variant::variant;

  // Zero, empty or null when the argument is of another kind.
  template <class T>
  T Get() const {
    return std::holds_alternative<T>(*this) ? std::get<T>(*this) : T();
  }
};

// `argument` points at a ZAXCommandArgument, or is null.
template <class T>
ZAXBaseUnknown* CreateCommand(void* argument) {
  if constexpr (std::constructible_from<T, const ZAXCommandArgument&>) {
    return new T(argument ? *static_cast<const ZAXCommandArgument*>(argument) : ZAXCommandArgument());
  } else {
    return new T;
  }
}

// Exports the class's creation function, whose caller owns one reference, and enters it in the creation dictionary.
#define ZAX_COMMAND(Class)                                                                               \
  extern "C" ZAXBaseUnknown* fctCreate##Class(void* argument) { return CreateCommand<Class>(argument); } \
  static const ZAXFillDictionary kCreate##Class(#Class, fctCreate##Class);

// Creates, and so starts, a command by its class name. Null for an unknown class.
ZAXCommand_var ZAXCreateCommand(std::string_view className, ZAXCommandArgument argument = {});
