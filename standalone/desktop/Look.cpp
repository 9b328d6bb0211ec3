/*
 * Supplies the window's texts, icons and palette. Icons are drawn from SVG files once per name and
 * then come from a cache that lives as long as the process.
 */
#include "standalone/desktop/Look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include "host/dialog.h"
#include "standalone/system/Resources.h"

QString WindowText(const ZAXString& key, const ZAXMsgParameters& parameters) {
  return ToQt(ZAXMsgCatalog::BuildMessage("Window", key, parameters));
}

QIcon IconOf(const ZAXString& name) {
  static auto& icons = *new std::map<ZAXString, QIcon>;  // Never destroyed: a pixmap must not outlive the display.
  // A name without a file keeps its null icon in the cache, so the file is looked for only once.
  const auto [entry, isNew] = icons.try_emplace(name);
  const auto file = isNew ? FindResourceFile("icons/" + name + ".svg") : std::nullopt;
  if (file) {
    QSvgRenderer drawing(QString::fromStdString(file->string()));
    for (const int size : {16, 24, 48}) {
      QPixmap pixmap(size, size);
      pixmap.fill(Qt::transparent);
      QPainter painter(&pixmap);
      drawing.render(&painter);
      painter.end();
      entry->second.addPixmap(pixmap);
      // The same picture for the selected state keeps Qt from tinting the icon in a highlighted
      // row.
      entry->second.addPixmap(pixmap, QIcon::Selected);
    }
  }
  return entry->second;
}

QIcon IconOf(const ZAXUnicodeString& text, const ZAXDialog& control) {
  // Only a text built from a message key can name an icon; plain text gets none.
  if (text.GetKeys().empty()) return {};
  return IconOf(control.GetResourceValueFromKey(text.GetKeys().front() + ".Icon").GetText());
}

void ApplyLook() {
  QApplication::setStyle("Fusion");
  QPalette palette(QColor(243, 244, 247), QColor(243, 244, 247));
  // The disabled group is left out, so disabled texts stay distinct from enabled ones.
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, ToQt(Colors::kStandard));
    }
  }
  palette.setColor(QPalette::Highlight, ToQt(Colors::kUnderDefined));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  QApplication::setPalette(palette);
}
