#pragma once

#include "host/dialog.h"

// The dialog of the sketch analysis. A control that the host's switches leave out is null.
class ZAXPanel2DAnalyse : public ZAXFrmDialog {
 public:
  enum class Page { Geometry = 0, Projections = 1, Diagnosis = 2 };
  // One on each page.
  using Buttons = std::array<ZAXDlgPushButton*, 3>;

  ZAXPanel2DAnalyse(ZAXCommand* command, bool hasInvertButton);

  Page GetPage() const { return static_cast<Page>(tabs->GetSelectedPage()); }
  ZAXDlgMultiList& GetCurrentList() const {
    return *std::array{geometryList, projectionList, diagnosisList}.at(tabs->GetSelectedPage());
  }

  // The hide buttons then offer the opposite.
  void ShowConstraintsHidden(bool hidden);
  void ShowConstructionHidden(bool hidden);
  static void Enable(std::initializer_list<ZAXDialog*> controls, bool sensitive);

  ZAXDlgTabContainer* tabs;
  ZAXDlgTabPage* projectionPage = nullptr;
  ZAXDlgEditor* generalStatus = nullptr;
  ZAXDlgEditor* solvingStatus = nullptr;
  ZAXDlgMultiList* geometryList = nullptr;
  ZAXDlgMultiList* projectionList = nullptr;
  ZAXDlgMultiList* diagnosisList = nullptr;

  ZAXDlgPushButton* construction = nullptr;
  ZAXDlgPushButton* close = nullptr;
  ZAXDlgPushButton* invert = nullptr;
  ZAXDlgPushButton* fixTogether = nullptr;
  ZAXDlgPushButton* isolate = nullptr;
  ZAXDlgPushButton* inactivate = nullptr;
  ZAXDlgPushButton* reroute = nullptr;
  Buttons remove{};
  Buttons hideConstraints{};
  Buttons hideConstruction{};
  // Stands for the hide buttons where there is no diagnosis page.
  ZAXDlgCheckButton* hideConstraintsCheck = nullptr;

 private:
  void BuildGeometryPage(bool hasInvertButton);
  void BuildProjectionPage();
  void BuildDiagnosisPage();
  void AddHideButtons(ZAXDlgFrame& bar, Page page, int column);
};
