#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/math.h"

namespace script {

// Why a line cannot be carried out.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& reason) : std::runtime_error(reason) {}
  // "<reason>; valid choices: a, b, c"
  Refusal(const std::string& reason, const std::vector<std::string>& choices);
};

bool IsNumber(std::string_view word);
// 'text'
std::string Quote(std::string_view text);
// "a, b, c", cut short after `limit` items.
std::string Join(const std::vector<std::string>& items, std::size_t limit);
std::string Format(double number);
std::string Format(const ZAXMathPoint2D& point);
// Expectations compare numbers to 1e-4.
bool IsNear(double a, double b);
bool IsNear(const ZAXMathPoint2D& a, const ZAXMathPoint2D& b);

// The words of a line, read from left to right. A reader refuses the line when its word is missing or wrong; `what`
// names the word in that message.
class Arguments {
 public:
  // Splits at blanks, keeps what stands in double quotes together and drops the comment.
  explicit Arguments(std::string_view line);

  std::size_t Remaining() const { return _words.size() - _next; }
  bool AtEnd() const { return Remaining() == 0; }
  bool NextIsNumber() const;
  // What is left, as one text.
  std::string RemainingText() const;

  std::string Word(std::string_view what);
  // Finite and at most 1e6 in size.
  double Number(std::string_view what);
  // Further from zero than the sketch's resolution.
  double PositiveNumber(std::string_view what);
  // A whole number from 0.
  int Count(std::string_view what);
  ZAXMathPoint2D Point();
  // All the remaining words, as at least `least` positions.
  std::vector<ZAXMathPoint2D> Points(std::size_t least);
  std::string Choice(std::string_view what, const std::vector<std::string>& choices);
  bool OnOff();
  // Takes the next word if it is this one.
  bool Take(std::string_view keyword);
  // Takes a leading "NAME =".
  std::optional<std::string> TakeName();

  // Refuses words that are left over. A verb calls it before it changes anything.
  void End() const;

 private:
  std::vector<std::string> _words;
  std::size_t _next = 0;
};

}  // namespace script
