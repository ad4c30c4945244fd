/*
 * Holds one node of the log tree and renders it, with everything beneath it, as indented text, XML
 * or HTML. The setters fix the kind and replace tag and value; setContext also makes the child
 * array that appendChild needs. A failed allocation leaves a null pointer, and rendering skips an
 * entry whose needed part is null, a context together with its whole subtree.
 */
#include "mail/core/LogEntry2.h"

#include <cstring>
#include <new>

#include "mail/core/LogTexts.h"

namespace {

std::unique_ptr<StringBuffer> copyOf(const char* text) {
  // Null stays a null pointer, which rendering skips; an empty string gets a buffer and renders as
  // an empty value.
  if (text == nullptr) return nullptr;
  return std::unique_ptr<StringBuffer>(new (std::nothrow) StringBuffer(text));
}

void appendIndent(StringBuffer& out, int depth) { out.appendCharN(' ', 2 * depth); }

}  // namespace

void LogEntry2::setText(char kind, const char* tag, const char* value) {
  tag_ = copyOf(tag);
  value_ = copyOf(value);
  kind_ = kind;
}

void LogEntry2::setContext(const char* name) {
  children_.reset(new (std::nothrow) ExtPtrArray());
  if (children_) children_->setOwnsObjects(true);
  setText(contextKind, name, nullptr);
}

void LogEntry2::setError(const char* text) { setText(errorKind, nullptr, text); }

void LogEntry2::setInfo(const char* text) { setText(infoKind, nullptr, text); }

void LogEntry2::setQuietInfo(const char* text) { setText(quietInfoKind, nullptr, text); }

void LogEntry2::setTagValue(const char* name, const char* text) { setText(tagValueKind, name, text); }

void LogEntry2::appendChild(LogEntry2* entry) {
  // A failed append deletes the entry too, so the caller never has to free it and must not count
  // on the pointer staying valid.
  if (!children_ || !children_->appendPtr(entry)) delete entry;
}

// Checks nothing: children_ must exist and index must be below childCount(), which is 0 without an
// array.
LogEntry2* LogEntry2::childAt(int index) const { return static_cast<LogEntry2*>(children_->elementAt(index)); }

void LogEntry2::removeEmptyLastChild() {
  if (childCount() == 0) return;
  LogEntry2* last = childAt(childCount() - 1);
  // A leaf also counts no children, so the kind is tested first. pop takes the entry out of the
  // array, which leaves the delete to this line.
  if (last->isContext() && last->childCount() == 0) delete children_->pop();
}

void LogEntry2::toText(StringBuffer& out, int depth) const {
  if (isContext()) {
    if (!children_ || !tag_) return;
    appendIndent(out, depth);
    out.appendSb2(*tag_);
    out.append(":");
    out.append(LogTexts::textLineEnd);
    // Children sit one level deeper: at depth 2 a line starts with four spaces.
    for (int i = 0; i < childCount(); ++i) childAt(i)->toText(out, depth + 1);
    return;
  }
  if (!value_ || (kind_ == tagValueKind && !tag_)) return;
  appendIndent(out, depth);
  if (kind_ == tagValueKind) {
    out.appendSb2(*tag_);
    out.append(": ");
  }
  out.appendSb2(*value_);
  out.append(LogTexts::textLineEnd);
}

bool LogEntry2::needsCdata(const char* text) { return text != nullptr && std::strpbrk(text, "\n\t&<>") != nullptr; }

void LogEntry2::appendXmlValue(const StringBuffer& value, StringBuffer& out) {
  if (!needsCdata(value.getString())) {
    out.appendSb2(value);
    return;
  }
  // A "]]>" inside the value would end the section early: it is split across two sections, so the
  // document stays well-formed and reads back as the original text.
  StringBuffer escaped(value);
  escaped.replaceAllOccurances(LogTexts::cdataClose, LogTexts::cdataCloseSplit);
  out.append(LogTexts::cdataOpen);
  out.appendSb2(escaped);
  out.append(LogTexts::cdataClose);
}

void LogEntry2::toXml(StringBuffer& out) const {
  if (isContext()) {
    if (!children_ || !tag_) return;
    out.append("<");
    // Tags are written as they are, so they must already be valid XML names; Logger passes its
    // names through cleanName before they reach the tree.
    out.appendSb2(*tag_);
    out.append(">\r\n");
    for (int i = 0; i < childCount(); ++i) childAt(i)->toXml(out);
    out.append("</");
    out.appendSb2(*tag_);
    out.append(">\r\n");
    return;
  }
  if (!value_) return;
  const char* element = nullptr;
  switch (kind_) {
    case errorKind:
      element = LogTexts::errorElement;
      break;
    case infoKind:
      element = LogTexts::infoElement;
      break;
    case tagValueKind:
      if (!tag_) return;
      element = tag_->getString();
      break;
    default:
      // A quiet info is bare text of its context.
      break;
  }
  if (element != nullptr) {
    out.append("<");
    out.append(element);
    out.append(">");
  }
  appendXmlValue(*value_, out);
  if (element != nullptr) {
    out.append("</");
    out.append(element);
    out.append(">");
  }
  out.append("\r\n");
}

void LogEntry2::toHtml(StringBuffer& out) const {
  if (isContext()) {
    if (!children_ || !tag_) return;
    out.appendSb2(*tag_);
    out.append(LogTexts::htmlContextOpen);
    for (int i = 0; i < childCount(); ++i) childAt(i)->toHtml(out);
    out.append(LogTexts::htmlContextClose);
    return;
  }
  if (!value_ || (kind_ == tagValueKind && !tag_)) return;
  if (kind_ == tagValueKind) {
    out.appendSb2(*tag_);
    out.append(": ");
  }
  // Escaping works on a copy, so the stored value stays raw for the other renderings and for the
  // next call.
  StringBuffer escaped(*value_);
  escaped.encodeXmlSpecial();
  out.appendSb2(escaped);
  out.append(LogTexts::htmlLineEnd);
}
