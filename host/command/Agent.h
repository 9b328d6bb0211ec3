#pragma once

#include "host/command/Command.h"
#include "host/command/Pointer.h"

ZAX_HANDLE(ZAXDialogAgent)
class ZAXStateCommand;

// Behaviour bits of agents and commands.
using ZAXBehavior = std::uint64_t;
namespace Agent {
constexpr ZAXBehavior Enabled = 0x1;
constexpr ZAXBehavior Disabled = 0x2;
constexpr ZAXBehavior NoUndoStep = 0x10;   // Its input joins the step before.
constexpr ZAXBehavior Repeats = 0x20;      // A multiple pick that repeats leaves the gathering of picks to its command.
constexpr ZAXBehavior Highlights = 0x800;  // What it picks stays highlighted until the command ends.
constexpr ZAXBehavior Prehighlights = 0x1000;
constexpr ZAXBehavior ReportsMoves = 0x8000;
constexpr ZAXBehavior MultiPick = 0x40000;
constexpr ZAXBehavior DoubleClick = 0x400000;  // It takes double clicks in place of clicks.
// What these ask for, this host does for everyone, or has no use for.
constexpr ZAXBehavior GlobalUndo = 0x40;
constexpr ZAXBehavior Preview = 0x200;
constexpr ZAXBehavior KeepsFeedback = 0x4000;
constexpr ZAXBehavior OwnsPalette = 0x10000;
constexpr ZAXBehavior SinglePick = 0x20000;
constexpr ZAXBehavior Tooltip = 0x200000;
constexpr ZAXBehavior Pointer = 0x800000;
constexpr ZAXBehavior XorPreview = 0x100000000;
constexpr ZAXBehavior Background = 0x40000000000;

// The usual sets.
constexpr ZAXBehavior Option = Repeats | NoUndoStep;                   // 0x30
constexpr ZAXBehavior Pick = Pointer | Highlights;                     // 0x800800
constexpr ZAXBehavior Point = Pointer | Preview;                       // 0x800200
constexpr ZAXBehavior TrackingPoint = Point | ReportsMoves | Repeats;  // 0x808220
constexpr ZAXBehavior TrackingPick = Pick | ReportsMoves | Repeats;    // 0x808820
}  // namespace Agent

enum class ZAXValuationState { None = 0, Hovered = 2, Valued = 3 };

// What a value of the tools palette measures. Lengths are millimetres there, angles degrees.
enum class ZAXQuantity { Length, Angle, Real, Integer };

struct ZAXPaletteField {
  ZAXString id;
  ZAXUnicodeString title;
  ZAXQuantity quantity = ZAXQuantity::Length;
  double value = 0;
  bool sensitive = true;
};

// An empty condition stands for "the state's agents are valued"; an empty filter accepts everything.
using ZAXStateCondition = std::function<bool()>;

// Turns input into a value for a state graph. This one is valued by notifications, or by code.
class ZAXDialogAgent : public ZAXCommand {
  ZAX_CLASS(ZAXDialogAgent, ZAXCommand)

  explicit ZAXDialogAgent(ZAXString name, ZAXBehavior behavior = 0, ZAXCommandMode mode = ZAXCommandMode::Agent);

  // Adds to the bits that are there; Enabled and Disabled replace each other.
  void SetBehavior(ZAXBehavior bits);
  bool HasBehavior(ZAXBehavior anyOf) const { return (_behavior & anyOf) != 0; }

  void SetResourceID(ZAXString id) { _resourceID = std::move(id); }
  const ZAXString& GetResourceID() const { return _resourceID; }
  ZAXUnicodeString GetTitle() const { return GetResourceText(_resourceID + ".Title"); }

  void AcceptOnNotify(ZAXCommandRef sender, ZAXNotificationFilter filter);
  // Values the agent as input does. Inside an action, BuildGraph or Activate, the pass follows when that is over.
  void Accept(const ZAXNotification_var& notification = nullptr);
  void SetValuation() { Accept(); }
  bool IsOutputSet() const { return _outputSet; }
  // Hovered only while the move is the current event.
  ZAXValuationState GetValuationState() const;
  // Re-arms the agent. Checks, switches and fields keep what they show.
  virtual void InitializeAcquisition();

  // The decoder is an extension of this agent.
  void AddDecoder(ZAXIDecoderAgent& decoder) { _decoders.push_back(&decoder); }

  bool IsInPalette() const { return _inPalette; }
  virtual std::vector<ZAXPaletteField> GetFields() const { return {}; }
  // The user enters a value in one of them. False when it is refused.
  virtual bool EnterField(const ZAXString& /*id*/, double /*value*/) { return false; }

 protected:
  // For the kinds of agents. A state that holds the agent was entered, or has looped; that state is left.
  virtual void Engage() {}
  virtual void Disengage(ZAXCancelKind /*kind*/) {}
  // Undo or redo has brought back a state that holds the agent.
  virtual void Rewind() { InitializeAcquisition(); }
  // What has been typed into it, typed again; empty when nothing has. Typing is no step of its own: an undo takes it
  // back with the step before it, and keeps this for the redo of that step.
  virtual std::function<void()> KeepTyped() const { return {}; }
  // True when the agent takes the event, which no other agent then sees. It has called Accept or Prevaluate then.
  virtual bool TakePointer(const ZAXPointerEvent& /*event*/) { return false; }
  // Takes what it can use of the selection that the command started with, and removes that from the list.
  virtual void TakePreselection(ZAXPathList& /*unused*/) {}

  // Reports a move: the agent becomes the last modified one, and its output stays as it is.
  void Prevaluate();
  // What the current event did to the agent; None once it is used up.
  ZAXValuationState GetEventValuation() const { return _eventValuation; }
  ZAXStateCommand* GetOwner() const;

 private:
  friend class Engine;
  friend class StateMachine;
  friend class ZAXAcquisitionAgent;
  friend class ZAXDialogState;
  friend class ZAXStateCommand;

  bool Accepts(const ZAXCommand* sender, const ZAXNotification_var& notification, bool onlyIfSenderIsNamed) const;
  void Post(ZAXValuationState valuation, const ZAXNotification_var& notification);

  ZAXBehavior _behavior;
  ZAXString _resourceID;
  std::vector<std::pair<ZAXCommandRef, ZAXNotificationFilter>> _accepted;
  std::vector<ZAXIDecoderAgent*> _decoders;
  ZAXCommandRef _owner;
  ZAXValuationState _eventValuation = ZAXValuationState::None;
  bool _outputSet = false;
  bool _inPalette = false;
  bool _filtering = false;
};

// An agent that takes its value from the pointer, through a filter.
class ZAXAcquisitionAgent : public ZAXDialogAgent {
  ZAX_CLASS(ZAXAcquisitionAgent, ZAXDialogAgent)
  using ZAXDialogAgent::ZAXDialogAgent;

  // The filter sees the candidate as the agent's value, and may replace it.
  void SetFilter(ZAXStateCondition filter) { _filter = std::move(filter); }

 protected:
  // To be asked with the candidate in place; the caller puts the former value back on a refusal.
  bool PassesFilter(ZAXValuationState valuation);
  // Whether the event is a click, or a move, of the kind that this agent listens to.
  bool IsClick(const ZAXPointerEvent& event) const;
  bool IsReportedMove(const ZAXPointerEvent& event) const;

 private:
  ZAXStateCondition _filter;
};
