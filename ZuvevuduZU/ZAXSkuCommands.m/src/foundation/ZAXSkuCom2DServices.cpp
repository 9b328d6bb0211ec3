/*
 * Collects the message boxes, highlighting and geometry tests that sketch commands share. Warn and
 * Ask build catalogue keys from an owner and a case through Show and end in DisplayMsg, which
 * turns the answer into a bool. Highlighting and indicators work on the current editor and have no
 * effect without one.
 */
#include "ZAXSkuCom2DServices.h"

#include "host/frame.h"
#include "host/part/Featurization.h"
#include "host/visualization/TextSymbol.h"

namespace {

using Tolerance = ZAXZuvevuduZUTolerance;

// Scales with the reference length: if that is 1000, lengths below 1 count as nothing.
constexpr double kMinimumLength = 0.001 * Tolerance::GetReferenceLength();
// An arc whose ends meet is nearly whole or nearly nothing; this angle tells the two apart.
constexpr double kMinimumSweep = 0.2;

bool Show(const ZAXString& owner, const ZAXSkuCom2DServices::Case& texts, ZAXDlgStyle style,
          const ZAXMsgParameters& parameters) {
  // Owner Trim and message Empty give the framework name followed by .Trim.Empty.Message. The
  // title key is built alike, ending in .Title.
  const ZAXString prefix = ZAX_FRAMEWORK "." + owner + ".";
  return ZAXSkuCom2DServices::DisplayMsg(ZAX_FRAMEWORK, prefix + texts.message + ".Message",
                                         prefix + texts.title + ".Title", style, parameters);
}

ZAXListValZAXBaseUnknown_var ObjectsToHighlight(const ZAXBaseUnknown_var& element) {
  const auto reference = element.As<ZAXIMfBRep>();
  // An intersection edge stands for itself, although it may be a boundary reference too. Other
  // references are replaced by their features, and if those can't be had, the empty list makes
  // HighLightElement return E_FAIL.
  if (!reference || element.Is<ZAXIMfIntersectionEdge>()) return {element};
  try {
    return reference->GetFeatures();
  } catch (const ZAXError&) {
    return {};
  }
}

}  // namespace

void ZAXSkuCom2DServices::Warn(const ZAXString& owner, const Case& texts, const ZAXMsgParameters& parameters) {
  Show(owner, texts, Box::Information, parameters);
}

void ZAXSkuCom2DServices::Warn(const ZAXCommand* owner, const Case& texts, const ZAXMsgParameters& parameters) {
  Warn(owner->GetResourceClass(), texts, parameters);
}

bool ZAXSkuCom2DServices::Ask(const ZAXString& owner, const Case& texts, const ZAXMsgParameters& parameters) {
  return Show(owner, texts, Box::Question, parameters);
}

bool ZAXSkuCom2DServices::Ask(const ZAXCommand* owner, const Case& texts, const ZAXMsgParameters& parameters) {
  return Ask(owner->GetResourceClass(), texts, parameters);
}

bool ZAXSkuCom2DServices::DisplayMsg(const ZAXString& catalogue, const ZAXString& messageKey, const ZAXString& titleKey,
                                     ZAXDlgStyle style, const ZAXMsgParameters& parameters) {
  ZAXMsgCatalog messages;
  // Without its catalogue no box appears, and the result is the same as for a No.
  if (!messages.LoadMsgCatalog(catalogue)) return false;
  const ZAXDlgAnswer answer = ZAXFrmNotify(style).DisplayBlocked(
      messages.GetCatalogMsg(messageKey).BuildMessage(parameters), messages.GetCatalogMsg(titleKey).BuildMessage());
  // An information box never yields true. For the other styles, whatever is not an explicit No
  // counts as consent.
  return style != Box::Information && answer != ZAXDlgAnswer::No;
}

void ZAXSkuCom2DServices::AddIndicator(ZAXCommand* father, ZAXListPtrZAXGuiTextSymbol& indicators,
                                       const ZAXBaseUnknown_var& element, const ZAXUnicodeString& text) {
  ZAXFrmEditor* const editor = ZAXFrmEditor::GetCurrentEditor();
  if (!father || !editor) return;
  // The caller's list takes ownership of the symbol.
  const auto& symbol = indicators.emplace_back(MakeOwned<ZAXGuiTextSymbol>(father, editor->GetISO()));
  symbol->AssociateText(text);
  symbol->SetReferenceSpec(element);
  symbol->SetColor(ZAXPalette::kHighlight);
  symbol->Refresh();
}

ZAXStatus ZAXSkuCom2DServices::HighLightElement(const ZAXBaseUnknown_var& element, bool emptyFirst) {
  if (!element) return E_INVALIDARG;
  ZAXFrmEditor* const editor = ZAXFrmEditor::GetCurrentEditor();
  if (!editor) return E_FAIL;
  // This comes before any path is built, so a call that ends in E_FAIL may still have cleared the
  // former highlight.
  if (emptyFirst) editor->GetHSO().Empty();

  ZAXStatus status = E_FAIL;
  for (const auto& object : ObjectsToHighlight(element)) {
    if (const auto path = ZAXSktEditorToolbox::BuildPath(object)) {
      editor->GetHSO().AddElement(path);
      status = S_OK;
    }
  }
  return status;
}

ZAXList<ZAXI2DWFGeometry_var> ZAXSkuCom2DServices::GetOutputGeomList(const ZAXISketch_var& sketch) {
  ZAXList<ZAXI2DWFGeometry_var> published;
  if (!sketch) return published;
  // Outputs without geometry are left out, and the others are returned in the reverse of the
  // sketch's order.
  for (const auto& output : sketch->GetChildren<ZAXI2DOutput>()) {
    if (auto geometry = output->GetGeometry()) published.push_back(std::move(geometry));
  }
  std::ranges::reverse(published);
  return published;
}

bool ZAXSkuCom2DServices::IsGeometryAlreadyPublish(const ZAXISketch_var& sketch, const ZAXI2DWFGeometry_var& geometry) {
  return GetOutputGeomList(sketch).Contains(geometry);
}

bool ZAXSkuCom2DServices::IsDegeneratedGeometry(const ZAXI2DWFGeometry_var& geometry) {
  if (geometry.IsNull()) return true;
  const auto curve = geometry.As<IDMCurve2D>();
  // A point is never degenerate, whereas something that is neither a curve nor a point always is.
  if (!curve) return !geometry.Is<IDMPoint2D>();
  // Ends that lie apart settle the matter. Past this line the ends meet: a line has then shrunk to
  // nothing, but an ellipse may be whole and needs a closer look.
  if (Distance(curve->GetStartPosition(), curve->GetEndPosition()) > Tolerance::GetResolution()) return false;
  if (curve.Is<IDMLine2D>()) return true;
  if (const auto ellipse = curve.As<IDMEllipse2D>()) {
    const ZAXEllipseData data = ellipse->GetEllipseData();
    const ZAXParamRange range = ellipse->GetRange();
    // The shorter radius decides: a major axis of 10 with ratio 0.5 gives 5, and with ratio 2 it
    // stays 10. A sweep of 0.1 is rejected, while a full turn of about 6.28 passes.
    return data.majorAxis.Norm() * std::min(data.ratio, 1.0) < kMinimumLength ||
           range.end - range.start < kMinimumSweep;
  }
  return curve->GetLength() < kMinimumLength;
}

bool ZAXSkuCom2DServices::IsFixed(const ZAXI2DConstraintAnalysis_var& analysis, const ZAXBaseUnknown_var& element) {
  // Output parameters, operators and whatever is not wireframe geometry count as fixed without
  // asking the analysis. Other geometry counts as free when there is no analysis.
  if (!element.Is<ZAXI2DWFGeometry>() || element.Is<ZAXI2DOutParameters>() || element.Is<ZAXI2DOperator>()) return true;
  if (!analysis) return false;
  // Besides an existing Fix, the impossibility of adding one also counts as fixed.
  return analysis->GetExistingTypes({element}).Contains(Cst::Fix) || !analysis->CanConstrain(Cst::Fix, {element});
}

ZAXI2DProfileOffset_var ZAXSkuCom2DServices::IsALocalProfileOffsetCst(const ZAXBaseUnknown_var& constraint) {
  const auto feature = constraint.As<ZAXISpecObject>();
  return feature.Is<ZAXI2DConstraint>() ? feature->GetFather().As<ZAXI2DProfileOffset>() : nullptr;
}

bool ZAXSkuCom2DServices::IsDraftingView(const ZAXISketch_var& sketch) {
  return sketch && (sketch->IsAKindOf("View") || sketch->IsAKindOf("View4VK") || sketch->IsAKindOf("2DDetail"));
}
