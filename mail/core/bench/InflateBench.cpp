// The library's inflater against zlib's inflate on the same raw deflate streams.

#include "mail/core/DataBuffer.h"
#include "mail/core/InflateState2.h"
#include "mail/core/LogNull.h"
#include "mail/core/OutputDataBuffer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <string>

namespace {

constexpr size_t sampleSize = 4 << 20;

std::string makeText() {
  static const char* const words[] = {
      "mailbox ",    "message ", "From: ", "Subject: ", "folder\r\n",    "export ",
      "attachment ", "the ",     "a ",     "inbox ",    "Received: by ", "Content-Type: "};
  std::mt19937 random(7);
  std::string text;
  while (text.size() < sampleSize) text += words[random() % 12];
  text.resize(sampleSize);
  return text;
}

// Bytes as a binary file has them: skewed values, short runs, repeated records.
std::string makeBinary() {
  std::mt19937 random(11);
  std::string bytes;
  std::string record;
  while (bytes.size() < sampleSize) {
    // Once the record holds more than 64 bytes, about one pass in four repeats 32 of them. The
    // slice starts at 0 to 31 and so ends within the record, which gives deflate matches to find.
    if (record.size() > 64 && random() % 4 == 0) {
      bytes += record.substr(random() % 32, 32);
      continue;
    }
    uint32_t value = random();
    // One value in four yields a full byte, the others a byte from 0 to 15. For 0x50001234 the low
    // two bits are 0, so the byte is 0x12.
    char byte = char((value & 3) == 0 ? value >> 8 : (value >> 8) & 15);
    // The top four bits choose a run of one to three: for 0x50001234, 5 % 3 is 2, which makes
    // three copies.
    bytes.append(1 + (value >> 28) % 3, byte);
    record.push_back(byte);
    // At 257 bytes the oldest 128 are dropped. The 129 that stay are still enough for the slices
    // above.
    if (record.size() > 256) record.erase(0, 128);
  }
  bytes.resize(sampleSize);
  return bytes;
}

std::string makeRandom() {
  std::mt19937 random(13);
  std::string bytes(sampleSize, '\0');
  for (char& byte : bytes) byte = char(random());
  return bytes;
}

std::string deflateRaw(const std::string& data, int level) {
  z_stream stream = {};
  // Negative window bits select raw deflate without zlib header or trailer; 15 means a window of
  // 32,768 bytes.
  deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives room for the worst case, so the single Z_FINISH call can complete the
  // stream.
  std::string out(deflateBound(&stream, uLong(data.size())), '\0');
  // The zlib field is not const, but deflate only reads its input.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = uInt(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
  stream.avail_out = uInt(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

struct Sample {
  std::string data;
  std::string compressed;
};

const Sample& sample(int kind) {
  // Calling the generator twice is sound because it seeds itself anew and returns the same text.
  // The first call of sample() builds all three samples, whichever kind is asked for.
  static const Sample text = {makeText(), deflateRaw(makeText(), 6)};
  static const Sample binary = {makeBinary(), deflateRaw(makeBinary(), 6)};
  // Level 0 stores the data without compressing it, so this sample measures plain copying.
  static const Sample stored = {makeRandom(), deflateRaw(makeRandom(), 0)};
  return kind == 0 ? text : kind == 1 ? binary : stored;
}

void oursInflate(benchmark::State& state) {
  const Sample& input = sample(int(state.range(0)));
  DataBuffer output;
  // Room for the whole output, with 64 bytes to spare, is requested before timing starts.
  output.ensureBuffer(uint32_t(input.data.size() + 64));
  LogNull log;
  for (auto _ : state) {
    output.clear();
    OutputDataBuffer sink(&output);
    // The inflater is built anew in each pass, so its setup is timed; the zlib benchmark sets up
    // its stream once and only resets it.
    InflateState2 inflater;
    // The window size matches the 15 window bits used in deflateRaw.
    inflater.reset(32768);
    bool finished = false;
    int status = 0;
    inflater.inflate(reinterpret_cast<const uint8_t*>(input.compressed.data()), uint32_t(input.compressed.size()), true,
                     sink, finished, log, status, 0);
    // Both tests are needed: the last block must have been reached and the output must have its
    // full length.
    if (!finished || output.getSize() != input.data.size()) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(output.getData());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.data.size()));
}

void zlibInflate(benchmark::State& state) {
  const Sample& input = sample(int(state.range(0)));
  std::string output(input.data.size() + 64, '\0');
  z_stream stream = {};
  inflateInit2(&stream, -15);
  for (auto _ : state) {
    // Rewinds the stream but keeps its allocated memory. It also returns total_out to 0, so the
    // length test below covers this pass alone.
    inflateReset(&stream);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.compressed.data()));
    stream.avail_in = uInt(input.compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(&output[0]);
    stream.avail_out = uInt(output.size());
    // The whole input and enough output room are given at once, so anything but Z_STREAM_END is a
    // failure.
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END || stream.total_out != input.data.size())
      state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(output.data());
  }
  inflateEnd(&stream);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.data.size()));
}

// Arguments: 0 text, 1 binary, 2 stored blocks.
BENCHMARK(oursInflate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
// Takes the same arguments as oursInflate, so the results pair up sample by sample.
BENCHMARK(zlibInflate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
