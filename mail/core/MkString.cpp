/*
 * Keeps the text in one XString, created and deleted with the facade, which does the conversions
 * between ANSI, UTF-8 and UTF-16.
 */
#include "mail/core/MkString.h"

#include "mail/core/XString.h"

MkString::MkString() : text_(new XString) {}

MkString::~MkString() { delete text_; }

void MkString::setStringU(const uint16_t* text) { text_->setFromUtf16(text); }

void MkString::append(const char* text) {
  if (text == nullptr) return;
  // Only the new text is read as ANSI, in a temporary, and then joined as UTF-8.
  XString converted;
  converted.setFromAnsi(text);
  text_->appendUtf8(converted.getUtf8());
}

void MkString::clear() { text_->clear(); }

const char* MkString::getString() { return text_->getAnsi(); }

const char* MkString::getAnsi() { return text_->getAnsi(); }

const char* MkString::getUtf8() { return text_->getUtf8(); }

const uint16_t* MkString::getStringU() { return text_->getUtf16(); }
