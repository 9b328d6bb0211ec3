#pragma once

#include <QMainWindow>

#include "standalone/frame/Application.h"

// The workshop's toolbars and menus in a window, with one action for each header.
class WorkshopBars {
 public:
  // Menus that the window has already take the workshop's entries for menus of the same title.
  WorkshopBars(Application& application, QMainWindow& window);

  void Refresh() const;

 private:
  QAction* ActionOf(const ZAXString& headerId);
  // The header, or the items of a radio header; none for an access that shows nothing.
  QList<QAction*> ActionsOf(const ZAXCmdAccess_var& access);
  void AddToolbar(const ZAXCmdContainer& container);
  void FillMenu(QMenu& menu, const ZAXCmdContainer& container);
  QMenu& FindMenu(const QString& title);
  void AddRemainingHeaders();

  Application& _application;
  QMainWindow& _window;
  std::map<ZAXString, QAction*> _actions;
  std::vector<std::function<void()>> _refreshers;
  // How far the last row or column of toolbars reaches in each area.
  std::map<Qt::ToolBarArea, int> _lineLengths;
};
