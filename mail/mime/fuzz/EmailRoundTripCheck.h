#pragma once

// Parse, convert, assemble and parse again. For any input nothing fails; for well-formed messages the
// second tree is the first one, except that HTML bodies come back with their page structure and charset
// declaration completed, and a third pass changes nothing at all. Shared by the fuzz target and the
// tests that replay inputs.

#include "mail/core/LogNull.h"
#include "mail/mime/Email2.h"
#include "mail/mime/LayersKeptUnwrapper.h"

#include <memory>
#include <string>

namespace emailcheck {

// One line per entity in tree order: depth, content type, charset and body bytes (but for HTML when
// htmlBodies is off). Labels that read the same text are one: a text part written without charset is
// labelled us-ascii, and Latin-1 text with bytes only Windows uses reads back as windows-1252.
inline void describeTree(Email2& entity, int depth, bool htmlBodies, std::string& out) {
  StringBuffer type;
  entity.getContentType(type);
  type.toLowerCase();
  StringBuffer charset;
  entity.getCharsetName(charset);
  if (charset.equals("us-ascii")) charset.clear();
  if (charset.equals("windows-1252")) charset.setString("iso-8859-1");
  out += std::to_string(depth) + " " + type.getString() + " " + charset.getString();
  if (entity.getNumParts() == 0 && (htmlBodies || !type.equals("text/html"))) {
    const DataBuffer* body = entity.getBodyBuffer();
    out += " [" + std::string(reinterpret_cast<const char*>(body->getData()), body->getSize()) + "]";
  }
  out += "\n";
  for (int i = 0; i < entity.getNumParts(); ++i) describeTree(*entity.getPart(i), depth + 1, htmlBodies, out);
}

inline std::unique_ptr<Email2> loadAndAssemble(const char* bytes, size_t size, StringBuffer& mime) {
  DataBuffer input;
  input.appendBytes(bytes, uint32_t(size));
  LogNull log;
  LayersKeptUnwrapper unwrapper;
  std::unique_ptr<Email2> email(Email2::createFromMimeObject1(input, true, unwrapper, log, false));
  if (email != nullptr && !email->AssembleMime(email.get(), mime, log, 0)) mime.clear();
  return email;
}

// Any input: an e-mail comes out, is written, and what was written loads again. An empty text when this
// holds, else what failed.
inline std::string checkRoundTrip(const uint8_t* data, size_t size) {
  StringBuffer first;
  std::unique_ptr<Email2> once = loadAndAssemble(reinterpret_cast<const char*>(data), size, first);
  if (once == nullptr) return "no entity";
  if (first.getSize() == 0) return "nothing written";
  StringBuffer second;
  std::unique_ptr<Email2> twice = loadAndAssemble(first.getString(), size_t(first.getSize()), second);
  if (twice == nullptr || second.getSize() == 0) return "our own output does not load";
  return "";
}

// Well-formed messages: the tree also survives the trip, as described at the top.
inline std::string checkSameTree(const uint8_t* data, size_t size) {
  StringBuffer first;
  std::unique_ptr<Email2> once = loadAndAssemble(reinterpret_cast<const char*>(data), size, first);
  if (once == nullptr) return "no entity";
  StringBuffer second;
  std::unique_ptr<Email2> twice = loadAndAssemble(first.getString(), size_t(first.getSize()), second);
  if (twice == nullptr) return "no entity from our own output";
  std::string before;
  std::string after;
  describeTree(*once, 0, false, before);
  describeTree(*twice, 0, false, after);
  if (before != after) return "tree changed:\n" + before + "--- became ---\n" + after;
  StringBuffer third;
  std::unique_ptr<Email2> thrice = loadAndAssemble(second.getString(), size_t(second.getSize()), third);
  if (thrice == nullptr) return "no entity from our own output";
  before.clear();
  after.clear();
  describeTree(*twice, 0, true, before);
  describeTree(*thrice, 0, true, after);
  if (before != after) return "tree changed on the second pass:\n" + before + "--- became ---\n" + after;
  return "";
}

}  // namespace emailcheck
