/*
 * Drives a panel through script lines as a user would, and checks which names reach a control,
 * which input is refused and when callbacks run. Print gives the state of the open dialogs as
 * text, which shows both what input did and that a refusal changed nothing. The last test covers
 * message boxes, which take queued answers instead of waiting for a user.
 */
#include "host/dialog.h"

#include <gmock/gmock.h>

#include "standalone/dialog/MessageBoxes.h"
#include "tests/support/SketcherTest.h"

namespace {

using testing::HasSubstr;

// A panel with a control of each kind.
class DialogTest : public SketcherTest {
 protected:
  DialogTest() {
    App();
    // The range is open at 0 and closed at 1: 1 is accepted below, while 0 and 1.5 are refused.
    ratio->SetRange({ZAXVqeBound::Exclusive(0), ZAXVqeBound::Inclusive(1)});
    panel->Add<ZAXDlgFrame>("Left")->Add<ZAXVqeParamFrame>("", ratio);
    auto* right = panel->Add<ZAXDlgFrame>("Right");
    // Shares its name with the parameter shown under Left, so plain Ratio is ambiguous and a
    // script has to name the frame too.
    right->Add<ZAXDlgEditor>("Ratio", Dlg::Numerical);
    right->Add<ZAXDlgSpinner>("Copies", 1, 999);
    right->Add<ZAXDlgRadioButton>("First", true);
    right->Add<ZAXDlgRadioButton>("Second");
    panel->Add<ZAXDlgCombo>("Mode")->AddItems({"Sharp", "Round"});
    panel->Add<ZAXDlgCheckButton>("Hidden")->SetVisibility(false);
    list = panel->Add<ZAXDlgMultiList>("List", Dlg::MultiSelect);
    list->AddRow({"a", "1"});
    list->AddRow({"b", "2"});
    panel->SetVisibility(true);
  }

  const ZAXIVqeParm_var ratio = ZAXExtremeScaleServices::CreateVolatileLiteral(ZAXVqeType::Real, "Ratio", 0.5);
  Owned<ZAXDlgDialog> panel = MakeOwned<ZAXDlgDialog>(nullptr, "Panel");
  // Belongs to the panel and is valid only as long as the panel lives.
  ZAXDlgMultiList* list;
};

TEST_F(DialogTest, TakesInputUnderEveryFormOfName) {
  // A frame's name reaches the one control inside it, the frame between panel and control may be
  // left out, and a unique name needs no path. The rows 1 0 are read back in ascending order.
  Play(R"(set Left 1
          expect control Panel/Left/Ratio 1
          set Right/Ratio 12
          set Panel/Copies 3
          set Second on
          expect control First off
          set Mode 1
          set List 1 0
          expect control List 0 1
          expect row List 1 b 2)");
  // The parameter prints as a number but the editor as the text typed into it, and the hidden
  // check button does not appear.
  EXPECT_THAT(Print(), HasSubstr(R"("dialogs":{"Panel":{"Left/Ratio":1.0,"Right/Ratio":"12","Right/Copies":3,)"
                                 R"("Right/First":false,"Right/Second":true,"Mode":1,"List":[["a","1"],["b","2"]]}})"));
}

TEST_F(DialogTest, RefusesWhatTheUserCouldNotDoAndChangesNothing) {
  panel->SetOKSensitivity(false);
  // Taken after OK is made insensitive, so the final comparison covers the refused lines alone.
  const auto before = Print();
  const std::pair<const char*, const char*> cases[] = {
      {"set Ratio 1", "Panel/Left/Ratio, Panel/Right/Ratio"},
      {"set Left 0", "above 0"},
      {"set Left 1.5", "at most 1"},
      {"set Right/Ratio many", "whole number"},
      {"set Copies 2.5", "whole number"},
      {"set First off", "radio"},
      {"set Mode 0 1", "one row"},
      {"set List 2", "no row 2"},
      {"set Hidden on", "hidden"},
      {"set Nothing 1", "Panel/Mode"},
      {"press OK", "insensitive"},
      {"press Preview", "no such button"},
      {"press Other/Cancel", "Panel/Cancel"},
  };
  for (const auto& [line, reason] : cases) {
    const auto result = Try(line);
    EXPECT_EQ(result.outcome, script::Outcome::Refused) << line;
    EXPECT_THAT(result.message, HasSubstr(reason)) << line;
  }
  // Locking the parameter is enough to make the control that shows it insensitive.
  ratio->SetEditable(false);
  EXPECT_THAT(Try("set Left 1").message, HasSubstr("insensitive"));
  EXPECT_EQ(Print(), before);
}

TEST_F(DialogTest, NotifiesOfInputButNotOfSilentWrites) {
  int heard = 0;
  panel->AddAnalyseNotificationCB(list, list->GetListSelectNotification(), [&] { ++heard; });
  list->SetSelect(0);
  EXPECT_EQ(heard, 0);
  Play("set List 0\n set List 0");
  // Row 0 was already selected by the silent write, so both plays count although neither changes
  // the selection.
  EXPECT_EQ(heard, 2);
}

TEST_F(DialogTest, FillsAListsMenuAnewAndMayGoInsideACallback) {
  auto* menu = list->Add<ZAXDlgContextualMenu>("Menu");
  // The menu is filled whenever it opens and must be emptied before that, or the second right
  // click would give two items. Delete destroys the panel, and with it the list and the menu whose
  // callback is still running.
  menu->OnInput([&] { menu->AddItem("Delete", "Delete")->OnInput([&] { panel = nullptr; }); });
  Play("rightclick List\n rightclick List");
  EXPECT_EQ(App().GetMenu().size(), 1u);
  Play("menu Delete\n expect no dialog Panel");
}

TEST(MessageBox, KeepsAQueuedAnswerForTheNextQuestion) {
  auto& boxes = MessageBoxes::Get();
  boxes.QueueAnswer(false);
  // A box that offers just OK leaves the queued No for the next question. Once that is used up, a
  // question gets Yes.
  EXPECT_EQ(ZAXDlgNotify(Box::Information).DisplayBlocked({"Done.", "Done.Message"}, ""), ZAXDlgAnswer::Ok);
  EXPECT_EQ(ZAXDlgNotify(Box::Information | Box::YesNo).DisplayBlocked("Sure?", ""), ZAXDlgAnswer::No);
  EXPECT_EQ(ZAXDlgNotify(Box::Question).DisplayBlocked("Again?", ""), ZAXDlgAnswer::Yes);
  // The log keeps the key of a message where there is one, not its text, and must hold nothing
  // from before.
  EXPECT_THAT(boxes.GetLog(), testing::ElementsAre("Done.Message", "Sure?", "Again?"));
}

}  // namespace
