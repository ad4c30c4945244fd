// Loading a message whose one large body sits inside layers of multiparts, as forwarded-in-forwarded mail
// has it: peak memory and time at one, eight and sixty-four layers. Memory is read as the process's
// peak resident size, reset before each load, less what was resident before it.

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/XString.h"
#include "mail/mime/ClsEmail.h"
#include "mail/mime/MimeMessage2.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr size_t bodySize = size_t(24) << 20;
constexpr double mebibyte = 1024.0 * 1024.0;

// Base64 lines of pseudo-random bytes, bodySize bytes in all.
std::string base64Body() {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string body;
  body.reserve(bodySize);
  uint32_t state = 12345;
  while (body.size() + 78 <= bodySize) {
    for (int i = 0; i < 76; ++i) {
      state = state * 1103515245u + 12345u;
      body += alphabet[(state >> 16) & 63];
    }
    body += "\r\n";
  }
  body.append(bodySize - body.size(), 'A');
  return body;
}

enum class Layers { mixed, signedParts, forwarded };

// The Content-Type and opening of one layer around what follows it: a multipart/mixed, a multipart/signed
// whose signed part is the next layer (the signature left out: only the loading is measured), or a
// forwarded message: a note and the message it forwards, as a message/rfc822 part whose subject is
// raw 8-bit text, as many clients write it.
std::string layerOpening(Layers layers, int level) {
  const std::string boundary = "layer-" + std::to_string(level) + "-b2f1c3";
  if (layers == Layers::forwarded)
    return "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n--" + boundary +
           "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nForwarded, level " + std::to_string(level) + ".\r\n--" +
           boundary +
           "\r\nContent-Type: message/rfc822\r\n\r\nFrom: Level <level@example.org>\r\nSubject: Fwd: Gr\xC3\xBC\xC3\x9F"
           "e\r\n"
           "MIME-Version: 1.0\r\n";
  const std::string type = layers == Layers::signedParts
                               ? "multipart/signed; protocol=\"application/pkcs7-signature\"; micalg=sha-256"
                               : "multipart/mixed";
  return "Content-Type: " + type + "; boundary=\"" + boundary + "\"\r\n\r\n--" + boundary + "\r\n";
}

// depth layers around one base64 attachment, with CRLF line ends or with bare LFs as Unix mailboxes
// keep them.
std::string nestedMessage(int depth, Layers layers, bool bareLineFeeds) {
  static const std::string body = base64Body();
  std::string opening =
      "From: Sender <sender@example.org>\r\nTo: reader@example.org\r\nSubject: Fwd: Fwd: data\r\n"
      "MIME-Version: 1.0\r\n";
  std::string closing;
  for (int level = 1; level <= depth; ++level) {
    opening += layerOpening(layers, level);
    closing = "\r\n--layer-" + std::to_string(level) + "-b2f1c3--\r\n" + closing;
  }
  opening +=
      "Content-Type: application/octet-stream; name=\"data.bin\"\r\nContent-Transfer-Encoding: base64\r\n"
      "Content-Disposition: attachment; filename=\"data.bin\"\r\n\r\n";
  std::string message = opening + body + closing;
  if (bareLineFeeds) message.erase(std::remove(message.begin(), message.end(), '\r'), message.end());
  return message;
}

// Big blocks are mapped and handed back on free from the start, so that each load's peak stands apart
// from what the loads and messages before it left behind.
const bool largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0 && mallopt(M_TRIM_THRESHOLD, 1 << 20) != 0;

long statusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  long value = -1;
  while (status >> name) {
    if (name == field) {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

// The peak resident size becomes the present one.
bool resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return bool(clear);
}

// Times the load and keeps the largest peak above the resident size before it.
template <typename Load>
void measure(benchmark::State& state, size_t messageSize, Load load) {
  double peakBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const long before = statusKilobytes("VmRSS:");
    const bool reset = resetPeak();
    state.ResumeTiming();
    if (!load()) state.SkipWithError("the message did not load");
    state.PauseTiming();
    const long peak = statusKilobytes("VmHWM:");
    if (!largeBlocksMapped || !reset || before < 0 || peak < 0)
      state.SkipWithError("no peak memory reading on this system");
    if (double(peak - before) * 1024 > peakBytes) peakBytes = double(peak - before) * 1024;
    state.ResumeTiming();
  }
  state.counters["message_MiB"] = double(messageSize) / mebibyte;
  state.counters["peak_MiB"] = peakBytes / mebibyte;
  state.counters["peak_per_message"] = peakBytes / double(messageSize);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(messageSize));
}

// The parser alone, on the message in memory.
void parseNested(benchmark::State& state) {
  const std::string message = nestedMessage(int(state.range(0)), Layers(state.range(1)), state.range(2) != 0);
  DataBuffer bytes;
  bytes.appendBytes(message.data(), uint32_t(message.size()));
  LogNull log;
  measure(state, message.size(), [&] {
    auto tree = std::make_unique<MimeMessage2>();
    return tree->loadMimeDb(bytes, log, false) && tree->getNumParts() != 0;
  });
}

// The e-mail component opening the message as an .eml file.
void loadNestedEml(benchmark::State& state) {
  const std::string message = nestedMessage(int(state.range(0)), Layers(state.range(1)), state.range(2) != 0);
  char path[] = "/tmp/nested-load-XXXXXX";
  const int file = mkstemp(path);
  if (file < 0 || write(file, message.data(), message.size()) != ssize_t(message.size())) {
    state.SkipWithError("the message could not be written");
    return;
  }
  close(file);
  XString name;
  name.appendUtf8(path);
  measure(state, message.size(), [&] {
    auto email = std::make_unique<ClsEmail>();
    return email->LoadEml(name);
  });
  std::remove(path);
}

// Arguments: depth; 0 for mixed layers, 1 for signed ones, 2 for forwarded messages; 1 for bare LF line ends.
BENCHMARK(parseNested)
    ->ArgNames({"depth", "layers", "lf"})
    ->ArgsProduct({{1, 8, 64}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(loadNestedEml)
    ->ArgNames({"depth", "layers", "lf"})
    ->ArgsProduct({{1, 8, 64}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
