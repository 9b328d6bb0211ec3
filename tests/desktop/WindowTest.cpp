// The window under real mouse and key events.
#include <QTest>
#include <QtWidgets>

#include "host/settings.h"
#include "standalone/desktop/Look.h"
#include "standalone/desktop/MainWindow.h"
#include "standalone/desktop/NumberField.h"
#include "tests/support/SketcherTest.h"

namespace {

// Runs the real MainWindow over the sketch that the scripts work on, so a test can mix Play with
// mouse and key events and check either side against the other. A test calls Open before it uses
// the window helpers; whatever it plays earlier is already in the sketch when the window appears.
class WindowTest : public SketcherTest {
 protected:
  void Open() {
    // QApplication keeps references to the argument count and array, which must outlive it, hence
    // the statics.
    static int count = 1;
    static char name[] = "test";
    static char* arguments[] = {name};
    // Qt reads the platform when the application is constructed, so this has to come before the
    // emplace.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    _desktop.emplace(count, arguments);
    ApplyLook();
    _window.emplace(App());
    _window->Open();
    // Key sends to the window that has the focus, so the tests can't type until this one is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*_window));
  }

  // Lets the window catch up, as it does between two inputs of a person.
  static void Wait() { QTest::qWait(5); }

  SketchView* View() { return &_window->GetView(); }
  QPoint PixelOf(ZAXMathPoint2D position) { return View()->PixelOf(position).toPoint(); }
  void MoveTo(ZAXMathPoint2D position) {
    // The event goes to the native window, so the pixel is converted from the view's coordinates
    // to the window's.
    QTest::mouseMove(_window->windowHandle(), View()->mapTo(&*_window, PixelOf(position)));
    Wait();
  }
  void ClickAt(ZAXMathPoint2D position) {
    // The pointer travels there first, as a real one would, so hover handling has run before the
    // button goes down.
    MoveTo(position);
    QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf(position));
    Wait();
  }
  void PressButton(const QString& header) {
    for (auto* button : _window->findChildren<QToolButton*>()) {
      if (!button->defaultAction() || button->defaultAction()->objectName() != header) continue;
      // Clicks near the left edge, clear of the right side where a tool button with a menu has its
      // arrow.
      QTest::mouseClick(button, Qt::LeftButton, {}, {8, button->height() / 2});
      return Wait();
    }
    FAIL() << "no button " << header.toStdString();
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    // Keys go to whichever window has the focus, which may be a dialog. After a dialog opens or
    // closes, wait for the right window to become active before typing.
    QTest::keyClick(QGuiApplication::focusWindow(), static_cast<Qt::Key>(key), modifiers);
    Wait();
  }
  void TypeAndEnter(const std::string& digits) {
    // Qt's key codes for digits and the period equal their character codes, so the cast holds for
    // input such as 42.5. Lower-case letters have no such match.
    for (const char digit : digits) Key(digit);
    Key(Qt::Key_Return);
  }
  QImage Picture() {
    Wait();
    return View()->grab().toImage();
  }

  // The rows of the tree under the heading that begins so.
  std::vector<std::string> TreeRows(const QString& heading) {
    Wait();
    const QAbstractItemModel& tree = *_window->findChild<QTreeView*>()->model();
    // match compares by the start of the text and yields at most one hit here. Without one,
    // value(0) is an invalid index and the result is empty, just as for a heading without rows.
    const QModelIndex group = tree.match(tree.index(0, 0), Qt::DisplayRole, heading).value(0);
    std::vector<std::string> rows;
    for (int row = 0; group.isValid() && row < tree.rowCount(group); ++row) {
      rows.push_back(tree.index(row, 0, group).data().toString().simplified().toStdString());
    }
    return rows;
  }

  // The application is declared before the window, so it is destroyed after it; widgets must not
  // outlive their QApplication.
  std::optional<QApplication> _desktop;
  std::optional<MainWindow> _window;
};

TEST_F(WindowTest, DrawsTypesEditsAndUndoes) {
  Play("K = circle -40 30 15\n point 80 -60");
  Open();

  PressButton("2DRectangle");
  Play("expect state FirstPoint");
  ClickAt({10, -40});
  MoveTo({30, -20});
  // No field is clicked first: the digits go to the field that the command offers, and Return
  // moves on, so 42.5 and 17 become the two dimensions.
  TypeAndEnter("42.5");
  TypeAndEnter("17");
  Play("expect idle\n expect count line 4\n expect dimension distance 42.5\n expect dimension distance 17");

  // The circle has its centre at -40 30 and radius 15, so -25 30 lies on its rightmost point.
  ClickAt({-25, 30});
  QTest::mouseDClick(View(), Qt::LeftButton, {}, PixelOf({-25, 30}));
  Wait();
  auto* dialog = _window->findChild<QDialog*>("2DCirclePanel");
  ASSERT_TRUE(dialog && QTest::qWaitForWindowActive(dialog));
  // Focus gained by Tab selects the whole text of a spin box, so the typed 9 replaces the 15
  // instead of joining it.
  dialog->findChildren<QDoubleSpinBox*>().back()->setFocus(Qt::TabFocusReason);
  TypeAndEnter("9");
  Play("expect idle\n expect circle -40 30 9");

  // The shortcuts must reach the main window, not the closing dialog. The first undo takes back
  // the radius, the second the whole rectangle.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&*_window));
  Key(Qt::Key_Z, Qt::ControlModifier);
  Play("expect circle -40 30 15\n expect count line 4");
  Key(Qt::Key_Z, Qt::ControlModifier);
  Play("expect count line 0");
  Key(Qt::Key_Y, Qt::ControlModifier);
  PressButton("2DLine");
  Key(Qt::Key_Escape);
  Play("expect count line 4\n expect idle");
}

TEST_F(WindowTest, AComboShowsTheChoiceThatItsCommandHasTaken) {
  Play("A = line 0 0 20 5\n B = line 40 20 60 15\n start 2DConnect\n switch Spline\n pick A\n pick B");
  Open();
  Play("edit Connect.1");
  Wait();
  auto* combo = _window->findChild<QDialog*>("ZAXPanelEdit2DConnect")->findChild<QComboBox*>();
  // Home chooses the first entry. The key goes straight to the combo, whatever has the focus.
  QTest::keyClick(combo, Qt::Key_Home);
  Wait();
  Play("expect no sensitive FrameTension1");
  EXPECT_EQ(combo->currentText(), "Point");
}

TEST_F(WindowTest, ADimensionIsPickedOnItsValue) {
  Play("A = line 10 10 90 10\n L = constrain length A");
  Open();
  Picture();
  // The value stands 9 mm of screen above the line, whatever the zoom, so that distance is turned
  // into sketch units. With 4 pixels per mm and a zoom of 2, it is 36 pixels or 18 units, and the
  // click falls at y 28.
  ClickAt({50, 10 + 9 * App().GetViewer().GetPixelsPerMM() / App().GetViewer().GetMainViewpoint().GetZoom()});
  EXPECT_TRUE(App().GetEditor().GetCSO().Contains(Find("L")));
}

// Where the screen has room beside the window, a new dialog opens there and hides nothing of the view; where it has
// none, the dialog stands at the right edge of the view.
TEST_F(WindowTest, ANewDialogOpensBesideTheWindowWhereThereIsRoom) {
  Play("A = line 0 0 20 5");
  Open();
  const QRect screen = _window->screen()->availableGeometry();
  for (const auto& [hasRoom, header] : {std::pair(true, "2DPointCoord"), std::pair(false, "2DCircleCoord")}) {
    // On a screen 800 wide, the first window is 266 wide and leaves 524 to its right; the second
    // is 780 wide and leaves 10 on either side, too little for a dialog.
    _window->setGeometry(screen.left() + 10, screen.top() + 40, hasRoom ? screen.width() / 3 : screen.width() - 20,
                         screen.height() - 80);
    Wait();
    Play(std::string("start ") + header);
    Wait();
    auto* dialog = _window->findChild<QDialog*>();
    ASSERT_TRUE(dialog);
    // A dialog's geometry is in screen coordinates, so the view's rectangle is brought there
    // before the two are compared.
    const QRect view(View()->mapToGlobal(QPoint()), View()->size());
    EXPECT_EQ(dialog->geometry().intersects(view), !hasRoom) << header;
    EXPECT_TRUE(screen.contains(dialog->geometry()));
    Key(Qt::Key_Escape);
    Play("expect idle");
  }
}

TEST_F(WindowTest, TheWheelZoomsAtThePointer) {
  Open();
  // The pixel stays unrounded, unlike that of the fixture's PixelOf, because the last check allows
  // a drift of just 1e-6.
  const QPointF pointer = View()->PixelOf({40, 25});
  // Wheel angles count eighths of a degree, 120 for a usual notch, so 360 is three notches.
  QWheelEvent wheel(pointer, View()->mapToGlobal(pointer), {}, {0, 360}, {}, {}, Qt::NoScrollPhase, false);
  const double before = App().GetViewer().GetMainViewpoint().GetZoom();
  QApplication::sendEvent(View(), &wheel);
  EXPECT_GT(App().GetViewer().GetMainViewpoint().GetZoom(), before);
  EXPECT_LT(QLineF(pointer, View()->PixelOf({40, 25})).length(), 1e-6);
}

TEST_F(WindowTest, TheTreeShowsLinksOutputsAndOrientation) {
  using Rows = std::vector<std::string>;
  Play("S = sphere 0 60 0 10\n A = line 10 10 50 10\n B = line 50 10 50 30");
  Open();

  Play("start 2DUseEdgeIntersection\n pick S face 0 60 10\n press OK");
  // The sphere is centred in the sketch plane, so its face cuts the plane in a circle, listed as
  // Circle.1 among the curves below.
  EXPECT_EQ(TreeRows("Linked"), Rows{"Intersection.1 ← S/Face.1"});
  Play("select Intersection.1\n start PrtInactive");
  EXPECT_EQ(TreeRows("Linked"), Rows{"Intersection.1 ← S/Face.1 (inactive)"});

  Play("select A\n start 2DOutput\n select A B\n start 2DOutputProfile\n set ProfileName Rim\n press OK");
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(TreeRows("Outputs"), (Rows{"Output.1 ← A", "Rim ← A, B"}));
  Play("undo");
  EXPECT_EQ(TreeRows("Outputs"), Rows{"Output.1 ← A"});

  Play("run ZAXSkuSketchOrientCmd");
  // The click lands half a unit from the start of A. B continues A at 50 10 and is reversed with
  // it.
  ClickAt({10.5, 10});
  Play("press Close");
  EXPECT_EQ(TreeRows("Curves"), (Rows{"A (reversed)", "B (reversed)", "Circle.1 ← Intersection.1"}));
  // The undo takes back the reversal. Isolating then cuts the link: the circle stays as a plain
  // curve and the heading has no rows left.
  Play("undo\n select Circle.1\n start 2DIsolate");
  EXPECT_EQ(TreeRows("Curves"), (Rows{"A", "B", "Circle.1"}));
  EXPECT_EQ(TreeRows("Linked"), Rows{});
}

TEST_F(WindowTest, ATurnedViewPicksTheSideOfASolid) {
  Play("box 10 10 -10 40 20 20");
  Open();
  const QPoint middle = View()->rect().center();
  QTest::mousePress(View(), Qt::MiddleButton, Qt::ShiftModifier, middle);
  // Built by hand because the move must carry the middle button and Shift, for which
  // QTest::mouseMove has no parameters.
  QMouseEvent turn(QEvent::MouseMove, middle + QPoint(-50, -120), middle, {}, Qt::MiddleButton, Qt::ShiftModifier);
  QApplication::sendEvent(View(), &turn);
  QTest::mouseRelease(View(), Qt::MiddleButton, Qt::ShiftModifier, middle);

  Play("start 2DUseEdgeIntersection");
  // Seen from straight above, this face is a mere edge; the turn brings it into sight. The box
  // spans 10 to 50 in x and -10 to 10 in z, so the sketch point 30 10 is the centre of its face at
  // y 10.
  ClickAt({30, 10});  // the middle of the box's front face
  Play("press OK\n expect line 10 10 50 10\n expect count line 1");
}

TEST_F(WindowTest, ThePictureKeepsNoTraceOfWhatHasGone) {
  Play("A = line 10 10 90 10\n B = line 90 10 90 60\n L = constrain length A\n circle 40 40 12");
  Open();
  const QImage before = Picture();
  // Each picture is compared with the first one, not with the one before. The closing undos take
  // back the rectangle and the 55, and the pointer moves far off so that no highlight is left in
  // the picture.
  for (const char* step :
       {"dimension L 55", "start 2DRectangle\n click 20 20\n move 30 30", "move 70 50", "click 60 55", "select"}) {
    Play(step);
    EXPECT_NE(Picture(), before) << step;
  }
  Play("undo\n undo\n move 500 500");
  EXPECT_EQ(Picture(), before);
}

TEST_F(WindowTest, ColorsFollowAStatusThatChangesFromAfar) {
  Play("A = line 0 0 50 0\n B = line 50 0 50 30\n C = line 50 30 0 0\n constrain length A\n constrain length B");
  Play("constrain length C\n constrain horizontal A");
  Open();
  for (const char* step : {"constrain coincident A.start O", "constrain angle A B", "undo", "undo"}) {
    // Paints the state before the step, so that the next picture comes from an update of a view
    // already drawn.
    Picture();
    Play(step);
    const QImage updated = Picture();
    // A new window draws from scratch and serves as the reference: a colour that the old window
    // failed to refresh would show as a difference.
    _window.emplace(App()).Open();
    EXPECT_EQ(updated, Picture()) << step;
  }
}

// The length makes the chamfer as soon as it is typed, so the status line asks for the angle before it, wherever the
// palette shows the two fields.
TEST_F(WindowTest, TheChamferAsksForItsAngleBeforeTheLengthThatEndsIt) {
  Play("line 0 0 40 0\n line 0 0 0 30");
  Open();
  for (const char* key : {"AngleHyp", "L1Angle"}) {
    for (const bool lengthFirst : {false, true}) {
      // The flag decides which field the palette shows first, so it is set before the command
      // starts. Both values run with both switches, and the prompt must name the angle first in
      // all four cases.
      ZAXSkuFLAGS::QOV_INVERT_ANGLE_LENGTH_CHAMFER = lengthFirst;
      Play(std::string("start 2DChamfer\n click 20 0\n click 0 20\n switch ") + key);
      MoveTo({3, 3});
      const auto fields = _window->findChild<QToolBar*>("Palette")->findChildren<NumberField*>();
      ASSERT_EQ(fields.size(), 2);
      EXPECT_EQ(fields.front()->objectName().endsWith("Length"), lengthFirst) << key;
      const QString prompt = _window->statusBar()->findChild<QLabel*>()->text();
      EXPECT_LT(prompt.indexOf("angle"), prompt.indexOf("length")) << prompt.toStdString();
      Key(Qt::Key_Escape);
    }
  }
}

// A script may end with a contextual menu open: the window shows it where it was asked for, and in its picture.
TEST_F(WindowTest, AMenuLeftOpenIsShownAndChosenFrom) {
  Play("A = line 10 10 90 30\n rightclick 50 20");
  Open();
  Wait();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(menu);
  // The script's right click at 50 20 falls on the middle of A, and the menu must open at that
  // same spot on the screen.
  EXPECT_EQ(menu->pos(), View()->mapToGlobal(PixelOf({50, 20})));
  // A menu is a window of its own, so a plain grab lacks it while TakeScreenshot has to include
  // it.
  EXPECT_NE(_window->TakeScreenshot(), _window->grab().toImage());

  const auto actions = menu->actions();
  const auto horizontal = std::ranges::find(actions, "Horizontal", &QAction::text);
  ASSERT_NE(horizontal, actions.end());
  (*horizontal)->trigger();
  Play("expect constraints horizontal 1");
}

// Headers that no toolbar or menu of the layout holds can still be started, all but the placeholders.
TEST_F(WindowTest, TheLastMenuHoldsTheHeadersWithoutAPlace) {
  // The flags are set before Open, so that the window is built with them.
  ZAXSkvFLAGS::KSV_PLQ_IN = ZAXSkuFLAGS::SKETCHER_DEV = true;
  Open();
  const QMenu* more = _window->menuBar()->actions().back()->menu();
  QStringList headers;
  for (const QAction* action : more->actions()) headers.push_back(action->objectName());
  EXPECT_TRUE(headers.contains("ExitSketcher"));
  EXPECT_TRUE(headers.contains("2DHexagon"));
  EXPECT_FALSE(headers.contains("OpenInNewWnd"));
  EXPECT_FALSE(headers.contains("2DLine"));
}

// Nothing hides behind the arrow that a toolbar too long for the window would show.
TEST_F(WindowTest, EveryButtonOfTheAlternativeLayoutIsInSight) {
  ZAXSkvFLAGS::KSV_PLQ_IN = ZAXUILevelManager::WRQ_SECTION_PROJECT = ZAXUILevelManager::WRQ_SECTION_PROJECT2 = true;
  Open();
  Wait();
  for (const QToolBar* toolbar : _window->findChildren<QToolBar*>()) {
    // Qt gives the overflow arrow of a toolbar this name. The button can exist while hidden, so
    // what counts is its visibility.
    for (const QWidget* more : toolbar->findChildren<QToolButton*>("qt_toolbar_ext_button")) {
      EXPECT_FALSE(more->isVisible()) << toolbar->objectName().toStdString();
    }
  }
}

}  // namespace
