// Base64 and quoted-printable coding of message-sized bodies.

#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

// 4 << 20 is 4,194,304 bytes, which fits the int sizes that the encoders are called with.
constexpr size_t bodySize = 4 << 20;

std::string makeBinary() {
  // The fixed seed gives the same bytes in every run, so timings can be compared between runs.
  std::mt19937 random(17);
  std::string bytes(bodySize, '\0');
  for (char& byte : bytes) byte = char(random());
  return bytes;
}

// Mostly ASCII text with some Latin-1 letters and long lines, as bodies that need quoted-printable have.
std::string makeText() {
  // The \xE9 and \xEF bytes and the equals sign must be escaped in quoted-printable. Only one word
  // in ten ends a line, which leaves lines long enough to need soft breaks.
  static const char* const words[] = {"mailbox ",      "message ",   "caf\xE9 ", "na\xEFve ", "export ",
                                      "r\xE9sum\xE9 ", "folder\r\n", "the ",     "a = b ",    "inbox "};
  std::mt19937 random(19);
  std::string text;
  while (text.size() < bodySize) text += words[random() % 10];
  // The loop stops up to one word past the size, so the surplus is cut off.
  text.resize(bodySize);
  return text;
}

const std::string& binary() {
  // Built at the first call and then shared, so encoding and decoding work on the same bytes.
  static const std::string bytes = makeBinary();
  return bytes;
}

const std::string& text() {
  static const std::string bytes = makeText();
  return bytes;
}

void base64Encode(benchmark::State& state) {
  ContentCoding coder;
  for (auto _ : state) {
    // A new buffer in each pass makes the growth of the output part of the measured time.
    StringBuffer out;
    coder.encodeBase64(binary().data(), int(binary().size()), out);
    benchmark::DoNotOptimize(out.getString());
  }
  // The rate counts unencoded bytes, here and in the decoder, so the two figures can be compared
  // directly.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(binary().size()));
}

void base64Decode(benchmark::State& state) {
  ContentCoding coder;
  StringBuffer encoded;
  // Encoding happens before the loop, so that only decoding is timed.
  coder.encodeBase64(binary().data(), int(binary().size()), encoded);
  for (auto _ : state) {
    DataBuffer out;
    ContentCoding::decodeBase64ToDb(encoded.getString(), encoded.getSize(), out);
    // Compares lengths only; a wrong byte in an output of the right size would go unnoticed.
    if (out.getSize() != binary().size()) state.SkipWithError("base64 decoding lost bytes");
    benchmark::DoNotOptimize(out.getData());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(binary().size()));
}

void quotedPrintableEncode(benchmark::State& state) {
  ContentCoding coder;
  for (auto _ : state) {
    StringBuffer out;
    coder.encodeQp(text().data(), int(text().size()), out);
    benchmark::DoNotOptimize(out.getString());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text().size()));
}

void quotedPrintableDecode(benchmark::State& state) {
  ContentCoding coder;
  StringBuffer encoded;
  coder.encodeQp(text().data(), int(text().size()), encoded);
  for (auto _ : state) {
    int count = 0;
    uint8_t* out = ContentCoding::decodeQp(encoded.getString(), encoded.getSize(), &count);
    if (size_t(count) != text().size()) state.SkipWithError("quoted-printable decoding lost bytes");
    benchmark::DoNotOptimize(out);
    // The decoder hands over a buffer that the caller must free. Without this each pass would leak
    // the whole decoded body.
    std::free(out);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text().size()));
}

// Registers the functions with the benchmark library, with times reported in milliseconds.
BENCHMARK(base64Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(base64Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(quotedPrintableEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(quotedPrintableDecode)->Unit(benchmark::kMillisecond);

}  // namespace
