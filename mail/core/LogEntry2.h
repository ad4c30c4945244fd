#pragma once

#include <memory>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

// One entry of a log tree: a context with its children, or an error, info, quiet info or name/value leaf.
class LogEntry2 : public ZuradidObject {
 public:
  static constexpr char contextKind = 'C';
  static constexpr char errorKind = 'E';
  static constexpr char infoKind = 'I';
  static constexpr char quietInfoKind = 'X';
  static constexpr char tagValueKind = 'T';

  LogEntry2() = default;
  LogEntry2(const LogEntry2&) = delete;
  LogEntry2& operator=(const LogEntry2&) = delete;
  ~LogEntry2() override = default;

  // Each setter drops the tag and value the entry held before.
  void setContext(const char* name);
  void setError(const char* text);
  void setInfo(const char* text);
  void setQuietInfo(const char* text);
  void setTagValue(const char* name, const char* text);

  // Takes ownership; an entry that is not a context deletes the child at once.
  void appendChild(LogEntry2* entry);
  bool isContext() const { return kind_ == contextKind; }
  char kind() const { return kind_; }
  int childCount() const { return children_ ? children_->getSize() : 0; }
  // Drops the last child when it is a context that holds nothing.
  void removeEmptyLastChild();

  void toText(StringBuffer& out, int depth) const;
  void toXml(StringBuffer& out) const;
  void toHtml(StringBuffer& out) const;

  // Whether a value has characters that XML must not see bare.
  static bool needsCdata(const char* text);

 private:
  void setText(char kind, const char* tag, const char* value);
  LogEntry2* childAt(int index) const;
  static void appendXmlValue(const StringBuffer& value, StringBuffer& out);

  std::unique_ptr<ExtPtrArray> children_;
  char kind_ = infoKind;
  std::unique_ptr<StringBuffer> tag_;
  std::unique_ptr<StringBuffer> value_;
};
