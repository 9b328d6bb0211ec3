/*
 * Marks the candidates of a search with rings while the agent is engaged. The agent itself is the
 * element that Engage adds to the editor's ISO and Disengage removes, and
 * ZAXAgtForAutoSearchVisu2D, tied to it, draws the candidates it holds.
 */
#include "analysis/ZAXAgtForAutoSearch.h"

#include "foundation/ZAXCustomSymbolRepGP.h"
#include "host/frame.h"
#include "host/settings.h"
#include "host/visualization.h"

void ZAXAgtForAutoSearch::SetAmbiguityList(ZAXListValZAXBaseUnknown_var candidates) {
  // The list is replaced before the update, since BuildRep reads it back from the agent.
  _candidates = std::move(candidates);
  ZAXFrmEditor::GetCurrentEditor()->GetISO().UpdateElement(this);
}

void ZAXAgtForAutoSearch::Engage() { ZAXFrmEditor::GetCurrentEditor()->GetISO().AddElement(this); }

void ZAXAgtForAutoSearch::Disengage(ZAXCancelKind /*kind*/) {
  ZAXFrmEditor::GetCurrentEditor()->GetISO().RemoveElement(this);
}

// A ring around each candidate.
class ZAXAgtForAutoSearchVisu2D : public ZAXExtIVisu {
  ZAX_CLASS(ZAXAgtForAutoSearchVisu2D, ZAXExtIVisu)

  ZAXRep_var BuildRep() override {
    constexpr double kRadius = 2.5;
    constexpr int kThickness = 3;
    const auto bag = Make<ZAX3DBagRep>();
    // Colour and thickness are set on the bag and inherited, so the rings carry none of their own.
    bag->SetInheritanceMode(ZAXInherit::kColor | ZAXInherit::kLineType | ZAXInherit::kThickness);
    bag->SetColorRGBA(ZAXSketcherSettings::GetSketcherSettings()->GetSearchColor());
    bag->SetThickness(kThickness);
    // Candidates that are not points get no ring.
    for (const auto& point : Extended<ZAXAgtForAutoSearch>()->GetAmbiguityList().OfType<ZAXI2DPoint>()) {
      bag->AddChild(Make<ZAX3DCustomRep>(Make<ZAXCustomSymbolRepGP>(point->GetPosition(), kRadius)));
    }
    return bag;
  }
};

ZAX_EXTENDS(ZAXAgtForAutoSearchVisu2D, "ZAXAgtForAutoSearch")
ZAX_TIE(ZAXI3DGeoVisu, ZAXAgtForAutoSearchVisu2D)
