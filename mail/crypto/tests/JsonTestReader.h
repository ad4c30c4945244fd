/*
 * Parses a whole JSON text by recursive descent into a tree of JsonValue, which tests then walk by
 * member name and by items. parse sets up a reader over the text and calls value, which calls
 * itself for nested elements while one shared position moves forward. A false result travels up
 * that chain, and the output may then be partly filled. loadWycheproof adds the step from a file
 * on disk to the tree.
 */
#pragma once

// A small JSON reader for published test-vector files: objects, arrays,
// strings (with the simple escapes), numbers, true, false and null.

#include <cstddef>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace cryptotest {

struct JsonValue {
  enum Kind { null, boolean, number, string, array, object } kind = null;
  bool booleanValue = false;
  double numberValue = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> members;

  // An unknown name gives a shared empty value, so chained lookups work without checks: its text
  // is empty, its number is 0 and a loop over its items does nothing. It cannot be told from a
  // JSON null, so tests should count what they ran.
  const JsonValue& operator[](const std::string& name) const {
    static const JsonValue missing;
    auto found = members.find(name);
    return found == members.end() ? missing : found->second;
  }
};

class JsonTestReader {
 public:
  // False when the text is not JSON.
  static bool parse(const std::string& text, JsonValue& out) {
    JsonTestReader reader(text);
    // Only blanks may follow the top value: "{} x" stops at the x and is refused.
    return reader.value(out) && (reader.skipBlanks(), reader.position_ == text.size());
  }

 private:
  explicit JsonTestReader(const std::string& text) : text_(text), position_(0) {}

  void skipBlanks() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\n' ||
                                        text_[position_] == '\r' || text_[position_] == '\t'))
      ++position_;
  }

  bool take(char expected) {
    skipBlanks();
    if (position_ < text_.size() && text_[position_] == expected) {
      ++position_;
      return true;
    }
    return false;
  }

  bool word(const char* literal) {
    std::string expected(literal);
    if (text_.compare(position_, expected.size(), expected) != 0) return false;
    position_ += expected.size();
    return true;
  }

  bool stringValue(std::string& out) {
    if (!take('"')) return false;
    while (position_ < text_.size() && text_[position_] != '"') {
      char c = text_[position_++];
      if (c == '\\') {
        if (position_ >= text_.size()) return false;
        char escaped = text_[position_++];
        if (escaped == 'u') {
          if (position_ + 4 > text_.size()) return false;
          unsigned code = std::stoul(text_.substr(position_, 4), nullptr, 16);
          position_ += 4;
          // Code units from 0x80 up become one '?' per escape, so such text is not kept exactly.
          out += code < 0x80 ? static_cast<char>(code) : '?';
          continue;
        }
        c = escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
      }
      out += c;
    }
    return take('"');
  }

  bool value(JsonValue& out) {
    skipBlanks();
    if (position_ >= text_.size()) return false;
    char c = text_[position_];
    if (c == '{') {
      out.kind = JsonValue::object;
      ++position_;
      if (take('}')) return true;
      do {
        std::string name;
        if (!stringValue(name) || !take(':') || !value(out.members[name])) return false;
      } while (take(','));
      return take('}');
    }
    if (c == '[') {
      out.kind = JsonValue::array;
      ++position_;
      if (take(']')) return true;
      do {
        // The reference to the new element stays valid during the nested call, which adds to that
        // element and not to this vector.
        out.items.emplace_back();
        if (!value(out.items.back())) return false;
      } while (take(','));
      return take(']');
    }
    if (c == '"') {
      out.kind = JsonValue::string;
      return stringValue(out.text);
    }
    if (word("true") || word("false")) {
      out.kind = JsonValue::boolean;
      // The position is already past the word: "true" ends in "ue" and "false" in "se", so the
      // last letter but one decides.
      out.booleanValue = text_[position_ - 1] == 'e' && text_[position_ - 2] == 'u';
      return true;
    }
    if (word("null")) return true;
    size_t used = 0;
    try {
      // stod reports in used how many characters it took. The slice of 40 spares copying the rest
      // of the text for each number.
      out.numberValue = std::stod(text_.substr(position_, 40), &used);
    } catch (...) {
      return false;
    }
    out.kind = JsonValue::number;
    position_ += used;
    return true;
  }

  const std::string& text_;
  size_t position_;
};

// A file of the Wycheproof set under TESTVECTORS_DIR; false when missing or
// not JSON.
inline bool loadWycheproof(const std::string& directory, const std::string& name, JsonValue& out) {
  std::ifstream file(directory + "/wycheproof/" + name);
  std::stringstream text;
  text << file.rdbuf();
  // Streaming from rdbuf leaves the file's own state alone, so good() still tells whether the open
  // succeeded.
  return file.good() && JsonTestReader::parse(text.str(), out);
}

}  // namespace cryptotest
