// Parsing a corpus of ordinary messages with the e-mail object and decoding every leaf, beside GMime
// doing the same on the same bytes: quoted-printable alternatives of text and HTML, and one to three
// base64 attachments of 10 to 200 KB each. The counters give the corpus and what its leaves decode to. The corpus is
// made here, the same on every run.

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/mime/Email2.h"
#include "mail/mime/LayersKeptUnwrapper.h"

#include <benchmark/benchmark.h>
#include <gmime/gmime.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMessages = 3000;

class Random {
 public:
  // A linear congruential generator modulo 2^32, so the seed fixes the whole sequence. next()
  // drops the low eight bits, which repeat with short periods in such a generator, and yields
  // 24-bit values. between() includes both ends: between(1, 3) is 1 + next() % 3.
  explicit Random(uint32_t seed) : state_(seed) {}
  uint32_t next() {
    state_ = state_ * 1103515245u + 12345u;
    return state_ >> 8;
  }
  uint32_t between(uint32_t low, uint32_t high) { return low + next() % (high - low + 1); }

 private:
  uint32_t state_;
};

// The UTF-8 words give quotedPrintable bytes to escape. The literal broken before "e" keeps that
// letter from being read as a further hex digit of \x9F.
const char* const kWords[] = {"meeting",
                              "budget",
                              "quarter",
                              "review",
                              "draft",
                              "Gr\xC3\xBC\xC3\x9F"
                              "e",
                              "please",
                              "attached",
                              "regards",
                              "project",
                              "naïve",
                              "schedule",
                              "report",
                              "déjà-vu",
                              "thanks",
                              "minutes",
                              "offer",
                              "€100"};

std::string sentence(Random& random) {
  std::string text;
  const uint32_t words = random.between(6, 18);
  for (uint32_t i = 0; i < words; ++i) {
    if (i > 0) text += ' ';
    text += kWords[random.next() % (sizeof(kWords) / sizeof(kWords[0]))];
  }
  return text + ".";
}

// Soft line breaks at 76 columns, 8-bit bytes and "=" escaped.
std::string quotedPrintable(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  size_t column = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\r\n";
      column = 0;
      continue;
    }
    std::string piece;
    // A space before a line end is escaped too, since transports may strip trailing blanks. Byte
    // 0xC3 becomes "=C3": hex[12], then hex[3].
    if (c == '=' || c >= 0x80 || (c == ' ' && (i + 1 == text.size() || text[i + 1] == '\n'))) {
      piece = {'=', hex[c >> 4], hex[c & 15]};
    } else {
      piece = std::string(1, static_cast<char>(c));
    }
    // Stopping at 75 leaves column 76 for the "=" of the soft break. An escape stays whole: at
    // column 74, "=C3" would reach 77, so it moves to the next line.
    if (column + piece.size() > 75) {
      out += "=\r\n";
      column = 0;
    }
    out += piece;
    column += piece.size();
  }
  return out + "\r\n";
}

std::string base64Lines(Random& random, size_t bytes) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve(bytes * 4 / 3 + bytes / 28);
  for (size_t at = 0; at < bytes; at += 3) {
    const uint32_t group = random.next() & 0xFFFFFF;
    const size_t left = bytes - at;
    out += alphabet[group >> 18];
    out += alphabet[(group >> 12) & 63];
    out += left > 1 ? alphabet[(group >> 6) & 63] : '=';
    out += left > 2 ? alphabet[group & 63] : '=';
    // Nineteen groups of three bytes fill a 76-character line, so the group at offset 54 ends the
    // first line and the one at 111 the second.
    if (at % 57 == 54) out += "\r\n";
  }
  // Ends a last line that is not full, without adding an empty one after a full line. The size
  // test keeps size() - 2 from wrapping when bytes is 0.
  if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
  return out;
}

// Decoded bytes for 10 to 200 KB of base64 lines, small ones more often than large, as in mail.
size_t attachmentSize(Random& random) {
  // The exponent runs evenly from 0 to 1, so about half of the sizes fall below 45 KB: 10 * 20^0.5
  // is 44.7. The factor 57 / 78 below turns encoded into decoded length, as a line of 78
  // characters with its CR LF holds 57 bytes; 10 KB gives 7483.
  const double kilobytes = 10 * std::pow(20.0, random.between(0, 1000) / 1000.0);
  return static_cast<size_t>(kilobytes * 1024 * 57 / 78);
}

// A multipart/mixed whose first part offers the same text as plain and as HTML, followed by the
// attachments. Every choice draws from the one generator, so an added or moved draw changes the
// rest of this message and the ones after it.
std::string message(Random& random, int number) {
  std::string text;
  const uint32_t paragraphs = random.between(3, 12);
  for (uint32_t i = 0; i < paragraphs; ++i) text += sentence(random) + " " + sentence(random) + "\n\n";
  const std::string html = "<html><body><p>" + text + "</p></body></html>\n";
  std::string out =
      "From: \"Sender " + std::to_string(number % 97) + "\" <sender" + std::to_string(number % 97) +
      "@example.com>\r\nTo: reader@example.org\r\nSubject: =?utf-8?q?Gr=C3=BC=C3=9Fe?= " + std::to_string(number) +
      "\r\nDate: Tue, 4 Jun 2019 10:0" + std::to_string(number % 10) + ":00 +0200\r\nMessage-ID: <" +
      std::to_string(number) +
      "@example.com>\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"mixed-" +
      std::to_string(number) + "\"\r\n\r\nThis is a multi-part message in MIME format.\r\n";
  // This one already carries the leading "--", being used for delimiter lines alone, while
  // alternative stays the bare name that its header parameter needs.
  const std::string mixed = "--mixed-" + std::to_string(number);
  const std::string alternative = "alt-" + std::to_string(number);
  out += mixed + "\r\nContent-Type: multipart/alternative; boundary=\"" + alternative + "\"\r\n\r\n";
  out += "--" + alternative +
         "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" +
         quotedPrintable(text);
  out += "--" + alternative +
         "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" +
         quotedPrintable(html);
  out += "--" + alternative + "--\r\n\r\n";
  const uint32_t attachments = random.between(1, 3);
  for (uint32_t i = 0; i < attachments; ++i) {
    const std::string name = "file" + std::to_string(i) + ".bin";
    out += mixed + "\r\nContent-Type: application/octet-stream; name=\"" + name +
           "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + name +
           "\"\r\n\r\n" + base64Lines(random, attachmentSize(random));
  }
  return out + mixed + "--\r\n";
}

// Built on the first call and then kept, so both benchmarks read the same bytes. Each fetches it
// before its timed loop, which keeps the making out of the measurement.
const std::vector<std::string>& corpus() {
  static const std::vector<std::string> messages = [] {
    Random random(1493);
    std::vector<std::string> made;
    for (int i = 0; i < kMessages; ++i) made.push_back(message(random, i));
    return made;
  }();
  return messages;
}

int64_t corpusBytes() {
  int64_t total = 0;
  for (const std::string& each : corpus()) total += static_cast<int64_t>(each.size());
  return total;
}

// Bodies count only for entities without parts; a multipart contributes just the sum over its
// children.
uint64_t decodedBytesOf(Email2* entity) {
  uint64_t total = entity->getNumParts() == 0 ? entity->getBodyBuffer()->getSize() : 0;
  for (int i = 0; i < entity->getNumParts(); ++i) total += decodedBytesOf(entity->getPart(i));
  return total;
}

void BM_EmailObject(benchmark::State& state) {
  const std::vector<std::string>& messages = corpus();
  LogNull log;
  uint64_t decoded = 0;
  for (auto _ : state) {
    for (const std::string& each : messages) {
      DataBuffer bytes;
      bytes.appendBytes(each.data(), static_cast<uint32_t>(each.size()));
      LayersKeptUnwrapper unwrapper;
      // Declared last, the e-mail is destroyed before the unwrapper and the bytes it was made
      // from. That teardown is timed, as the unrefs are in BM_GMime.
      std::unique_ptr<Email2> email(Email2::createFromMimeObject1(bytes, true, unwrapper, log, false));
      if (email == nullptr) {
        state.SkipWithError("a message did not load");
        return;
      }
      decoded += decodedBytesOf(email.get());
    }
  }
  state.counters["corpus_MB"] = static_cast<double>(corpusBytes()) / 1e6;
  // decoded has summed over all iterations, so the division gives one pass over the corpus,
  // comparable with the same counter in BM_GMime.
  state.counters["decoded_MB"] = static_cast<double>(decoded) / 1e6 / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * corpusBytes());
}
BENCHMARK(BM_EmailObject)->Unit(benchmark::kMillisecond)->MinTime(3);

// Called by g_mime_message_foreach for the entities of a message; multiparts are not a GMimePart
// and are passed over. GMime decodes when content is written out, so writing to a null stream,
// which discards the bytes but counts them, forces that work. The content is borrowed from the
// part, so only the sink is released.
void decodeLeaf(GMimeObject*, GMimeObject* part, gpointer decoded) {
  if (!GMIME_IS_PART(part)) return;
  GMimeDataWrapper* content = g_mime_part_get_content(GMIME_PART(part));
  if (content == nullptr) return;
  GMimeStream* sink = g_mime_stream_null_new();
  g_mime_data_wrapper_write_to_stream(content, sink);
  *static_cast<uint64_t*>(decoded) += GMIME_STREAM_NULL(sink)->written;
  g_object_unref(sink);
}

void BM_GMime(benchmark::State& state) {
  g_mime_init();
  const std::vector<std::string>& messages = corpus();
  uint64_t decoded = 0;
  for (auto _ : state) {
    for (const std::string& each : messages) {
      GMimeStream* stream = g_mime_stream_mem_new_with_buffer(each.data(), each.size());
      GMimeParser* parser = g_mime_parser_new_with_stream(stream);
      GMimeMessage* parsed = g_mime_parser_construct_message(parser, nullptr);
      if (parsed == nullptr) {
        state.SkipWithError("a message did not parse");
        return;
      }
      g_mime_message_foreach(parsed, decodeLeaf, &decoded);
      g_object_unref(parsed);
      g_object_unref(parser);
      g_object_unref(stream);
    }
  }
  state.counters["corpus_MB"] = static_cast<double>(corpusBytes()) / 1e6;
  state.counters["decoded_MB"] = static_cast<double>(decoded) / 1e6 / static_cast<double>(state.iterations());
  // The rate is over encoded bytes, not decoded ones, in both benchmarks.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * corpusBytes());
}
BENCHMARK(BM_GMime)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
