#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "standalone/desktop/DialogWindow.h"
#include "standalone/desktop/FeatureTree.h"
#include "standalone/desktop/SketchView.h"
#include "standalone/desktop/ToolsPalette.h"
#include "standalone/desktop/WorkshopBars.h"

// Shows an application, and gives it the user's input. It knows no command.
class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(Application& application);
  ~MainWindow() override;

  // Shows the window, with all of the sketch in view.
  void Open();
  SketchView& GetView() const { return *_view; }
  // The window with its open dialogs and menu.
  QImage TakeScreenshot();

 private:
  void AddMenus();
  void Fit();
  void AfterEvent();
  void Refresh();
  void RefreshStatus();
  void RefreshDialogs();
  void Place(DialogWindow& dialog) const;

  Application& _application;
  SketchView* _view;
  ToolsPalette* _palette;
  FeatureTree* _tree;
  QLabel* _prompt = new QLabel;
  QLabel* _position = new QLabel;
  QLabel* _status = new QLabel;
  QAction* _undo = nullptr;
  QAction* _redo = nullptr;
  std::optional<WorkshopBars> _bars;
  std::vector<DialogWindow*> _dialogs;
  std::map<ZAXString, QPoint> _dialogPlaces;

  QTimer _refresh;
  QTimer _recurringEvent;
  ZAXEventSubscriber _subscriptions;
  bool _onlyPointerMoved = false;
};
