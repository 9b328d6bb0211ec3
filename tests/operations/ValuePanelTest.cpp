/*
 * Puts angle, scale and length panels into a dialog and checks how they round, refuse, report and
 * lay out values. The fixture subscribes to the dialog once and appends the value of each
 * notification to one list. Checks on that list therefore depend on the calls made earlier in the
 * same test, so inserting a notifying call shifts the later expectations.
 */
#include "ZAXSkuPanelTransfoValue.h"
#include "foundation/ZAXChangeValueNotification.h"
#include "tests/support/SketcherTest.h"

namespace {

using PanelSetup = ZAXSkuPanelTransfoValue::Setup;

class ValuePanelTest : public SketcherTest {
 protected:
  ValuePanelTest() {
    App();
    dialog->SetVisibility(true);
    dialog->AddAnalyseNotificationCB(nullptr, ZAXChangeValueNotification::MetaObject(),
                                     ZAXCommand::Callback([this](ZAXCommand*, const ZAXNotification_var& sent) {
                                       reported.push_back(sent.As<ZAXChangeValueNotification>()->GetValue());
                                     }));
  }

  Owned<ZAXDlgDialog> dialog = MakeOwned<ZAXDlgDialog>(nullptr, "Panel");
  std::vector<double> reported;
};

TEST_F(ValuePanelTest, AngleRoundsToItsStepOnlyWhenAskedAndReportsWhatIsNotSilent) {
  auto* panel = dialog->Add<ZAXSkuPanelAngle>(
      "AnglePanel", PanelSetup{.maximum = 360, .coarseStep = 5, .initialStepMode = true, .showLabel = true});
  panel->SetStep(15);
  // 52 is nearest to three steps of 15, hence 45. Being silent, this change is missing from the
  // reported list below.
  EXPECT_EQ(panel->SetValue(52, Dlg::Silently), S_OK);
  EXPECT_EQ(panel->GetValue(), 45);
  // 359 rounds to 24 steps, which is 360, and the full turn reads back as 0.
  EXPECT_EQ(panel->SetValue(359, Dlg::Notify), S_OK);
  EXPECT_EQ(panel->GetValue(), 0);
  // The value is 0 already, so the call succeeds but adds no second entry to the list.
  EXPECT_EQ(panel->SetValue(0, Dlg::Notify), S_OK);
  EXPECT_EQ(panel->SetValue(-10, Dlg::Notify), E_FAIL);
  // With a step of 15 this would round to 360, so the range has to be tested on the value as
  // given, before rounding.
  EXPECT_EQ(panel->SetValue(360.5, Dlg::Notify), E_FAIL);
  EXPECT_EQ(panel->GetValue(), 0);
  EXPECT_EQ(reported, std::vector<double>{0});

  // A silent value that changes nothing must not swallow the next one the user types; typed ones are not rounded.
  EXPECT_EQ(panel->SetValue(0, Dlg::Silently), S_OK);
  Play("set AnglePanel/A 52");
  EXPECT_EQ(reported, (std::vector<double>{0, 52}));

  Play("set StepMode off");
  EXPECT_EQ(panel->GetStep(), 1);
  EXPECT_EQ(panel->SetValue(52.4, Dlg::Silently), S_OK);
  EXPECT_EQ(panel->GetValue(), 52.4);
  // The coarse step set at the start comes back, not the 5 from the setup.
  Play("set StepMode on");
  EXPECT_EQ(panel->GetStep(), 15);
  // Setting a mode that is set already changes no step.
  for (const bool on : {true, false, false, true}) panel->SetStepMode(on);
  EXPECT_EQ(panel->GetStep(), 15);
  EXPECT_EQ(reported.size(), 2u);

  panel->SetSensitivity(false);
  Play("expect no sensitive AnglePanel/A\n expect no sensitive StepMode");
  panel->SetSensitivity(true);
  Play("expect sensitive AnglePanel/A\n expect sensitive StepMode\n expect visible Value");
}

TEST_F(ValuePanelTest, ScaleStartsInStepModeAndFineStepsWithout) {
  auto* panel = dialog->Add<ZAXSkuPanelScale>("ScalePanel");
  EXPECT_EQ(panel->GetMinMaxValue(), std::pair(0.1, 100.0));
  EXPECT_EQ(panel->GetValue(), 0.5);
  EXPECT_TRUE(panel->GetStepMode());
  EXPECT_EQ(panel->GetStep(), 0.1);
  EXPECT_EQ(panel->SetStepMode(false), S_OK);
  EXPECT_EQ(panel->GetStep(), 0.001);
  EXPECT_TRUE(reported.empty());
}

TEST_F(ValuePanelTest, LengthWithoutStepModeNeverRoundsAndSitsAlone) {
  auto* panel = dialog->Add<ZAXSkuPanelLength>(
      "LengthPanel",
      PanelSetup{.maximum = 1000, .coarseStep = 5, .initialValue = 12, .showStepMode = false, .showLabel = false});
  EXPECT_EQ(panel->GetValue(), 12);
  EXPECT_EQ(panel->SetStepMode(true), E_FAIL);
  EXPECT_FALSE(panel->GetStepMode());
  EXPECT_EQ(panel->SetValue(1000, Dlg::Notify), S_OK);
  // A step of 5 would have turned 23.7 into 25.
  EXPECT_EQ(panel->SetValue(23.7, Dlg::Notify), S_OK);
  EXPECT_EQ(reported, (std::vector<double>{1000, 23.7}));
  ASSERT_EQ(panel->GetChildren().size(), 1u);
  const auto cell = panel->GetChildren().front()->GetGridConstraints();
  ASSERT_TRUE(cell);
  // Without label and step mode box, the single child starts in the first column and spans both.
  EXPECT_EQ(std::tuple(cell->row, cell->column, cell->columnSpan), std::tuple(0, 0, 2));
}

}  // namespace
