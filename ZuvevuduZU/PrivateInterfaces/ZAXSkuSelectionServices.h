#pragma once

#include "host/system.h"

// Turns picked faces into their edges or their axes.
class ZAXSkuSelectionServices {
 public:
  enum class Selection_Type { Edges = 0, Axis = 1 };

  // Empty for a path to anything but a face that has them.
  static ZAXPathList ExtractEdgesPath(const ZAXPathElement_var& path);
  static ZAXPathList ExtractAxisPath(const ZAXPathElement_var& path);
  static bool IsPossibleFindEdges(const ZAXPathElement_var& path);
  static bool IsPossibleFindAxis(const ZAXPathElement_var& path);

  // The selected paths that can be turned so.
  static ZAXPathList GetPossibleSelection(Selection_Type type);
  static bool IsSelectionEdgesPossible() { return !GetPossibleSelection(Selection_Type::Edges).empty(); }
  static bool IsSelectionAxisPossible() { return !GetPossibleSelection(Selection_Type::Axis).empty(); }

  // Whether the header is a selection filter that is on.
  static bool IsUserSelectionFilter(const ZAXString& headerId);

  static ZAXStatus PutElemsInCSO(const ZAXPathList& paths);
  static ZAXStatus RemoveElemFromCSO(const ZAXPathElement_var& path);
};
