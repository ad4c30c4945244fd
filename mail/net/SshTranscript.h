#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

// A line-by-line record of what an SSH transport sent and received, kept while switched on: message
// names and short notes, never packet contents, so that it can be shown without exposing secrets.
class SshTranscript {
 public:
  // The name a message type goes by in transcripts and logs.
  static const char* messageTypeName(uint32_t type, StringBuffer& unknownName);

  void setOn(bool on) { on_ = on; }
  bool isOn() const { return on_; }
  const StringBuffer& text() const { return text_; }

  void sent(const char* name);
  void received(uint32_t type);
  void note(const char* label, const char* text);
  void note(const char* label, uint32_t number);

 private:
  void addLine(const char* prefix, const char* text);

  bool on_ = false;
  StringBuffer text_;
};
