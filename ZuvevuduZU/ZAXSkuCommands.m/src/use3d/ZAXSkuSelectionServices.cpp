/*
 * Derives edge and axis paths from a picked face, filters the current selection by what can be
 * derived, and adds elements to it or removes them. The face functions start from FaceOf, which
 * looks at the leaf of the path, and a derived path is the face's path with that leaf replaced.
 * The selection belongs to the current editor, so without one the result is an empty list or a
 * failure status.
 */
#include "ZAXSkuSelectionServices.h"

#include "host/frame.h"
#include "host/frame/Headers.h"
#include "host/part/Shapes.h"

namespace {

ZAXIRSur_var FaceOf(const ZAXPathElement_var& path) { return path ? path->GetLeaf<ZAXIRSur>() : nullptr; }

// Wider than its name: cones, tori and surfaces of revolution count too, as they also turn around
// an axis.
bool IsACylindricRSur(const ZAXIRSur_var& face) {
  return face.Is<ZAXCylinder>() || face.Is<ZAXRevolutionSurface>() || face.Is<ZAXCone>() || face.Is<ZAXTorus>();
}

// Each edge once, in the order in which they first come.
ZAXListValZAXBaseUnknown_var SimplifyListOfEdges(const ZAXListValZAXBaseUnknown_var& items) {
  ZAXListValZAXBaseUnknown_var edges;
  for (const auto& edge : items.OfType<ZAXIREdgeAccess>()) edges.AppendUnique(edge);
  return edges;
}

// Needs a path with at least one object. Part/Body/Face with an edge becomes Part/Body/Edge, and
// the path passed in is not changed.
ZAXPathElement_var WithLeaf(const ZAXPathElement& path, const ZAXBaseUnknown_var& leaf) {
  auto objects = path.GetObjects();
  objects.back() = leaf;
  return Make<ZAXPathElement>(std::move(objects));
}

}  // namespace

ZAXPathList ZAXSkuSelectionServices::ExtractEdgesPath(const ZAXPathElement_var& path) {
  ZAXPathList paths;
  if (const auto face = FaceOf(path)) {
    for (const auto& edge : SimplifyListOfEdges(face->GetEdges())) paths.push_back(WithLeaf(*path, edge));
  }
  return paths;
}

ZAXPathList ZAXSkuSelectionServices::ExtractAxisPath(const ZAXPathElement_var& path) {
  // A yes from IsPossibleFindAxis also means that there is a face, so it is used here without a
  // test.
  const auto axis = IsPossibleFindAxis(path) ? FaceOf(path)->GetAxis() : nullptr;
  return axis ? ZAXPathList{WithLeaf(*path, axis)} : ZAXPathList();
}

bool ZAXSkuSelectionServices::IsPossibleFindEdges(const ZAXPathElement_var& path) {
  return FaceOf(path) && !FaceOf(path)->IsInfinite();
}

bool ZAXSkuSelectionServices::IsPossibleFindAxis(const ZAXPathElement_var& path) {
  return IsACylindricRSur(FaceOf(path));
}

ZAXPathList ZAXSkuSelectionServices::GetPossibleSelection(Selection_Type type) {
  ZAXFrmEditor* const editor = ZAXFrmEditor::GetCurrentEditor();
  ZAXPathList paths = editor ? editor->GetCSO().GetElements() : ZAXPathList();
  // Erases from a local list, so the editor's selection stays as it is.
  std::erase_if(paths, [type](const auto& path) {
    return !(type == Selection_Type::Edges && IsPossibleFindEdges(path)) &&
           !(type == Selection_Type::Axis && IsPossibleFindAxis(path));
  });
  return paths;
}

bool ZAXSkuSelectionServices::IsUserSelectionFilter(const ZAXString& headerId) {
  const ZAXCommandHeader* header = ZAXCommandHeader::GetHeaderFromList(headerId);
  return header && header->IsChecked() &&
         (header->IsAKindOf("ZAXAfrSelectionTypeHeader") || header->IsAKindOf("ZAXAfrSelectionModeHeader"));
}

ZAXStatus ZAXSkuSelectionServices::PutElemsInCSO(const ZAXPathList& paths) {
  if (paths.empty()) return E_INVALIDARG;
  ZAXFrmEditor* const editor = ZAXFrmEditor::GetCurrentEditor();
  // A list with some null paths passes; it fails only if all are null.
  if (!editor || std::ranges::all_of(paths, &ZAXPathElement_var::IsNull)) return E_FAIL;
  editor->GetCSO().AddSO(paths);
  return S_OK;
}

ZAXStatus ZAXSkuSelectionServices::RemoveElemFromCSO(const ZAXPathElement_var& path) {
  if (!path) return E_INVALIDARG;
  ZAXFrmEditor* const editor = ZAXFrmEditor::GetCurrentEditor();
  if (editor) editor->GetCSO().RemoveElement(path);
  // The status tells whether there was an editor, not whether the path was selected.
  return StatusOf(editor != nullptr);
}
