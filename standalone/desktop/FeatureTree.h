#pragma once

#include <QTreeView>

#include "standalone/frame/Application.h"

// The features of the part by their kind. It has no selection of its own, but shows the editor's.
class FeatureTree : public QTreeView {
 public:
  explicit FeatureTree(Application& application);

  void Refresh();
  QSize sizeHint() const override { return {210, 400}; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  class Rows;

  // Null on a group, and while a command waits for the answer to a message box.
  ZAXPathElement_var PathAt(QPoint position) const;

  Application& _application;
  Rows* _rows;
  ZAXSubscription _selectionChange;
  bool _hasNewSelection = false;
};
