/*
 * Splits a script line into words and hands them out from left to right, checked against what a
 * command expects. The constructor does all the splitting; from then on _next marks the first
 * unread word. Readers such as Word, Number and Choice move it on or throw a Refusal that says
 * what is wrong, while Take and TakeName leave it in place when the words do not match. End comes
 * last and refuses whatever is left over.
 */
#include "standalone/script/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace script {
namespace {

// The message in Number spells this limit out, and Count relies on it to fit an int.
constexpr double kLargestNumber = 1e6;
constexpr double kSmallestSize = 1e-3;
constexpr double kExpectTolerance = 1e-4;
constexpr std::size_t kMostChoices = 200;
constexpr std::size_t kLongestQuote = 80;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A number too large or too small for a double comes back as infinite.
std::optional<double> ParseNumber(std::string_view word) {
  // std::from_chars takes no leading plus. "+5" is read as 5, while "+-5" keeps its plus and
  // fails.
  if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be used up, so "12mm" is no number.
  if (error == std::errc::invalid_argument || end != word.data() + word.size()) return std::nullopt;
  return error == std::errc() ? value : HUGE_VAL;
}

}  // namespace

Refusal::Refusal(const std::string& reason, const std::vector<std::string>& choices)
    : std::runtime_error(
          reason + (choices.empty() ? "; there is none now" : "; valid choices: " + Join(choices, kMostChoices))) {}

bool IsNumber(std::string_view word) { return ParseNumber(word).has_value(); }

std::string Quote(std::string_view text) {
  std::string shown(text.substr(0, kLongestQuote));
  // As unsigned, the bytes of non-ASCII characters are above the blank and stay; a signed char
  // could make them negative.
  std::ranges::replace_if(
      shown, [](unsigned char c) { return c < ' '; }, '?');
  return "'" + shown + (text.size() > kLongestQuote ? "...'" : "'");
}

std::string Join(const std::vector<std::string>& items, std::size_t limit) {
  std::string text;
  for (std::size_t i = 0; i < std::min(items.size(), limit); ++i) text += (i == 0 ? "" : ", ") + items[i];
  // Five items with a limit of 3 give "a, b, c and 2 more".
  if (items.size() > limit) text += " and " + std::to_string(items.size() - limit) + " more";
  return text;
}

std::string Format(double number) {
  char text[32];
  constexpr double kShownPerUnit = 1e6;  // messages round to millionths
  // Adding 0.0 turns a negative zero into a plain one: -0.0000001 rounds to -0 and is shown as
  // "0".
  std::snprintf(text, sizeof text, "%.12g", std::round(number * kShownPerUnit) / kShownPerUnit + 0.0);
  return text;
}

std::string Format(const ZAXMathPoint2D& point) { return Format(point.x) + " " + Format(point.y); }

bool IsNear(double a, double b) { return std::abs(a - b) <= kExpectTolerance; }

bool IsNear(const ZAXMathPoint2D& a, const ZAXMathPoint2D& b) { return IsNear(a.x, b.x) && IsNear(a.y, b.y); }

Arguments::Arguments(std::string_view line) {
  bool inWord = false;
  bool quoted = false;
  for (const char c : line) {
    // Outside quotes a # starts a comment, even in the middle of a word.
    if (!quoted && c == '#') break;
    if (!quoted && IsBlank(c)) {
      inWord = false;
      continue;
    }
    // A quote opens a word before any character follows, so "" gives an empty word. Quotes inside
    // a word only protect blanks: a"b c"d is the single word ab cd.
    if (!inWord) _words.emplace_back();
    inWord = true;
    if (c == '"') {
      quoted = !quoted;
    } else {
      _words.back() += c;
    }
  }
  if (quoted) throw Refusal("a double quote is not closed");
}

bool Arguments::NextIsNumber() const { return !AtEnd() && IsNumber(_words[_next]); }

// Does not move on. Quotes are gone, and words are parted by one blank however many the line had.
std::string Arguments::RemainingText() const {
  std::string text;
  for (std::size_t i = _next; i < _words.size(); ++i) text += (i == _next ? "" : " ") + _words[i];
  return text;
}

std::string Arguments::Word(std::string_view what) {
  if (AtEnd()) throw Refusal(std::string(what) + " is missing");
  return _words[_next++];
}

double Arguments::Number(std::string_view what) {
  const std::string word = Word(what);
  const auto value = ParseNumber(word);
  if (!value) throw Refusal(std::string(what) + " must be a number, not " + Quote(word));
  // Also stops "inf" and "nan", which std::from_chars accepts, and the infinity that stands for a
  // number out of range.
  if (!std::isfinite(*value) || std::abs(*value) > kLargestNumber) {
    throw Refusal(std::string(what) + " must be finite and at most 1e6 in size, not " + Quote(word));
  }
  return *value;
}

double Arguments::PositiveNumber(std::string_view what) {
  const double value = Number(what);
  if (value <= kSmallestSize) throw Refusal(std::string(what) + " must be above " + Format(kSmallestSize));
  return value;
}

int Arguments::Count(std::string_view what) {
  const double value = Number(what);
  if (value < 0 || value != std::floor(value)) throw Refusal(std::string(what) + " must be a whole number from 0");
  return static_cast<int>(value);
}

ZAXMathPoint2D Arguments::Point() {
  const double x = Number("X");
  return {x, Number("Y")};
}

// Reads to the end of the line, so nothing can follow the positions. An odd count of numbers fails
// in Point, where Y is missing.
std::vector<ZAXMathPoint2D> Arguments::Points(std::size_t least) {
  std::vector<ZAXMathPoint2D> points;
  while (!AtEnd()) points.push_back(Point());
  if (points.size() < least) throw Refusal("at least " + std::to_string(least) + " positions are needed");
  return points;
}

std::string Arguments::Choice(std::string_view what, const std::vector<std::string>& choices) {
  // Tested here and not left to Word, so that the refusal can list the choices.
  if (AtEnd()) throw Refusal(std::string(what) + " is missing", choices);
  const std::string word = Word(what);
  if (std::ranges::find(choices, word) == choices.end()) {
    throw Refusal("unknown " + std::string(what) + " " + Quote(word), choices);
  }
  return word;
}

bool Arguments::OnOff() { return Choice("state", {"on", "off"}) == "on"; }

bool Arguments::Take(std::string_view keyword) {
  if (AtEnd() || _words[_next] != keyword) return false;
  ++_next;
  return true;
}

std::optional<std::string> Arguments::TakeName() {
  // The equals sign must be a word of its own: "a = b" gives a and leaves b as the next word,
  // while "a=b" is one word and gives nothing.
  if (Remaining() < 2 || _words[_next + 1] != "=") return std::nullopt;
  _next += 2;
  return _words[_next - 2];
}

void Arguments::End() const {
  if (!AtEnd()) throw Refusal("unexpected " + Quote(RemainingText()) + " at the end of the line");
}

}  // namespace script
