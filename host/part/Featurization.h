// Picking the cells of solids, and making features of them.
#pragma once

#include "host/command.h"
#include "host/part/Cells.h"

// What an agent makes of a picked cell.
using ZAXMfBehavior = unsigned;
constexpr ZAXMfBehavior MfNoFeaturization = 0x1;
constexpr ZAXMfBehavior MfRelimitedFeaturization = 0x2;
constexpr ZAXMfBehavior MfMonoFond = 0x4;
constexpr ZAXMfBehavior MfPermanentBody = 0x8;
constexpr ZAXMfBehavior MfFeaturizeIntersection = 0x10;
constexpr ZAXMfBehavior MfFeaturizeC1Intersection = 0x20;

class ZAXFeatureAgent : public ZAXPathElementAgent {
  ZAX_CLASS(ZAXFeatureAgent, ZAXPathElementAgent)
  using ZAXPathElementAgent::ZAXPathElementAgent;

  ZAXMfBehavior GetAgentBehavior() const { return _featurization; }
  // Replaces what was there.
  void SetAgentBehavior(ZAXMfBehavior featurization) { _featurization = featurization; }

  // Makes the value of those paths that are of the agent's types and pass its filter; SetValuation then values it.
  // False, with nothing changed, when there is none.
  bool SetListOfValuesToSelect(const ZAXPathList& paths);

 protected:
  // It has a new value, by a click or by code.
  virtual void OnSelected() {}

 private:
  ZAXMfBehavior _featurization = MfNoFeaturization;
};

class ZAXMmuPartAgent : public ZAXFeatureAgent {
  ZAX_CLASS(ZAXMmuPartAgent, ZAXFeatureAgent)
  using ZAXFeatureAgent::ZAXFeatureAgent;
};

class ZAXIFVertexAccess : public virtual ZAXIBRepAccess {
  ZAX_INTERFACE(ZAXIFVertexAccess)
};

// A feature made of the edges that two faces share.
ZAX_HANDLE(ZAXIMfIntersectionEdge)
class ZAXIMfIntersectionEdge : public virtual ZAXISpecObject {
  ZAX_INTERFACE(ZAXIMfIntersectionEdge)

  enum class Mode { Whole = 0, C1 = 1 };
  enum class Propagation { Tangent = 0, Point = 1, None = 2 };

  virtual Mode GetMode() const = 0;
  virtual void SetPropagation(Propagation propagation) = 0;
  // Finds its edges again. Raises a ZAXError when there are none.
  virtual void Update() = 0;
};
