/*
 * Builds the main window around the sketch view and keeps it in step with the application. User
 * input goes to the application or the view; when the engine reports a finished event, AfterEvent
 * starts a timer, and Refresh then updates the widgets from the event loop. Refresh also opens and
 * closes dialog windows to match the application's open dialogs, and Place finds room for new
 * ones. Most actions wait for an idle engine: menu commands, recurring ticks and refreshes are
 * skipped while it is busy.
 */
#include "standalone/desktop/MainWindow.h"

#include <QtWidgets>

#include "host/settings.h"
#include "standalone/command/Engine.h"
#include "standalone/desktop/Look.h"
#include "standalone/desktop/PopUps.h"
#include "standalone/dialog/OpenDialogs.h"

namespace {

constexpr int kTick = 40;  // milliseconds between two recurring events
constexpr int kTitleBar = 26;
constexpr double kZoomStep = 1.5;

QString DescribeStatus(model::Sketch& sketch) {
  switch (sketch.GetStatus()) {
    case ZAXSolvingStatus::OverDefined:
      return WindowText("Status.OverDefined");
    case ZAXSolvingStatus::Inconsistent:
      return WindowText("Status.Inconsistent");
    case ZAXSolvingStatus::WellDefined:
      return WindowText("Status.WellDefined");
    // Every other status is shown as under-defined, with the number of freedoms left.
    default:
      return WindowText("Status.UnderDefined", {std::to_string(sketch.Solver().GetFreedoms())});
  }
}

}  // namespace

MainWindow::MainWindow(Application& application)
    : _application(application),
      _view(new SketchView(application)),
      _palette(new ToolsPalette(_view)),
      _tree(new FeatureTree(application)) {
  setWindowTitle(ToQt(application.GetWorkshop()->GetTitle()));
  setWindowIcon(IconOf("2DContour"));
  setIconSize({24, 24});
  resize(1400, 900);

  auto* work = new QWidget;
  auto* column = new QVBoxLayout(work);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(_palette);
  column->addWidget(_view, 1);
  auto* splitter = new QSplitter;
  splitter->addWidget(_tree);
  splitter->addWidget(work);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);

  // The prompt's length does not count in the layout, so a long text cannot widen the window.
  _prompt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(_prompt, 1);
  statusBar()->addPermanentWidget(_position);
  statusBar()->addPermanentWidget(_status);
  AddMenus();
  _bars.emplace(application, *this);

  // A key that begins a number, such as "7" or "-", goes from the view to the palette, which may
  // start typing with it. Other keys, and those without text, answer false.
  _view->keyPressed = [this](QKeyEvent& event) {
    static const QRegularExpression startsANumber("^[-+.,0-9]$");
    return event.text().contains(startsANumber) && _palette->StartTyping(event);
  };
  _view->setFocus();
  // One timer for all events: starting it again while it runs merges several events into one
  // Refresh.
  _refresh.setSingleShot(true);
  connect(&_refresh, &QTimer::timeout, this, &MainWindow::Refresh);
  connect(&_recurringEvent, &QTimer::timeout, this, [this] {
    if (!Engine::Get().IsBusy()) _application.Tick();
  });
  _subscriptions.AddCallback(Engine::Get().eventDone, [this] { AfterEvent(); });
  _subscriptions.AddCallback(ZAXApplicationFrame::GetFrame()->becameBusy, [this] { _view->setCursor(Qt::WaitCursor); });
  // The presenter and the callbacks above hold this window, so the destructor has to take them
  // back.
  MessageBoxes::Get().SetPresenter([this](const MessageBox& box) { return ShowMessageBox(this, box); });
}

void MainWindow::Open() {
  show();
  QCoreApplication::processEvents();  // Dialogs and the view are placed by the window's final layout.
  // Called directly, not through the timer, so that dialogs left open by a script exist before Fit
  // measures them. The second round of events lets them settle.
  Refresh();
  QCoreApplication::processEvents();
  Fit();
  // A menu that a script has left open is shown at the pointer, even where a screen smaller than the window would
  // push it aside.
  const auto position = ZAXFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetMousePosition();
  const QPoint pixel = _view->mapToGlobal(position ? _view->PixelOf(*position).toPoint() : _view->rect().center());
  if (QMenu* menu = ShowMenu(_view, _application.GetMenu(), pixel,
                             [this](const MenuEntry& entry) { _application.Choose(entry); })) {
    menu->move(pixel);
  }
}

// Into what the dialogs at the right leave free.
void MainWindow::Fit() {
  int free = _view->width();
  for (const DialogWindow* dialog : _dialogs) {
    const int left = _view->mapFromGlobal(dialog->geometry().topLeft()).x();
    // A dialog that begins in the left third is ignored, as fitting beside it would leave too
    // little room. In a view 1200 wide, a dialog at 900 leaves 900, one at 300 is passed over, and
    // one beside the window at 1250 changes nothing.
    if (left > _view->width() / 3) free = std::min(free, left);
  }
  _view->Fit(free);
}

MainWindow::~MainWindow() {
  // The message boxes and the engine live on without this window and would otherwise call into a
  // destroyed object.
  MessageBoxes::Get().SetPresenter({});
  _subscriptions.RemoveSubscriberCallbacks();
  qDeleteAll(_dialogs);
}

void MainWindow::AddMenus() {
  auto* toolbar = addToolBar(WindowText("General"));
  toolbar->setObjectName("General");
  // One name serves as icon, message key and object name. RefreshDialogs finds the "Escape" action
  // by it, so renaming that one breaks its shortcut in dialogs.
  const auto add = [&](QMenu* menu, const ZAXString& name, const QList<QKeySequence>& keys, std::function<void()> act) {
    QAction* action = menu->addAction(IconOf(name), WindowText(name), [act] {
      // Checked when the action is triggered, since a shortcut can arrive while a command is still
      // at work.
      if (!Engine::Get().IsBusy()) act();
    });
    action->setObjectName(ToQt(name));
    action->setShortcuts(keys);
    // Only actions with an icon get a toolbar button; the others stay in the menu.
    if (!action->icon().isNull()) toolbar->addAction(action);
    return action;
  };
  add(menuBar()->addMenu(WindowText("File")), "Quit", {Qt::CTRL | Qt::Key_Q}, [this] { close(); });

  QMenu* edit = menuBar()->addMenu(WindowText("Edit"));
  _undo = add(edit, "Undo", {Qt::CTRL | Qt::Key_Z}, [this] { _application.Undo(); });
  _redo = add(edit, "Redo", {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, [this] { _application.Redo(); });
  // The workshop has no button for it, yet a link with a new support waits for it.
  add(edit, "UpdateSketch", {Qt::CTRL | Qt::Key_U}, [this] { _application.StartHeader("UpdateHeader"); });
  add(edit, "Escape", {Qt::Key_Escape}, [this] { _application.Escape(); });

  QMenu* view = menuBar()->addMenu(WindowText("View"));
  add(view, "Fit", {Qt::CTRL | Qt::Key_0}, [this] { Fit(); });
  add(view, "FaceSketch", {Qt::CTRL | Qt::Key_1}, [this] { _view->FaceSketch(); });
  add(view, "ZoomIn", {QKeySequence::ZoomIn}, [this] { _view->Zoom(kZoomStep, _view->rect().center()); });
  add(view, "ZoomOut", {QKeySequence::ZoomOut}, [this] { _view->Zoom(1 / kZoomStep, _view->rect().center()); });
}

// Several events may come of one input, and a widget must not be rebuilt while it reports that input.
void MainWindow::AfterEvent() {
  // Stays true only if each event since the timer was started was a pointer move. A click followed
  // by a move before the refresh gives false for the click, and the move cannot turn it back while
  // the timer is active.
  _onlyPointerMoved = _view->IsTrackingPointer() && (_onlyPointerMoved || !_refresh.isActive());
  _refresh.start();
}

void MainWindow::Refresh() {
  if (Engine::Get().IsBusy()) return;
  _palette->Refresh();
  RefreshDialogs();
  RefreshStatus();
  // After mere pointer moves the bars, the tree, the undo buttons and the solving status keep what
  // they show.
  if (_onlyPointerMoved) return;

  _bars->Refresh();
  _tree->Refresh();
  _undo->setEnabled(Engine::Get().CanUndo());
  _redo->setEnabled(Engine::Get().CanRedo());
  _status->setText(DescribeStatus(*_application.GetSketch().As<model::Sketch>()));
  if (!ZAXApplication::MainApplication()->HasSubscribers()) {
    _recurringEvent.stop();
  } else if (!_recurringEvent.isActive()) {
    _recurringEvent.start(kTick);
  }
}

void MainWindow::RefreshStatus() {
  const auto errors = _application.TakeErrors();
  // The first match wins: an error hides the prompt, and of several errors only the first is
  // shown.
  _prompt->setText(!errors.empty()                          ? WindowText("Failure", {errors.front()})
                   : Engine::Get().GetRunningCommand()      ? ToQt(Engine::Get().GetPrompt())
                   : ZAXSktEditorToolbox::GetActiveSketch() ? WindowText("Idle")
                                                            : WindowText("SketchLeft"));
  const auto position = ZAXFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetMousePosition();
  const auto number = [](double value) { return QString::number(value, 'f', 3).toStdString(); };
  const bool isShown = position && ZAXSketcherSettings::GetSketcherSettings()->GetCursorCoordinates();
  _position->setText(isShown ? WindowText("Position", {number(position->x), number(position->y)}) : QString());
}

void MainWindow::RefreshDialogs() {
  const ZAXList<ZAXDlgDialog_var> open = GetOpenDialogs();
  // Closed dialogs go first, so that their places are remembered and they no longer take up room
  // when Place puts the new ones. deleteLater leaves the deletion to the event loop, in case the
  // window is still handling an event.
  std::erase_if(_dialogs, [&](DialogWindow* window) {
    if (open.Contains(window->GetDialog())) return false;
    _dialogPlaces[window->GetDialog()->GetName()] = window->pos();
    window->hide();
    window->deleteLater();
    activateWindow();
    return true;
  });
  for (DialogWindow* window : _dialogs) window->Refresh();
  for (const auto& dialog : open) {
    if (std::ranges::find(_dialogs, dialog, &DialogWindow::GetDialog) != _dialogs.end()) continue;
    auto* window = new DialogWindow(dialog, this);
    // A dialog is a window of its own, so it needs these actions for their shortcuts to work while
    // it has the focus.
    window->addActions({_undo, _redo, findChild<QAction*>("Escape")});
    Place(*window);
    window->show();
    // Added only after Place, which would otherwise take the new window for an obstacle to itself.
    _dialogs.push_back(window);
  }
}

// Where the user left it; or else beside the window, below the dialogs that are open there, where the screen has room
// for it, so that it hides nothing of the sketch; or else at the right edge of the view, below the dialogs that are
// open or, without room there, in the lower left corner, where it hides least of the sketch.
void MainWindow::Place(DialogWindow& dialog) const {
  // Places are kept by dialog name, so a later dialog of the same name opens where the last one
  // was closed.
  if (const auto left = _dialogPlaces.find(dialog.GetDialog()->GetName()); left != _dialogPlaces.end()) {
    return dialog.move(left->second);
  }
  constexpr int kGap = 12;
  QPoint beside(frameGeometry().right() + kGap, _view->mapToGlobal(QPoint()).y() + kTitleBar);
  for (const DialogWindow* other : _dialogs) {
    // Only dialogs that start at or right of this column push the new one down. One that ends at
    // 400 moves it to 400 + 12 + 26 = 438, which leaves room for a title bar.
    if (other->x() >= beside.x()) beside.setY(std::max(beside.y(), other->geometry().bottom() + kGap + kTitleBar));
  }
  const QRect room = screen()->availableGeometry();
  // The whole dialog, with its title bar, has to fit on the screen; otherwise it goes inside the
  // window.
  if (room.contains(QRect(beside - QPoint(0, kTitleBar), dialog.size() + QSize(0, kTitleBar)))) {
    return dialog.move(beside);
  }
  QPoint corner = _view->mapToGlobal(_view->rect().topRight()) + QPoint(-dialog.width() - kGap, kGap + kTitleBar);
  for (const DialogWindow* other : _dialogs)
    corner.setY(std::max(corner.y(), other->geometry().bottom() + kGap + kTitleBar));
  // With the window's bottom at 900 and a dialog 300 high, the lowest place is 600. A corner at
  // 650 is too low: the first dialog moves up to 600, and a later one goes to the lower left.
  if (const int lowest = geometry().bottom() - dialog.height(); corner.y() > lowest) {
    const int viewBottom = _view->mapToGlobal(_view->rect().bottomLeft()).y();
    corner = _dialogs.empty() ? QPoint(corner.x(), lowest)
                              : QPoint(geometry().left() + kGap, viewBottom - dialog.height() - kGap);
  }
  dialog.move(corner);
}

QImage MainWindow::TakeScreenshot() {
  // Lets pending layouts, repaints and refreshes happen before the picture is taken.
  QCoreApplication::processEvents();
  // Grabbing covers only this window and its child widgets. Dialogs and menus are windows of their
  // own and are painted on top below.
  QImage image = grab().toImage();
  QPainter painter(&image);
  for (DialogWindow* dialog : _dialogs) {
    // The desktop's window frames cannot be grabbed, so plain ones stand in.
    const QRect body(mapFromGlobal(dialog->mapToGlobal(QPoint())), dialog->size());
    const QRect title(body.left(), body.top() - kTitleBar, body.width(), kTitleBar);
    painter.fillRect((body | title).adjusted(-1, -1, 1, 1), ToQt(Colors::kDimension));
    painter.setPen(Qt::white);
    painter.drawText(title.adjusted(8, 0, 0, 0), Qt::AlignVCenter, dialog->windowTitle());
    painter.drawPixmap(body, dialog->grab());
  }
  // Menus come after the dialogs, so that an open menu covers them as it does on the screen.
  for (QWidget* popUp : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMenu*>(popUp) && popUp->isVisible())
      painter.drawPixmap(mapFromGlobal(popUp->pos()), popUp->grab());
  }
  return image;
}
