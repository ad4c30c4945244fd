// Messages per second into a new PST store, beside the same messages written as EML files.

#include "platform/pst/PstStore.h"
#include "platform/pst/PstTags.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kMessages = 200;
constexpr size_t kBodySize = 6000;
constexpr size_t kAttachmentSize = 40000;

struct Sample {
  std::string subject;
  std::string body;
  PstBytes attachment;
};

// Built on the first call and kept, so the benchmarks that loop over it share the same messages
// without making them again.
const std::vector<Sample>& samples() {
  static const std::vector<Sample> all = [] {
    std::vector<Sample> made;
    for (int i = 0; i < kMessages; ++i) {
      Sample sample{"Message " + std::to_string(i), std::string(kBodySize, 'a' + i % 26), PstBytes(kAttachmentSize)};
      // Multiplying by an odd number runs through all 256 byte values before repeating, and adding
      // i gives each of the 200 messages a different attachment.
      for (size_t j = 0; j < kAttachmentSize; ++j) sample.attachment[j] = static_cast<uint8_t>(j * 7 + i);
      made.push_back(sample);
    }
    return made;
  }();
  return all;
}

// Gives the store the same subject, body and attachment that toEml writes, so the two kinds of
// benchmark carry like content.
PstMessage toPst(const Sample& sample) {
  PstMessage message;
  message.properties = {
      PstProperty::text(pst::kTagMessageClass, "IPM.Note"), PstProperty::text(pst::kTagSubject, sample.subject),
      PstProperty::text(0x0C1F001F, "sender@example.com"),  PstProperty::time(0x00390040, 132000000000000000ULL),
      PstProperty::text(0x1000001F, sample.body),
  };
  message.recipients.push_back({PstProperty::integer(0x0C150003, 1), PstProperty::text(0x3003001F, "to@example.com")});
  PstAttachment attachment;
  attachment.properties = {PstProperty::text(0x3707001F, "data.bin"),
                           PstProperty::binary(pst::kTagAttachDataBinary, sample.attachment)};
  message.attachments.push_back(attachment);
  return message;
}

std::string base64(const PstBytes& data) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < data.size(); i += 3) {
    uint32_t group =
        data[i] << 16 | (i + 1 < data.size() ? data[i + 1] << 8 : 0) | (i + 2 < data.size() ? data[i + 2] : 0);
    out += alphabet[group >> 18];
    out += alphabet[(group >> 12) & 63];
    // One byte left over ends in two padding signs, two end in one: the single byte 0x41 becomes
    // "QQ==".
    out += i + 1 < data.size() ? alphabet[(group >> 6) & 63] : '=';
    out += i + 2 < data.size() ? alphabet[group & 63] : '=';
    // Breaks the line after 57 input bytes: the group that starts at 54 is the nineteenth, and 19
    // times 4 is 76 characters.
    if (i % 57 == 54) out += "\r\n";
  }
  return out;
}

std::string toEml(const Sample& sample) {
  return "From: sender@example.com\r\nTo: to@example.com\r\nSubject: " + sample.subject +
         "\r\nDate: Thu, 1 Apr 2019 10:00:00 +0000\r\nMIME-Version: 1.0\r\n"
         "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\nContent-Type: text/plain\r\n\r\n" +
         sample.body +
         "\r\n--b\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n"
         "Content-Disposition: attachment; filename=\"data.bin\"\r\n\r\n" +
         base64(sample.attachment) + "\r\n--b--\r\n";
}

// Empties the directory of an earlier run first, so the name must belong to the benchmark alone;
// what this run writes stays behind afterwards.
std::filesystem::path outputDirectory(const char* name) {
  std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

// A commit after every commitEvery messages, and one at the end.
void writePst(benchmark::State& state, int commitEvery) {
  std::filesystem::path directory = outputDirectory("pst-bench");
  for (auto _ : state) {
    // Creating the store, adding the folder and converting the samples all lie inside the timed
    // loop.
    PstStore store;
    uint32_t inbox = 0;
    if (!store.create((directory / "bench.pst").string(), "Bench") || !store.addFolder({"Inbox"}, "IPF.Note", inbox)) {
      state.SkipWithError(store.error().c_str());
      return;
    }
    // With commitEvery at 64, commits fall after messages 64, 128 and 192, and the one at the end
    // takes in the remaining 8.
    int added = 0;
    for (const Sample& sample : samples())
      if (!store.addMessage(inbox, toPst(sample)) || (++added % commitEvery == 0 && !store.commit()))
        state.SkipWithError(store.error().c_str());
    store.commit();
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}

// At 201 the interval is never reached by 200 messages, so only the commit at the end runs.
void BM_PstOneCommit(benchmark::State& state) { writePst(state, kMessages + 1); }
BENCHMARK(BM_PstOneCommit)->Unit(benchmark::kMillisecond);

void BM_PstCommitEachMessage(benchmark::State& state) { writePst(state, 1); }
BENCHMARK(BM_PstCommitEachMessage)->Unit(benchmark::kMillisecond);

// The batches a save into a store commits.
void BM_PstCommitEvery64Messages(benchmark::State& state) { writePst(state, 64); }
BENCHMARK(BM_PstCommitEvery64Messages)->Unit(benchmark::kMillisecond);

// Messages of about the size a store grows by for a mail of an ordinary mailbox.
const std::vector<Sample>& smallSamples() {
  static const std::vector<Sample> all = [] {
    std::vector<Sample> made = samples();
    // The bodies keep their 6,000 bytes; only the attachments shrink, from 40,000 to 2,000.
    for (Sample& sample : made) sample.attachment.resize(2000);
    return made;
  }();
  return all;
}

// What this process has handed to write calls so far, as the system counts it.
double bytesWritten() {
  std::ifstream io("/proc/self/io");
  std::string line;
  while (std::getline(io, line))
    if (line.rfind("wchar:", 0) == 0) return std::stod(line.substr(6));
  // Without that file or line the count is zero, and the bytes per item come out as zero too.
  return 0;
}

// 100,000 messages into one folder, committed as a save commits them: items a second over the first
// and over the last 10,000, which stay close only while an item's cost does not grow with the folder.
void BM_PstFolderOf100000(benchmark::State& state) {
  constexpr int kItems = 100000;
  constexpr int kStretch = 10000;
  std::filesystem::path directory = outputDirectory("pst-folder-bench");
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    PstStore store;
    uint32_t inbox = 0;
    if (!store.create((directory / "folder.pst").string(), "Bench") || !store.addFolder({"Inbox"}, "IPF.Note", inbox)) {
      state.SkipWithError(store.error().c_str());
      return;
    }
    // Entry 0 is taken before the first message and one more follows after every 10,000, so
    // stretch n runs from entry n - 1 to entry n, and 100,000 messages leave eleven entries.
    std::vector<Clock::time_point> marks{Clock::now()};
    std::vector<double> written{bytesWritten()};
    std::vector<std::clock_t> processorTimes{std::clock()};
    for (int item = 1; item <= kItems; ++item) {
      // A commit every 64 messages gives both the first and the last stretch 156 commits, so they
      // compare like with like.
      if (!store.addMessage(inbox, toPst(smallSamples()[item % kMessages])) || (item % 64 == 0 && !store.commit())) {
        state.SkipWithError(store.error().c_str());
        return;
      }
      if (item % kStretch == 0) {
        marks.push_back(Clock::now());
        written.push_back(bytesWritten());
        processorTimes.push_back(std::clock());
      }
    }
    // Takes in the 32 messages after the last full batch; it falls after the last mark, so it adds
    // nothing to the stretches.
    store.commit();
    auto rate = [&](size_t stretch) {
      return kStretch / std::chrono::duration<double>(marks[stretch] - marks[stretch - 1]).count();
    };
    auto bytesPerItem = [&](size_t stretch) { return (written[stretch] - written[stretch - 1]) / kStretch; };
    // The processor's time apart from waits for the disk, which a busy machine stretches.
    auto processorPerItem = [&](size_t stretch) {
      // The clock counts ticks, so dividing by CLOCKS_PER_SEC gives seconds and 1e6 turns them
      // into microseconds.
      return 1e6 * static_cast<double>(processorTimes[stretch] - processorTimes[stretch - 1]) / CLOCKS_PER_SEC /
             kStretch;
    };
    state.counters["first_10000_per_s"] = rate(1);
    state.counters["last_10000_per_s"] = rate(marks.size() - 1);
    // Close to 1 when the cost holds steady; 2 would mean that the last stretch ran at half the
    // speed.
    state.counters["first_to_last"] = rate(1) / rate(marks.size() - 1);
    state.counters["first_10000_B_per_item"] = bytesPerItem(1);
    state.counters["last_10000_B_per_item"] = bytesPerItem(marks.size() - 1);
    state.counters["first_10000_cpu_us_per_item"] = processorPerItem(1);
    state.counters["last_10000_cpu_us_per_item"] = processorPerItem(marks.size() - 1);
    state.counters["store_MB"] = static_cast<double>(std::filesystem::file_size(directory / "folder.pst")) / 1e6;
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
// One iteration is fixed because it already writes 100,000 messages; the library would otherwise
// choose the count itself.
BENCHMARK(BM_PstFolderOf100000)->Unit(benchmark::kSecond)->Iterations(1);

void BM_EmlFiles(benchmark::State& state) {
  std::filesystem::path directory = outputDirectory("eml-bench");
  for (auto _ : state) {
    int index = 0;
    // Each message goes to a file of its own, closed at the end of the statement as the temporary
    // stream is destroyed.
    for (const Sample& sample : samples())
      std::ofstream(directory / (std::to_string(index++) + ".eml"), std::ios::binary) << toEml(sample);
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_EmlFiles)->Unit(benchmark::kMillisecond);

}  // namespace
