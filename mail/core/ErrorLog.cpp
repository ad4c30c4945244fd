/*
 * Builds a tree of log entries in which contexts nest. root_ holds the tree, while openContexts_
 * is a stack of plain pointers into it whose last element receives new entries. Running out of
 * memory never reaches the caller: entries are dropped, or go to the nearest context that could be
 * opened. Each enterContext needs its leaveContext.
 */
#include "mail/core/ErrorLog.h"

#include <cstdio>
#include <new>

#include "mail/core/LogTexts.h"

ErrorLog::ErrorLog() { clear(); }

void ErrorLog::clear() {
  // The stack points into the tree, so it is emptied before the old root goes.
  openContexts_.removeAllNoDelete();
  unopenedDepth_ = 0;
  root_.reset(new (std::nothrow) LogEntry2());
  if (!root_) return;
  root_->setContext(LogTexts::rootName);
  // A root that cannot be pushed is given up; later entries then find no parent and are dropped.
  if (!openContexts_.appendPtr(root_.get())) root_.reset();
}

LogEntry2* ErrorLog::innermost() const { return static_cast<LogEntry2*>(openContexts_.lastElement()); }

LogEntry2* ErrorLog::appendNew() {
  LogEntry2* parent = innermost();
  if (parent == nullptr) return nullptr;
  LogEntry2* entry = new (std::nothrow) LogEntry2();
  if (entry == nullptr) return nullptr;
  // appendChild's result is not used here, so the child count shows whether the entry was taken.
  int before = parent->childCount();
  parent->appendChild(entry);
  return parent->childCount() > before ? entry : nullptr;
}

void ErrorLog::enterContext(const char* name) {
  // Below a context that could not be opened every level is counted, not
  // pushed, so that each leave closes the level its enter opened.
  if (unopenedDepth_ > 0) {
    ++unopenedDepth_;
    return;
  }
  LogEntry2* entry = appendNew();
  if (entry != nullptr) entry->setContext(name);
  // A context that cannot be made current still stays in the tree; entries then go to its parent.
  if (entry == nullptr || !openContexts_.appendPtr(entry)) ++unopenedDepth_;
}

void ErrorLog::leaveContext() {
  // If one enter fails and another follows inside it, the depth is 2, and two leaves bring it to 0
  // without popping a context that is still open.
  if (unopenedDepth_ > 0) {
    --unopenedDepth_;
    return;
  }
  // The root is never popped.
  if (openContexts_.getSize() <= 1) return;
  openContexts_.pop();
  // After the pop the innermost context is the parent of the one just left. When that parent is
  // the root, the removal is not asked for.
  if (openContexts_.getSize() > 1) innermost()->removeEmptyLastChild();
}

void ErrorLog::logError(const char* text) {
  if (LogEntry2* entry = appendNew()) entry->setError(text);
}

void ErrorLog::logInfo(const char* text) {
  if (LogEntry2* entry = appendNew()) entry->setInfo(text);
}

void ErrorLog::logInfoQuiet(const char* text) {
  if (LogEntry2* entry = appendNew()) entry->setQuietInfo(text);
}

void ErrorLog::logData(const char* name, const char* text) {
  if (LogEntry2* entry = appendNew()) entry->setTagValue(name, text);
}

void ErrorLog::logDataLong(const char* name, int32_t value) {
  // Enough for the longest value, "-2147483648", which takes 11 characters and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", int(value));
  logData(name, text);
}

void ErrorLog::toText(StringBuffer& out) const {
  if (root_) root_->toText(out, 0);
}

void ErrorLog::toXml(StringBuffer& out) const {
  if (root_) root_->toXml(out);
}

void ErrorLog::toHtml(StringBuffer& out) const {
  if (root_) root_->toHtml(out);
}
