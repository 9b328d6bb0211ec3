/*
 * Declares the intersection and projection commands, which supply the steps that differ between
 * them to the common use-edge command. Each has one constructor to create geometry and one to edit
 * an existing operator from one of its results.
 */
#pragma once

#include "use3d/ZAXComQOVUseEdgeBase.h"

// For both, an argument other than 0 asks for a single pick without a panel.

class ZAXComQOVUseEdgeIntersection : public ZAXComQOVUseEdgeBase {
  ZAX_CLASS(ZAXComQOVUseEdgeIntersection, ZAXComQOVUseEdgeBase)
  ZAX_RESOURCES(ZAXComQOVUseEdgeIntersection)

  explicit ZAXComQOVUseEdgeIntersection(const ZAXCommandArgument& argument);
  ZAXComQOVUseEdgeIntersection(const ZAXI2DUseEdgeOperator_var& edited, const ZAXI2DWFGeometry_var& result);

 private:
  static const Texts kTexts;

  Owned<ZAXPanelEdit2DUseEdgeBase> CreatePanel() override;
  // Only the intersection chooses its own agents, because its reference agent has to know the
  // sketch's plane.
  void CreateSelectionAgents() override;
  bool IsElementAccepted(const ZAXBaseUnknown_var& element) const override;
  ZAXUseEdgeOptions* GetOptionStore() const override;
  ZAXUseEdgeResult CreateFromElement(const ZAXBaseUnknown_var& element) override;
};

class ZAXComQOVUseEdgeProjection : public ZAXComQOVUseEdgeBase {
  ZAX_CLASS(ZAXComQOVUseEdgeProjection, ZAXComQOVUseEdgeBase)
  ZAX_RESOURCES(ZAXComQOVUseEdgeProjection)

  explicit ZAXComQOVUseEdgeProjection(const ZAXCommandArgument& argument);
  ZAXComQOVUseEdgeProjection(const ZAXI2DUseEdgeOperator_var& edited, const ZAXI2DWFGeometry_var& result);

 private:
  // The silhouette command shows the projection's messages and needs access to the private kTexts.
  friend class ZAXComQOVUseEdgeSilhouette;
  static const Texts kTexts;

  Owned<ZAXPanelEdit2DUseEdgeBase> CreatePanel() override;
  void ConfigurePartAgents() override;
  bool IsElementAccepted(const ZAXBaseUnknown_var& element) const override;
  ZAXUseEdgeOptions* GetOptionStore() const override;
  ZAXUseEdgeResult CreateFromElement(const ZAXBaseUnknown_var& element) override;
};
