#pragma once

#include "host/command.h"
#include "host/constraint.h"
#include "host/dialog/MessageBox.h"
#include "host/sketch.h"

class ZAXGuiTextSymbol;
using ZAXListPtrZAXGuiTextSymbol = std::vector<Owned<ZAXGuiTextSymbol>>;

// Message boxes, indicators and highlights, and the questions that many commands ask about geometry.
class ZAXSkuCom2DServices {
 public:
  // Names the texts "ZuvevuduZU.<owner>.<title>.Title" and "ZuvevuduZU.<owner>.<message>.Message". Most boxes have one
  // case for both.
  struct Case {
    Case(const char* both) : title(both), message(both) {}
    Case(const ZAXString& both) : title(both), message(both) {}
    Case(ZAXString title, ZAXString message) : title(std::move(title)), message(std::move(message)) {}

    ZAXString title;
    ZAXString message;
  };

  // The owner is a name, or a command, which stands for its resource class:
  //   ZAXSkuCom2DServices::Warn(this, "NoSolution");
  //   if (!ZAXSkuCom2DServices::Ask(this, {"Projection", "NotAll"}, {count})) return;
  static void Warn(const ZAXString& owner, const Case& texts, const ZAXMsgParameters& parameters = {});
  static void Warn(const ZAXCommand* owner, const Case& texts, const ZAXMsgParameters& parameters = {});
  static bool Ask(const ZAXString& owner, const Case& texts, const ZAXMsgParameters& parameters = {});
  static bool Ask(const ZAXCommand* owner, const Case& texts, const ZAXMsgParameters& parameters = {});
  // True when the user agreed, so never for an information box. Without the catalogue nothing is shown.
  static bool DisplayMsg(const ZAXString& catalogue, const ZAXString& messageKey, const ZAXString& titleKey,
                         ZAXDlgStyle style, const ZAXMsgParameters& parameters = {});

  // Writes a text beside the element, for as long as the list holds it.
  static void AddIndicator(ZAXCommand* father, ZAXListPtrZAXGuiTextSymbol& indicators,
                           const ZAXBaseUnknown_var& element, const ZAXUnicodeString& text);
  static void RemoveAllIndicators(ZAXListPtrZAXGuiTextSymbol& indicators) { indicators.clear(); }
  // A reference to a cell lights up the features that the cell comes from.
  static ZAXStatus HighLightElement(const ZAXBaseUnknown_var& element, bool emptyFirst);

  // What the sketch's outputs publish, newest first; profiles are left out.
  static ZAXList<ZAXI2DWFGeometry_var> GetOutputGeomList(const ZAXISketch_var& sketch);
  static bool IsGeometryAlreadyPublish(const ZAXISketch_var& sketch, const ZAXI2DWFGeometry_var& geometry);
  // True for a curve that has shrunk to a point, and for what is neither a curve nor a point.
  static bool IsDegeneratedGeometry(const ZAXI2DWFGeometry_var& geometry);
  // True when a fix constraint would add nothing: the element has one, cannot move anyway, or is no sketch geometry.
  static bool IsFixed(const ZAXI2DConstraintAnalysis_var& analysis, const ZAXBaseUnknown_var& element);
  // The profile offset of which the constraint is a local value; null for any other.
  static ZAXI2DProfileOffset_var IsALocalProfileOffsetCst(const ZAXBaseUnknown_var& constraint);
  // True for the sketch of a drawing's view, as opposed to that of a part.
  static bool IsDraftingView(const ZAXISketch_var& sketch);
};
