/*
 * Builds the mail that the PST tests write to a store and then expect back. A message starts as a
 * plain CorpusMessage, from a fixed list or a counted loop, and then takes two paths: toPst turns
 * it into MAPI property lists for the store, and toJson describes the same fields as text for the
 * export checker. A field carried by only one path would go uncompared or show up as a difference.
 * Both paths descend into embedded messages, so these must not form a cycle. Content depends only
 * on the arguments, with no clock or random source, so a corpus can be built again identically.
 */
#include "PstTestCorpus.h"

#include <zlib.h>

#include "platform/pst/PstTags.h"

namespace {

// Seconds from 1601-01-01, where FILETIME starts, to 1970-01-01.
constexpr int64_t kUnixToFileTime = 11644473600;

// FILETIME counts units of 100 ns, hence the factor of ten million. The offset is added while the
// value is still signed, so dates before 1970 convert too. Unix time 0 gives 116444736000000000.
uint64_t fileTime(int64_t unixSeconds) { return static_cast<uint64_t>(unixSeconds + kUnixToFileTime) * 10000000ULL; }

// Gives "Bob Jones; Eve Park" for two people and an empty string for none.
std::string joinNames(const std::vector<std::pair<std::string, std::string>>& people) {
  std::string joined;
  for (const auto& person : people) joined += (joined.empty() ? "" : "; ") + person.first;
  return joined;
}

// The low 16 bits of a tag are its value type and must agree with the factory used: 001F is
// Unicode text, 0003 a 32-bit integer. The same address goes under two tags.
PstPropertyList recipient(const std::pair<std::string, std::string>& person, uint32_t type) {
  return {
      PstProperty::integer(0x0C150003, type),       PstProperty::text(0x3001001F, person.first),
      PstProperty::text(0x3002001F, "SMTP"),        PstProperty::text(0x3003001F, person.second),
      PstProperty::text(0x39FE001F, person.second), PstProperty::integer(0x0FFE0003, 6),
      PstProperty::integer(0x39000003, 0),
  };
}

PstAttachment attachment(const CorpusAttachment& source, uint32_t position) {
  PstAttachment out;
  out.properties = {
      PstProperty::text(0x3707001F, source.name),
      PstProperty::text(0x3704001F, source.name),
      PstProperty::text(0x3001001F, source.name),
      PstProperty::text(0x370E001F, source.mimeType),
      PstProperty::binary(pst::kTagAttachDataBinary, source.data),
      PstProperty::integer(pst::kTagRenderingPosition, position),
  };
  return out;
}

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  // The bytes must be read as unsigned: where char is signed, every byte of a non-ASCII character
  // would be negative and fall into the control character branch.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      // Six characters of escape and the closing null need seven bytes.
      char escaped[8];
      snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

template <typename T, typename F>
std::string jsonList(const std::vector<T>& items, F each) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + each(items[i]);
  return out + "]";
}

std::string messageJson(const CorpusMessage& message) {
  auto person = [](const std::pair<std::string, std::string>& p) {
    return "[" + jsonString(p.first) + "," + jsonString(p.second) + "]";
  };
  auto file = [](const CorpusAttachment& a) {
    // Attachment content is compared by size and CRC-32, which keeps megabytes out of the JSON. An
    // empty attachment gives size 0 and CRC 0.
    uLong crc = crc32(0, a.data.data(), static_cast<uInt>(a.data.size()));
    return "{\"name\":" + jsonString(a.name) + ",\"size\":" + std::to_string(a.data.size()) +
           ",\"crc\":" + std::to_string(crc) + "}";
  };
  return "{\"folder\":" + jsonList(message.folder, jsonString) + ",\"subject\":" + jsonString(message.subject) +
         ",\"from\":" + person({message.fromName, message.fromAddress}) + ",\"to\":" + jsonList(message.to, person) +
         ",\"cc\":" + jsonList(message.cc, person) + ",\"sent\":" + std::to_string(message.sent) +
         ",\"body\":" + jsonString(message.body) + ",\"html\":" + jsonString(message.html) +
         ",\"attachments\":" + jsonList(message.attachments, file) +
         ",\"embedded\":" + jsonList(message.embedded, [](const auto& m) { return messageJson(*m); }) + "}";
}

}  // namespace

// The folder is not among the properties: the caller chooses it when adding the message to the
// store.
PstMessage CorpusMessage::toPst() const {
  PstMessage out;
  out.properties = {
      PstProperty::text(pst::kTagMessageClass, "IPM.Note"),
      PstProperty::text(pst::kTagSubject, subject),
      PstProperty::text(0x0070001F, subject),
      PstProperty::time(0x00390040, fileTime(sent)),
      PstProperty::time(0x0E060040, fileTime(sent + 60)),
      PstProperty::text(0x0042001F, fromName),
      PstProperty::text(0x0064001F, "SMTP"),
      PstProperty::text(0x0065001F, fromAddress),
      PstProperty::text(0x0C1A001F, fromName),
      PstProperty::text(0x0C1E001F, "SMTP"),
      PstProperty::text(0x0C1F001F, fromAddress),
      PstProperty::text(0x0E04001F, joinNames(to)),
      PstProperty::text(0x0E03001F, joinNames(cc)),
      PstProperty::integer(pst::kTagMessageFlags, pst::kMessageRead),
      PstProperty::text(0x1000001F, body),
  };
  // HTML is stored as the raw bytes of the string under a binary tag, and left out when empty,
  // unlike the plain body, which is written even if empty.
  if (!html.empty()) out.properties.push_back(PstProperty::binary(0x10130102, PstBytes(html.begin(), html.end())));
  // Type 1 marks a To recipient and type 2 a Cc recipient.
  for (const auto& person : to) out.recipients.push_back(recipient(person, 1));
  for (const auto& person : cc) out.recipients.push_back(recipient(person, 2));
  // The position is the list size before the push, so attachments are numbered 0, 1, 2 in order.
  for (const CorpusAttachment& source : attachments)
    out.attachments.push_back(attachment(source, static_cast<uint32_t>(out.attachments.size())));
  // Forwarded messages follow the ordinary attachments and carry a nested message in place of a
  // data property. Their rendering position is 0xFFFFFFFF, not an index.
  for (const auto& inner : embedded) {
    PstAttachment forwarded;
    forwarded.properties = {PstProperty::text(0x3001001F, inner->subject),
                            PstProperty::integer(pst::kTagRenderingPosition, 0xFFFFFFFF)};
    forwarded.embedded = std::make_shared<PstMessage>(inner->toPst());
    out.attachments.push_back(forwarded);
  }
  return out;
}

// A linear congruential generator on wrapping 32-bit arithmetic: equal seeds give equal bytes, and
// a shorter result is a prefix of a longer one. Seed 0 starts at state 1, steps to 0x41C67EA6 and
// yields 0xC6 first.
PstBytes PstTestCorpus::patternBytes(size_t size, uint32_t seed) {
  PstBytes bytes(size);
  uint32_t state = seed * 2654435761u + 1;
  for (uint8_t& byte : bytes) {
    // The low bits of such a generator repeat quickly, so bits 16 to 23 are taken. Their sequence
    // repeats after 16777216 bytes, beyond the 9 MiB of the largest attachment here.
    state = state * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(state >> 16);
  }
  return bytes;
}

std::vector<CorpusMessage> PstTestCorpus::mailbox() {
  std::string longBody;
  for (int line = 0; longBody.size() < 20000; ++line)
    longBody += "Line " + std::to_string(line) + " of the minutes, with the usual agenda items.\r\n";
  // 1790 characters at two bytes each in UTF-16 fill exactly 3580 bytes.
  std::string bodyAtLimit(3580 / 2, 'x');

  // Its folder stays empty because it lives inside message 4, not in a folder of its own.
  auto forwarded = std::make_shared<CorpusMessage>();
  forwarded->subject = "Original report";
  forwarded->fromName = "Carol Quinn";
  forwarded->fromAddress = "carol@example.net";
  forwarded->to = {{"Dan Ortiz", "dan@example.net"}};
  forwarded->sent = 1262304000;
  forwarded->body = "The report is attached.\r\n";
  forwarded->attachments = {{"report.pdf", "application/pdf", patternBytes(30000, 7)}};

  std::vector<CorpusMessage> messages(8);
  // Values are matched to the fields of CorpusMessage by position. Neighbours such as sender name
  // and address, or To and Cc, share a type, so reordering the struct would swap them without a
  // compile error.
  messages[0] = {{"Inbox"},
                 "Quarterly numbers",
                 "Ann Smith",
                 "ann@example.com",
                 {{"Bob Jones", "bob@example.org"}, {"Eve Park", "eve@example.org"}},
                 {{"Finance", "finance@example.org"}},
                 1555526400,
                 "Hello Bob,\r\nthe numbers are in.\r\n-- \r\nAnn\r\n",
                 "",
                 {},
                 {}};
  // The emoji in the body lies outside the basic plane and takes a surrogate pair in UTF-16.
  messages[1] = {{"Inbox", "Ünïcödé Ordner"},
                 "Grüße aus München — 日本語 ✓",
                 "Jürgen Müller",
                 "juergen@example.de",
                 {{"Zoë Ødegård", "zoe@example.no"}},
                 {},
                 1420070400,
                 "Schöne Grüße,\r\n日本語のテキスト 🎉\r\n",
                 "",
                 {},
                 {}};
  // Plain and HTML parts differ in wording, so a reader that returns one for the other is noticed.
  messages[2] = {{"Inbox"},
                 "Newsletter with HTML",
                 "News Desk",
                 "news@example.com",
                 {{"Bob Jones", "bob@example.org"}},
                 {},
                 1600000000,
                 "Plain part of the newsletter.\r\n",
                 "<html><body><p>Rich <b>part</b> of the newsletter.</p></body></html>",
                 {},
                 {}};
  messages[3] = {{"Sent Items"},
                 "Photos and the minutes",
                 "Bob Jones",
                 "bob@example.org",
                 {{"Ann Smith", "ann@example.com"}},
                 {},
                 1234567890,
                 longBody,
                 "",
                 {{"photo.jpg", "image/jpeg", patternBytes(150000, 1)},
                  {"notes.txt", "text/plain", PstBytes{'n', 'o', 't', 'e', 's', '\r', '\n'}},
                  {"archive.zip", "application/zip", patternBytes(9 * 1024 * 1024, 2)}},
                 {}};
  messages[4] = {{"Archive", "2019", "Q1"},
                 "Fwd: Original report",
                 "Dan Ortiz",
                 "dan@example.net",
                 {{"Ann Smith", "ann@example.com"}},
                 {},
                 1262390400,
                 "See the forwarded message.\r\n",
                 "",
                 {},
                 {forwarded}};
  // Empty subject and body are still written as properties, as empty text.
  messages[5] = {{"Archive", "2019", "Q1"},
                 "",
                 "No Subject Sender",
                 "nosubject@example.com",
                 {{"Ann Smith", "ann@example.com"}},
                 {},
                 946684800,
                 "",
                 "",
                 {},
                 {}};
  // Also holds the attachment with no bytes at all.
  messages[6] = {{"Archive", "2019"},
                 "Body at the heap item limit",
                 "Ann Smith",
                 "ann@example.com",
                 {{"Bob Jones", "bob@example.org"}},
                 {},
                 1300000000,
                 bodyAtLimit,
                 "",
                 {{"empty.dat", "application/octet-stream", {}}},
                 {}};
  // Shares folder and sender with message 0. The removal test takes out the first and last
  // messages, so both come from Inbox while message 2 stays there.
  messages[7] = {{"Inbox"},
                 "Quarterly numbers (revised)",
                 "Ann Smith",
                 "ann@example.com",
                 {{"Bob Jones", "bob@example.org"}},
                 {},
                 1555612800,
                 "Revised.\r\n",
                 "",
                 {},
                 {}};
  return messages;
}

std::vector<CorpusMessage> PstTestCorpus::foreignSubjects() {
  // The count must match the number of subjects below, since the loop runs over the messages.
  // Bodies keep the text made from the tag, "Body of foreign message 0" and so on.
  std::vector<CorpusMessage> messages = crowdedFolder({"Inbox", "Входящие"}, 8, "foreign");
  const char* subjects[] = {"Привет из Москвы", "Отчёт за март", "Ёлка на площади",    "会議の議事録",
                            "東京の天気",       "Re: Привет",    "Отв: Отчёт за март", "Fw: 会議の議事録"};
  for (size_t i = 0; i < messages.size(); ++i) messages[i].subject = subjects[i];
  return messages;
}

// The index keeps subjects distinct within a call, and the tag keeps calls apart. Seven senders
// recur, and a count of 0 gives an empty list.
std::vector<CorpusMessage> PstTestCorpus::crowdedFolder(const std::vector<std::string>& folder, int count,
                                                        const std::string& tag) {
  std::vector<CorpusMessage> messages;
  for (int i = 0; i < count; ++i) {
    CorpusMessage message;
    message.folder = folder;
    message.subject = tag + " message " + std::to_string(i);
    message.fromName = "Sender " + std::to_string(i % 7);
    message.fromAddress = "sender" + std::to_string(i % 7) + "@example.com";
    message.to = {{"Ann Smith", "ann@example.com"}};
    // One hour apart, so times rise with the index. The sum is formed in int, which holds it up to
    // index 179856.
    message.sent = 1500000000 + i * 3600;
    message.body = "Body of " + message.subject + "\r\n";
    messages.push_back(message);
  }
  return messages;
}

// Keeps the order of the messages; an empty list gives "[]".
std::string PstTestCorpus::toJson(const std::vector<CorpusMessage>& messages) {
  return jsonList(messages, messageJson);
}
