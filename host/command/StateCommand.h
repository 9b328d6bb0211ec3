#pragma once

#include "host/command/Agent.h"

ZAX_HANDLE(ZAXISketch)
class StateMachine;
class ZAXPathElementAgent;

// What a transition does, and how the command's own fields follow when the user undoes or redoes it; the model is the
// engine's business. Any callable converts to one that has nothing to undo.
struct ZAXDiaAction {
  ZAXDiaAction() = default;
  ZAXDiaAction(std::function<void()> run, std::function<void()> undo, std::function<void()> redo)
      : run(std::move(run)), undo(std::move(undo)), redo(std::move(redo)) {}
  template <std::invocable Callable>
  ZAXDiaAction(Callable run) : run(std::move(run)) {}

  std::function<void()> run, undo, redo;
};

// Both, in this order; undone the other way round.
ZAXDiaAction AndAction(ZAXDiaAction first, ZAXDiaAction second);
// These short-circuit.
ZAXStateCondition AndCondition(ZAXStateCondition first, ZAXStateCondition second);
ZAXStateCondition OrCondition(ZAXStateCondition first, ZAXStateCondition second);
ZAXStateCondition NotCondition(ZAXStateCondition condition);

class ZAXDialogState {
 public:
  ZAXDialogState(ZAXStateCommand& command, ZAXString name) : _command(command), _name(std::move(name)) {}

  const ZAXString& GetName() const { return _name; }
  // Input goes to the first agent that accepts it. A null agent, or one that is there already, is left out.
  void AddDialogAgent(const ZAXDialogAgent_var& agent);
  // A self-loop runs neither.
  void SetEnterAction(ZAXDiaAction action) { _enter = std::move(action); }
  void SetLeaveAction(ZAXDiaAction action) { _leave = std::move(action); }

 private:
  friend class StateMachine;
  struct Transition {
    ZAXDialogState* target;
    ZAXStateCondition condition;
    ZAXDiaAction action;
  };

  ZAXStateCommand& _command;
  ZAXString _name;
  ZAXList<ZAXDialogAgent_var> _agents;
  std::vector<std::shared_ptr<const Transition>> _transitions;
  ZAXDiaAction _enter, _leave;
};

// What most agents are given when they are made.
struct ZAXAgentSetup {
  ZAXString suffix;  // The agent is named after its command, with this behind it.
  ZAXString resourceID = {};
  ZAXBehavior behavior = 0;
};

// A command that is a state graph. In mode Agent it is a sub-command: it runs while a state that holds it is current,
// and is valued when it ends.
class ZAXStateCommand : public ZAXDialogAgent {
  ZAX_CLASS(ZAXStateCommand, ZAXDialogAgent)
  using Agents = std::vector<ZAXDialogAgent_var>;
  static constexpr ZAXDialogState* kEnd = nullptr;

  explicit ZAXStateCommand(ZAXString name, ZAXBehavior behavior = 0, ZAXCommandMode mode = ZAXCommandMode::Exclusive);
  ~ZAXStateCommand() override;

  // Called once, before the first Activate. A command without states does its work in Activate and ends.
  virtual void BuildGraph() {}

  virtual ZAXDialogState* GetInitialState(const ZAXString& name, const Agents& agents = {});
  virtual ZAXDialogState* AddDialogState(const ZAXString& name, const Agents& agents = {});
  // Reaching it cancels the command and rolls its run back.
  ZAXDialogState* GetCancelState();
  // Transitions are tried in the order in which they were added.
  void AddTransition(ZAXDialogState* from, ZAXDialogState* to, ZAXStateCondition condition = {},
                     ZAXDiaAction action = {});

  template <class T, class... Arguments>
  Owned<T> MakeAgent(const ZAXAgentSetup& setup, Arguments&&... arguments) {
    auto agent = MakeOwned<T>(GetName() + setup.suffix, std::forward<Arguments>(arguments)...);
    Adopt(*agent, setup);
    return agent;
  }
  // One that shows in the tools palette while a state that holds it is current.
  template <class T, class... Arguments>
  Owned<T> MakePaletteAgent(const ZAXAgentSetup& setup, Arguments&&... arguments) {
    auto agent = MakeAgent<T>(setup, std::forward<Arguments>(arguments)...);
    AddSDOElement(agent);
    return agent;
  }
  // One that is valued by a notification, such as a panel's OK.
  Owned<ZAXDialogAgent> MakeListener(const ZAXAgentSetup& setup, ZAXCommandRef sender, ZAXNotificationFilter filter);
  void AddSDOElement(const ZAXDialogAgent_var& agent);
  // The agent is offered the selection that the command started with.
  void AddCSOClient(const Handle<ZAXPathElementAgent>& agent);

  // Members as conditions, filters and actions: `Condition(&Self::IsMoved)`. What an action answers stops nothing.
  template <class Method, class Class>
  ZAXStateCondition Condition(Method Class::*method) {
    return [self = static_cast<Class*>(this), method]() -> bool { return (self->*method)(); };
  }
  template <class Method>
  ZAXStateCondition Filter(Method method) {
    return Condition(method);
  }
  template <class Run, class Undo = std::nullptr_t, class Redo = std::nullptr_t>
  ZAXDiaAction Action(Run run, Undo undo = nullptr, Redo redo = nullptr) {
    return {Bind(run), Bind(undo), Bind(redo)};
  }
  // Both are false for a null agent.
  ZAXStateCondition IsOutputSetCondition(const ZAXDialogAgent_var& agent);
  ZAXStateCondition IsLastModifiedAgentCondition(const ZAXDialogAgent_var& agent);

  // These two hold until a transition has used the event up.
  bool IsLastModifiedAgent(const ZAXDialogAgent_var& agent) const;
  ZAXNotification_var GetLastNotification() const;
  // This one stays until the next event.
  ZAXDialogAgent_var GetLastModifiedAgent() const;

  // Has the run rolled back when it ends.
  void ExecuteUndoAtEnd();
  // The engine makes a step of every input but moves. An action adds to that step what it cannot name beforehand.
  void AddToUndoStep(std::function<void()> undo, std::function<void()> redo);
  // Gives one of the command's fields a value that undo takes back, and redo gives again, with the step in hand.
  template <class T>
  void SetUndoably(T& field, std::type_identity_t<T> value) {
    AddToUndoStep([&field, former = field] { field = former; }, [&field, value] { field = value; });
    field = std::move(value);
  }

  bool IsRunning() const;

 protected:
  void Engage() override;
  void Disengage(ZAXCancelKind kind) override;
  void Dispose() override;

 private:
  friend class StateMachine;

  void Adopt(ZAXDialogAgent& agent, const ZAXAgentSetup& setup);
  static std::function<void()> Bind(std::nullptr_t) { return {}; }
  template <class Method, class Class>
  std::function<void()> Bind(Method Class::*method) {
    return [self = static_cast<Class*>(this), method] { (self->*method)(); };
  }

  std::unique_ptr<StateMachine> _machine;
};

// Sent by a sub-command that ends; the parent finds it as its last notification.
class ZAXStateAgentEndNotification : public ZAXNotification {
  ZAX_CLASS(ZAXStateAgentEndNotification, ZAXNotification)
  enum class Type { Done = 0, Cancelled = 1 };

  explicit ZAXStateAgentEndNotification(Type type) : _type(type) {}
  Type GetType() const { return _type; }

 private:
  Type _type;
};

// A state command that works in the active sketch.
class ZAXComBase : public ZAXStateCommand {
  ZAX_CLASS(ZAXComBase, ZAXStateCommand)
  using ZAXStateCommand::ZAXStateCommand;

  ZAXISketch_var GetSketch() const;
  // The action of a transition to the cancel state: the run is rolled back.
  void ActCancel() { ExecuteUndoAtEnd(); }

  // The name under which the user knows the object; empty for none.
  static ZAXUnicodeString GetDisplayName(const ZAXBaseUnknown_var& object);
  // An information box.
  void DisplayResourceMsg(const ZAXString& catalogue, const ZAXString& titleKey, const ZAXString& messageKey);
};
