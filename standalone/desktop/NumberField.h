#pragma once

#include <QDoubleSpinBox>
#include <functional>

// A number with its unit. It tells only of what the user enters, and keeps what the user is typing.
class NumberField : public QDoubleSpinBox {
 public:
  using Entered = std::function<void(NumberField&, double)>;

  NumberField(std::string_view unit, bool wholeNumbers, Entered entered);

  // From now on Enter enters the value shown even if it is unchanged, and presses no button of the window.
  void ConfirmOnEnter() { _confirms = true; }
  void SetUnit(std::string_view unit);
  void Show(double value);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  QString textFromValue(double value) const override;
  QValidator::State validate(QString& text, int& position) const override;
  void stepBy(int steps) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Commit();

  Entered _entered;
  bool _confirms = false;
  bool _edited = false;
};
