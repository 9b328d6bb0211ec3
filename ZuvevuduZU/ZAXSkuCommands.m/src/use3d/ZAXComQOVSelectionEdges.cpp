/*
 * Replaces faces in the selection by their edges, or by their axes in any other mode, and ends at
 * once.
 */
#include "ZAXComQOVSelectionEdges.h"

#include "host/frame.h"
#include "host/frame/SelectionUndo.h"

using Services = ZAXSkuSelectionServices;

ZAXComQOVSelectionEdges::ZAXComQOVSelectionEdges(const ZAXCommandArgument& argument)
    : Super("ZAXComQOVSelectionEdges"), _mode(static_cast<Services::Selection_Type>(argument.Get<int>())) {}

void ZAXComQOVSelectionEdges::Activate(ZAXActivation /*activation*/) {
  // Copied before the loop takes faces out, because the undo transaction needs the selection as it
  // was. It is recorded only if the replacements went in.
  const ZAXPathList former = CurrentSelection().GetElements();
  ZAXPathList replacements;
  for (const auto& face : Services::GetPossibleSelection(_mode)) {
    Services::RemoveElemFromCSO(face);
    replacements.Append(_mode == Services::Selection_Type::Edges ? Services::ExtractEdgesPath(face)
                                                                 : Services::ExtractAxisPath(face));
  }
  if (Succeeded(Services::PutElemsInCSO(replacements))) QOV_AddUndoTransaction(former);
  RequestDelayedDestruction();
}

ZAX_COMMAND(ZAXComQOVSelectionEdges)
