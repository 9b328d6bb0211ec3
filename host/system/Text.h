#pragma once

#include <memory>
#include <optional>

#include "host/system/Object.h"

// A text for the user, in UTF-8. One that was built from catalogue messages remembers their keys, for the log.
class ZAXUnicodeString {
 public:
  ZAXUnicodeString() = default;
  ZAXUnicodeString(const char* text) : _text(text) {}
  ZAXUnicodeString(std::string text) : _text(std::move(text)) {}
  ZAXUnicodeString(std::string text, ZAXString key)
      : _text(std::move(text)), _keys(std::make_shared<const std::vector<ZAXString>>(1, std::move(key))) {}

  static ZAXUnicodeString BuildFromNum(int number) { return std::to_string(number); }
  // Rounded to that many decimals, without trailing zeros.
  static ZAXUnicodeString BuildFromNum(double number, int decimals = 3);
  // The decimal integer that the text is, if it is one.
  std::optional<int> ConvertToNum() const;

  const std::string& GetText() const { return _text; }
  const std::vector<ZAXString>& GetKeys() const;
  bool IsEmpty() const { return _text.empty(); }

  ZAXUnicodeString& operator+=(const ZAXUnicodeString& more);
  friend ZAXUnicodeString operator+(ZAXUnicodeString a, const ZAXUnicodeString& b) { return a += b; }
  friend bool operator==(const ZAXUnicodeString& a, const ZAXUnicodeString& b) { return a._text == b._text; }

 private:
  std::string _text;
  // Shared by the copies: a text goes into many rows and cells, and its keys never change.
  std::shared_ptr<const std::vector<ZAXString>> _keys;
};

using ZAXMsgParameters = std::vector<ZAXUnicodeString>;

// A message of a catalogue; empty for a key that the catalogue lacks.
class ZAXMsg {
 public:
  ZAXMsg(ZAXString key, std::string pattern) : _key(std::move(key)), _pattern(std::move(pattern)) {}

  bool IsEmpty() const { return _pattern.empty(); }
  // Puts the parameters in place of /p1 to /p9. A placeholder without a parameter is dropped.
  ZAXUnicodeString BuildMessage(const ZAXMsgParameters& parameters = {}) const;

 private:
  ZAXString _key;
  std::string _pattern;
};

// The messages in the *.msg files of the resource folder that is named like the catalogue. A line reads
// `key = text`, a line `[a.b]` puts `a.b.` before the keys below it, `\n` breaks a text and `#` starts a comment line.
// A text in double quotes keeps the blanks at its ends.
class ZAXMsgCatalog {
 public:
  // False when there is no such catalogue. Files are read once, so this is cheap.
  bool LoadMsgCatalog(const ZAXString& name);
  ZAXMsg GetCatalogMsg(const ZAXString& key) const;

  static ZAXUnicodeString BuildMessage(const ZAXString& catalogue, const ZAXString& key,
                                       const ZAXMsgParameters& parameters = {});

 private:
  ZAXString _name;
};
