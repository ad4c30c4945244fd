// The conversion engine against iconv on the same texts: UTF-8 and
// windows-1252 to and from UTF-16LE.

#include "mail/charset/EncodingConvert.h"
#include "mail/core/DataBuffer.h"

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <random>
#include <string>

namespace {

// 4 << 20 is 4,194,304 bytes. makeText appends whole words until it reaches this, so a text can
// run a few bytes over.
constexpr size_t textSize = 4 << 20;

// Mail-like text: mostly ASCII with accented letters and, in UTF-8, some
// characters beyond Latin-1.
std::string makeText(bool utf8) {
  // Both lists need ten entries to match the % 10 below, and each entry holds whole characters, so
  // the text cannot end inside a UTF-8 sequence.
  static const char* const utf8Words[] = {"mailbox ",     "message ",
                                          "caf\xC3\xA9 ", "na\xC3\xAFve ",
                                          "\xE2\x82\xAC", "r\xC3\xA9sum\xC3\xA9 ",
                                          "folder\r\n",   "\xD0\x9F\xD1\x80\xD0\xB8 ",
                                          "the ",         "inbox "};
  static const char* const ansiWords[] = {"mailbox ",      "message ",   "caf\xE9 ",        "na\xEFve ", "\x80",
                                          "r\xE9sum\xE9 ", "folder\r\n", "\x93quoted\x94 ", "the ",      "inbox "};
  const char* const* words = utf8 ? utf8Words : ansiWords;
  // The fixed seed gives the same text on each run, which keeps results comparable.
  std::mt19937 random(23);
  std::string text;
  while (text.size() < textSize) text += words[random() % 10];
  return text;
}

// The page numbers go to the engine and the names to iconv; both must describe the same conversion
// for the comparison to hold.
struct Direction {
  int fromPage;
  int toPage;
  const char* fromName;
  const char* toName;
};

// The row index is also the benchmark argument and the case in input(), so a new or moved row
// needs the same change there and in the ranges registered below.
const Direction directions[] = {
    {65001, 1200, "UTF-8", "UTF-16LE"},
    {1200, 65001, "UTF-16LE", "UTF-8"},
    {1252, 1200, "WINDOWS-1252", "UTF-16LE"},
    {1200, 1252, "UTF-16LE", "WINDOWS-1252"},
};

// The input of a direction: the sample text in its source encoding.
const std::string& input(int index) {
  // Static, so the texts are built once and the returned references stay valid. Both benchmarks
  // call input() before their timed loop, which keeps this work out of the measurement.
  static const std::string utf8 = makeText(true);
  static const std::string ansi = makeText(false);
  static std::string utf16FromUtf8;
  static std::string utf16FromAnsi;
  auto toUtf16 = [](const std::string& text, int page) {
    DataBuffer out;
    EncodingConvert().EncConvert(page, 1200, reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size()), out);
    return std::string(reinterpret_cast<const char*>(out.getData()), out.getSize());
  };
  if (utf16FromUtf8.empty()) {
    // The engine itself prepares the UTF-16 texts, so it and iconv read identical bytes.
    utf16FromUtf8 = toUtf16(utf8, 65001);
    utf16FromAnsi = toUtf16(ansi, 1252);
  }
  switch (index) {
    case 0:
      return utf8;
    case 1:
      return utf16FromUtf8;
    case 2:
      return ansi;
    default:
      return utf16FromAnsi;
  }
}

void engineConvert(benchmark::State& state) {
  const Direction& direction = directions[state.range(0)];
  const std::string& text = input(int(state.range(0)));
  DataBuffer out;
  for (auto _ : state) {
    out.clear();
    // A new EncodingConvert is made in each iteration, so its construction is part of the measured
    // time.
    if (!EncodingConvert().EncConvert(direction.fromPage, direction.toPage,
                                      reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size()), out))
      state.SkipWithError("conversion failed");
    benchmark::DoNotOptimize(out.getData());
  }
  state.SetLabel(std::string(direction.fromName) + " to " + direction.toName);
  // Counts input bytes, so the rate refers to the source encoding; mostly-ASCII text is nearly
  // twice as long in UTF-16.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void iconvConvert(benchmark::State& state) {
  const Direction& direction = directions[state.range(0)];
  const std::string& text = input(int(state.range(0)));
  iconv_t converter = iconv_open(direction.toName, direction.fromName);
  // Three bytes per input byte cover the widest growth: windows-1252 to UTF-16 doubles the size,
  // and a two-byte UTF-16 unit needs at most three in UTF-8.
  std::string out(text.size() * 3 + 16, '\0');
  for (auto _ : state) {
    // A call with null buffers returns the converter to its initial state, so no iteration depends
    // on the one before.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    // iconv advances the pointers and lowers the counts as it works, so all four are set again for
    // each iteration.
    size_t inLeft = text.size();
    char* to = &out[0];
    size_t outLeft = out.size();
    if (iconv(converter, &in, &inLeft, &to, &outLeft) == size_t(-1)) state.SkipWithError("iconv failed");
    benchmark::DoNotOptimize(out.data());
  }
  iconv_close(converter);
  state.SetLabel(std::string(direction.fromName) + " to " + direction.toName);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// The arguments 0 to 3 select the rows of directions, the same for both converters, so results
// with equal arguments can be compared.
BENCHMARK(engineConvert)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(iconvConvert)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
