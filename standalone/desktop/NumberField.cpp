/*
 * Keeps apart two sources of one number: Show brings in the program's value, while typing,
 * stepping and Enter lead to Commit, which hands the user's value to the callback. Typing alone
 * sets _edited; until Commit clears it, Show leaves the text untouched.
 */
#include "standalone/desktop/NumberField.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "standalone/desktop/Look.h"

namespace {

constexpr double kLargestValue = 1e6;
constexpr int kTypedDecimals = 6;

}  // namespace

NumberField::NumberField(std::string_view unit, bool wholeNumbers, Entered entered) : _entered(std::move(entered)) {
  setLocale(QLocale::c());
  setDecimals(wholeNumbers ? 0 : kTypedDecimals);
  setRange(-kLargestValue, kLargestValue);
  setKeyboardTracking(false);
  SetUnit(unit);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { _edited = true; });
}

void NumberField::SetUnit(std::string_view unit) {
  const QString text = (unit.starts_with("°") || unit.empty() ? "" : " ") + ToQt(std::string(unit));
  // The degree sign joins the number, as in 45°, while mm gets a space, as in 45 mm.
  if (text != suffix()) setSuffix(text);
}

void NumberField::Show(double shown) {
  if (_edited || shown == value()) return;
  setValue(shown);
  if (hasFocus()) selectAll();
}

QSize NumberField::sizeHint() const {
  return {fontMetrics().horizontalAdvance("-0000.000" + suffix()) + 28, QDoubleSpinBox::sizeHint().height()};
}

QString NumberField::textFromValue(double value) const { return ToQt(ZAXUnicodeString::BuildFromNum(value)); }

QValidator::State NumberField::validate(QString& text, int& position) const {
  // With the C locale only a point parts the decimals, so 3,5 is turned into 3.5 first.
  text.replace(',', '.');
  return QDoubleSpinBox::validate(text, position);
}

void NumberField::stepBy(int steps) {
  QDoubleSpinBox::stepBy(steps);
  Commit();
}

void NumberField::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QDoubleSpinBox::keyPressEvent(event);
  if (_edited || _confirms) Commit();
  selectAll();
  event->setAccepted(_confirms);
}

void NumberField::focusOutEvent(QFocusEvent* event) {
  // Comes before the base class, which interprets the text itself and may rewrite it.
  if (_edited) Commit();
  QDoubleSpinBox::focusOutEvent(event);
}

void NumberField::Commit() {
  // Read before the box shortens the text to the decimals it shows.
  bool isNumber = true;
  const double entered = std::exchange(_edited, false) ? cleanText().toDouble(&isNumber) : value();
  // A lone minus sign is no number: the former value returns and nothing is reported.
  if (!isNumber) return setValue(value());
  setValue(entered);
  _entered(*this, entered);
}
