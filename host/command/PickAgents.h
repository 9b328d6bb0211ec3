#pragma once

#include "host/command/Agent.h"

// Picks elements of its types; without a type, any element.
class ZAXPathElementAgent : public ZAXAcquisitionAgent {
  ZAX_CLASS(ZAXPathElementAgent, ZAXAcquisitionAgent)
  using ZAXAcquisitionAgent::ZAXAcquisitionAgent;

  // Both add to the types that are there. The object of a path that is nearest to its leaf and of any type is picked.
  void AddElementType(const ZAXMetaClass& type) { _types.push_back(&type); }
  template <class... Interfaces>
  void SetElementType() {
    (AddElementType(Interfaces::MetaObject()), ...);
  }
  // The same, but an earlier type wins wherever it stands in the path.
  template <class... Interfaces>
  void SetOrderedTypeList() {
    SetElementType<Interfaces...>();
    _typesAreOrdered = true;
  }
  // For a filter that judges only what is gathered as a whole (a count, a chain), which no pick alone passes:
  // Ctrl-clicks then gather what is nearest, and the filter has its say at the hand-over. Otherwise a pick that the
  // filter refuses alone is not gathered.
  void SetFilterJudgesWholeGathering() { _filterJudgesWholeGathering = true; }

  // The path ends at the picked object. Null without a value.
  ZAXPathElement_var GetValue() const { return _values.empty() ? nullptr : _values.front(); }
  template <class T = ZAXBaseUnknown>
  Handle<T> GetElementValue() const {
    return _values.empty() ? nullptr : _values.front()->GetLeaf<T>();
  }
  // What the last click picked, or the preselection.
  const ZAXPathList& GetListOfValues() const { return _values; }
  // These value nothing; SetValuation does.
  void SetValue(const ZAXPathElement_var& path) { _values = path ? ZAXPathList{path} : ZAXPathList{}; }
  void SetListOfValues(ZAXPathList paths) { _values = std::move(paths); }
  // What of its types lies under the pointer, unfiltered, also for an agent that reports no moves.
  const ZAXPathElement_var& GetHoveredPath() const { return _hovered; }

  void InitializeAcquisition() override;

 protected:
  // The part of a picked path that the agent takes, or null.
  virtual ZAXPathElement_var Resolve(const ZAXPathElement_var& path);

  // It keeps what it picked, which a redo may need.
  void Rewind() override { Super::InitializeAcquisition(); }
  bool TakePointer(const ZAXPointerEvent& event) override;
  void TakePreselection(ZAXPathList& unused) override;
  // Makes the paths the value if the filter lets them pass, and reports the click or the move.
  bool Offer(ZAXPathList paths, ZAXValuationState valuation);
  void Report(ZAXValuationState valuation);

 private:
  // Holds what Ctrl-clicks have gathered so far, not valued yet.
  void Gather(ZAXPathList gathered);
  // The first that the filter lets pass alone, or null.
  ZAXPathElement_var FirstPassing(const ZAXPathList& candidates);

  friend class ZAXStateCommand;

  std::vector<const ZAXMetaClass*> _types;
  ZAXPathList _values;
  ZAXPathElement_var _hovered;
  bool _typesAreOrdered = false;
  bool _filterJudgesWholeGathering = false;
  bool _isCSOClient = false;
};

// A pick agent that also tells where the pointer is.
class ZAXIndicatePathElement : public ZAXPathElementAgent {
  ZAX_CLASS(ZAXIndicatePathElement, ZAXPathElementAgent)
  using ZAXPathElementAgent::ZAXPathElementAgent;

  enum class Mode {
    Element = 0,            // Only on an element.
    ElementOrPosition = 1,  // Anywhere; an element that the filter refuses reads as none.
    Position = 2,           // Anywhere, and never an element.
  };
  void SetMode(Mode mode) { _mode = mode; }

  // Of the last input taken; it outlives re-arming. For a pick in the tree it is a point in the middle of the element.
  std::optional<ZAXMathPoint2D> Get2DCoord() const { return _position; }

 protected:
  bool TakePointer(const ZAXPointerEvent& event) override;

 private:
  Mode _mode = Mode::Element;
  std::optional<ZAXMathPoint2D> _position;
};

// Takes a position, wherever it is.
class ZAXIndicationAgent : public ZAXIndicatePathElement {
  ZAX_CLASS(ZAXIndicationAgent, ZAXIndicatePathElement)

  explicit ZAXIndicationAgent(ZAXString name, ZAXBehavior behavior = 0) : Super(std::move(name), behavior) {
    SetMode(Mode::Position);
  }
};
