// The colours, texts and icons of the window.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include "host/system.h"
#include "standalone/desktop/Colors.h"

class ZAXDialog;

inline QColor ToQt(ZAXColor color) { return {color.red, color.green, color.blue}; }
inline QString ToQt(const ZAXUnicodeString& text) { return QString::fromStdString(text.GetText()); }
// For buttons and menus, where a single ampersand would mark a shortcut.
inline QString ToLabel(const ZAXUnicodeString& text) { return ToQt(text).replace('&', "&&"); }

// A message of the window's own catalogue.
QString WindowText(const ZAXString& key, const ZAXMsgParameters& parameters = {});
// The resource "icons/<name>.svg"; a null icon without one.
QIcon IconOf(const ZAXString& name);
// For a text that begins with the message KEY, the icon that the control's resource "KEY.Icon" names.
QIcon IconOf(const ZAXUnicodeString& text, const ZAXDialog& control);

// The same light style on every desktop, since the viewer's colours and the icons are made for it.
void ApplyLook();
