/*
 * Checks that encrypting from a DataSource to an Output gives the same bytes as encrypting the
 * whole text in one call. Small sources defined here vary how the data arrives: in short reads, or
 * in one read followed by empty ones. Each comparison uses two separate engines with equal
 * settings, one for the stream and one for the single call. The last tests cover an output that
 * refuses data and algorithms that cannot work in several pieces.
 */
#include "EngineTestSupport.h"

#include "mail/core/MemoryDataSource.h"
#include "mail/core/OutputDataBuffer.h"

using namespace cryptotest;

namespace {

constexpr int cbc = 0;

// Hands out at most a few bytes a read, as a file or socket may.
class TricklingSource : public DataSource {
 public:
  TricklingSource(const Bytes& bytes, uint32_t step) : bytes_(bytes), step_(step) {}

  bool readChunk(void* destination, uint32_t maxBytes, uint32_t* bytesRead, LogBase&) override {
    // The smallest of the step, the caller's room and the bytes left. With a step of 7 and 101
    // bytes, and enough room, this gives fourteen reads of 7 and a last one of 3.
    uint32_t count = std::min({step_, maxBytes, static_cast<uint32_t>(bytes_.size() - position_)});
    std::copy(bytes_.begin() + position_, bytes_.begin() + position_ + count, static_cast<uint8_t*>(destination));
    position_ += count;
    *bytesRead = count;
    return true;
  }
  // True as soon as the last byte has been handed out, so no extra empty read is needed to notice
  // the end.
  bool endOfStream() override { return position_ >= bytes_.size(); }

 private:
  Bytes bytes_;
  uint32_t step_;
  size_t position_ = 0;
};

// Yields its bytes in one read, then reads of nothing without ever ending.
class StallingSource : public DataSource {
 public:
  explicit StallingSource(const Bytes& bytes) : bytes_(bytes) {}

  bool readChunk(void* destination, uint32_t maxBytes, uint32_t* bytesRead, LogBase&) override {
    // Only the first read delivers anything. Bytes beyond maxBytes would be lost, so this source
    // suits only inputs that fit into a single read.
    uint32_t count = given_ ? 0 : std::min(maxBytes, static_cast<uint32_t>(bytes_.size()));
    std::copy(bytes_.begin(), bytes_.begin() + count, static_cast<uint8_t*>(destination));
    given_ = true;
    *bytesRead = count;
    return true;
  }
  // Never reports an end, so the reader has to take a read of zero bytes as the end or it would
  // loop forever.
  bool endOfStream() override { return false; }

 private:
  Bytes bytes_;
  bool given_ = false;
};

class RefusingOutput : public Output {
 public:
  // Reports zero items written, which is how this output signals failure.
  uint32_t writeItems(const void*, uint32_t, uint32_t, ProgressMonitor*, LogBase&) override { return 0; }
};

// Runs the streaming call and returns what reached the sink. The expected outcome is a parameter
// so that failing cases can share the helper, and the log is printed on a mismatch.
Bytes encryptSource(Engine& engine, DataSource& source, bool expectSuccess = true) {
  DataBuffer out;
  OutputDataBuffer sink(&out);
  EXPECT_EQ(engine.crypt.encryptSourceToOutput(source, sink, nullptr, engine.log), expectSuccess) << engine.logText();
  return bytesOf(out);
}

TEST(ClsCryptSource, PiecesOf64000BytesJoinToTheOneShot) {
  Bytes key = patternBytes(32, 1), iv = patternBytes(16, 2);
  // The lengths are exactly one piece, one byte more, and exactly two pieces, where an error in
  // handling the last piece would show.
  for (size_t length : {size_t(64000), size_t(64001), size_t(128000)}) {
    SCOPED_TRACE(length);
    Bytes plain = patternBytes(length, 3);
    Engine engine("aes", 256, key, cbc, 0, iv);
    MemoryDataSource source;
    source.initializeMemSource(plain.data(), static_cast<uint32_t>(plain.size()), false);
    Bytes cipherText = encryptSource(engine, source);
    // Padding is always added, even to a full last block: 64000 bytes are 4000 blocks and become
    // 4001, or 64016 bytes. 64001 bytes also give 64016.
    EXPECT_EQ(cipherText.size(), (length / 16 + 1) * 16);
    // A fresh engine, so that no chaining state from the streamed run can influence the
    // comparison.
    Engine oneShot("aes", 256, key, cbc, 0, iv);
    EXPECT_EQ(cipherText, oneShot.encrypt(plain));
    EXPECT_EQ(oneShot.decrypt(cipherText), plain);
  }
}

// Encrypting plain through the source gives what one one-shot call gives.
void expectTheOneShot(const char* algorithm, int keyBits, const Bytes& iv, const Bytes& plain, DataSource& source) {
  // Sixteen key bytes fit both callers, which use 3DES and AES at 128 bits.
  Bytes key = patternBytes(16, 4);
  Engine engine(algorithm, keyBits, key, cbc, 0, iv);
  Bytes cipherText = encryptSource(engine, source);
  Engine oneShot(algorithm, keyBits, key, cbc, 0, iv);
  EXPECT_EQ(cipherText, oneShot.encrypt(plain));
}

// Reads of 7 bytes never line up with the 8-byte blocks of 3DES for long. 112 bytes end on a block
// boundary, 101 leave 5 bytes over, and 3 do not even fill one block.
TEST(ClsCryptSource, ReadsThatEndInsideABlockAreHeldBack) {
  for (size_t length : {size_t(112), size_t(101), size_t(3)}) {
    SCOPED_TRACE(length);
    Bytes plain = patternBytes(length, 6);
    TricklingSource source(plain, 7);
    expectTheOneShot("3des", 128, patternBytes(8, 5), plain, source);
  }
}

TEST(ClsCryptSource, AReadOfNothingEndsTheStreamWithItsPadding) {
  // With AES these are no data at all, one block plus 4 bytes, and exactly two blocks. Even the
  // empty input has to yield a block of padding.
  for (size_t length : {size_t(0), size_t(20), size_t(32)}) {
    SCOPED_TRACE(length);
    Bytes plain = patternBytes(length, 32);
    StallingSource source(plain);
    expectTheOneShot("aes", 128, patternBytes(16, 31), plain, source);
  }
}

TEST(ClsCryptSource, AFailedWriteFailsTheCall) {
  Engine engine("aes", 128, patternBytes(16, 7), cbc, 0, patternBytes(16, 8));
  Bytes plain = patternBytes(100, 9);
  MemoryDataSource source;
  source.initializeMemSource(plain.data(), static_cast<uint32_t>(plain.size()), false);
  RefusingOutput sink;
  EXPECT_FALSE(engine.crypt.encryptSourceToOutput(source, sink, nullptr, engine.log));
  // The message shows that the failure came from the write and not from the cipher setup.
  EXPECT_NE(engine.logText().find("Failed to write encrypted data to output"), std::string::npos);
}

TEST(ClsCryptSource, AlgorithmsWithoutAStreamRefuseSeveralPieces) {
  const struct {
    const char* name;
    const char* error;
  } cases[] = {{"pbes1", "PBES1 not supported with chunks."},
               {"pbes2", "PBES2 not supported with chunks."},
               {"pki", "Cannot do public-key encryption in chunks."}};
  // More than one 64000-byte piece, so the source cannot be handled as a single whole, which these
  // algorithms would need.
  Bytes plain = patternBytes(70000, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine(c.name, 128, patternBytes(16, 11), cbc, 0);
    MemoryDataSource source;
    source.initializeMemSource(plain.data(), static_cast<uint32_t>(plain.size()), false);
    encryptSource(engine, source, false);
    EXPECT_NE(engine.logText().find(c.error), std::string::npos) << engine.logText();
  }
  // Without a cipher the pieces are passed through unchanged, so several of them are no obstacle.
  Engine none("none", 128, {}, cbc, 0);
  MemoryDataSource source;
  source.initializeMemSource(plain.data(), static_cast<uint32_t>(plain.size()), false);
  EXPECT_EQ(encryptSource(none, source), plain);
}

}  // namespace
