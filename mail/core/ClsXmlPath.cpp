/*
 * Walks an XML tree along a textual path and then carries out one command at the node it reaches.
 * Steps are separated by '|' and the text after the last '|' is the command, so "head|title|*"
 * takes two steps and reads the content of title. takeStep chooses the kind of step from its
 * spelling and returns the next node, or null, which ends the walk with false. The walk moves a
 * local cursor, so the object's own position changes only for the command "$".
 */
#include "mail/core/ClsXml.h"

#include "mail/core/LogBase.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/TreeNode.h"
#include "mail/core/XString.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool beginsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Only the first comma separates, so "p,a,b" searches tag "p" for the pattern "a,b"; without a
// comma the pattern is empty.
TreeNode* searchByContent(TreeNode* cursor, const std::string& rest) {
  size_t comma = rest.find(',');
  std::string tag = rest.substr(0, comma);
  std::string pattern = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
  return cursor->searchForContent(nullptr, tag.c_str(), pattern.c_str());
}

TreeNode* searchByAttribute(TreeNode* cursor, const std::string& step, LogBase& log, bool& invalid) {
  std::string rest = step.substr(3);
  size_t first = rest.find(',');
  // Two commas are required and later ones stay in the value: "item,id,a,b" gives tag "item", name
  // "id" and value "a,b".
  size_t second = first == std::string::npos ? first : rest.find(',', first + 1);
  if (second == std::string::npos) {
    log.logData("InvalidCmd", step.c_str());
    invalid = true;
    return nullptr;
  }
  std::string tag = rest.substr(0, first);
  std::string name = rest.substr(first + 1, second - first - 1);
  std::string value = rest.substr(second + 1);
  return cursor->searchForAttribute(nullptr, tag.c_str(), name.c_str(), value.c_str());
}

// "tag[n]": the n-th child with the tag; without a number the whole step is the tag.
TreeNode* indexedChild(TreeNode* cursor, const std::string& step, size_t bracket) {
  const char* digits = step.c_str() + bracket + 1;
  if (!std::isdigit(static_cast<unsigned char>(*digits))) return cursor->getNthChildWithTag(0, step.c_str());
  // atoi stops at the ']', so "item[2]" gives index 2 and the tag "item".
  int index = std::atoi(digits);
  return cursor->getNthChildWithTag(index, step.substr(0, bracket).c_str());
}

// "{text}": the first child whose content is exactly the text; an unclosed
// brace names nothing and fails the step.
TreeNode* childWithContent(TreeNode* cursor, const std::string& step, size_t brace) {
  size_t close = step.find('}', brace + 1);
  if (close == std::string::npos) return nullptr;
  return cursor->getNthChildWithContent(0, step.substr(brace + 1, close - brace - 1).c_str());
}

// The node one step leads to from the cursor; null when the step fails. An
// empty step stays where it is.
TreeNode* takeStep(TreeNode* cursor, const std::string& step, LogBase& log) {
  bool invalid = false;
  if (step.empty()) return cursor;
  if (step == "..") return cursor->getParent();
  // The prefixed searches are tested before '[' and '{', since their patterns and values may
  // contain those characters themselves.
  if (beginsWith(step, "/T/")) return cursor->searchForTag(nullptr, step.c_str() + 3);
  if (beginsWith(step, "/C/")) return searchByContent(cursor, step.substr(3));
  if (beginsWith(step, "/A/")) return searchByAttribute(cursor, step, log, invalid);
  size_t bracket = step.find('[');
  if (bracket != std::string::npos) return indexedChild(cursor, step, bracket);
  size_t brace = step.find('{');
  if (brace != std::string::npos) return childWithContent(cursor, step, brace);
  return cursor->getChildWithTag(step.c_str(), nullptr);
}

bool appendAttribute(TreeNode* node, const std::string& command, XString& out) {
  size_t close = command.find(')');
  // "(id)" has its ')' at 3, so two characters from 1 are taken; without a ')' the name runs to
  // the end.
  std::string name = command.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  StringBuffer value;
  if (!node->getAttributeValue(name.c_str(), value)) return false;
  out.appendUtf8(value.getString());
  return true;
}

}  // namespace

bool ClsXml::ZuradidPath(const char* path, XString& out, LogBase& log) {
  out.clear();
  TreeNode* cursor = validCurrent();
  if (cursor == nullptr || path == nullptr) return false;
  std::string text(path);
  size_t lastBar = text.rfind('|');
  std::string command = lastBar == std::string::npos ? text : text.substr(lastBar + 1);
  size_t start = 0;
  // Each round consumes one '|', and the walk ends once start has passed lastBar. A path without
  // '|' takes no step, and its command applies to the current node.
  while (lastBar != std::string::npos && start <= lastBar) {
    size_t bar = text.find('|', start);
    cursor = takeStep(cursor, text.substr(start, bar - start), log);
    if (cursor == nullptr || !cursor->checkValid()) return false;
    start = bar + 1;
  }
  // A path ending in '|' only tests that its steps can be taken: it succeeds and leaves out empty.
  if (command.empty()) return true;
  switch (command[0]) {
    case '*':
      out.appendUtf8(cursor->getContent());
      return true;
    case '$':
      moveTo(cursor);
      return true;
    case '(':
      return appendAttribute(cursor, command, out);
    default:
      return false;
  }
}

bool ClsXml::ZuradidPath(const char* path, XString& out) {
  // The lock is held for the whole walk; the overload called below takes none itself.
  CritSecExitor lock(*this);
  log_.clearLog();
  log_.enterContext("ZuradidPath");
  bool success = ZuradidPath(path, out, log_);
  log_.leaveContext();
  return success;
}
