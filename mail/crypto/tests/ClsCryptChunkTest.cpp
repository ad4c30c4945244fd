/*
 * Checks that data given to the cipher engine in pieces comes out the same as data processed in
 * one call, for block ciphers and for ARC4. Stream sets the first and last flags and passes one
 * piece through; what links the pieces (held-back bytes, chaining, the algorithm begun with) lives
 * in the engine, so pieces must go in order and a first piece starts afresh. Results are compared
 * with separate engines holding the same key and IV. A null result means the piece failed, while
 * an empty buffer means it was accepted but gave no output.
 */
#include "EngineTestSupport.h"

using namespace cryptotest;

namespace {

constexpr int cbc = 0;
constexpr int zeroPadding = 3;

// Feeds pieces through one component with the flags a streaming caller sets.
struct Stream {
  explicit Stream(Engine& engine) : engine(engine) {}

  // Sets both flags on every call, so neither carries over from the piece before. A single piece
  // that is both first and last would be a one-shot operation.
  std::unique_ptr<DataBuffer> piece(const Bytes& bytes, bool first, bool last, bool decrypting = false) {
    engine.crypt.setFirstChunk(first);
    engine.crypt.setLastChunk(last);
    return decrypting ? engine.decryptRaw(bytes) : engine.encryptRaw(bytes);
  }

  // Held by reference, so the engine must outlive the Stream, and a test can change the engine's
  // settings between pieces.
  Engine& engine;
};

// The range must lie inside the buffer, as nothing checks it: from 32 with count 5 ends exactly at
// the end of 37 bytes.
Bytes slice(const Bytes& bytes, size_t from, size_t count) {
  return Bytes(bytes.begin() + from, bytes.begin() + from + count);
}

// With 16-byte blocks, 20 bytes give one block and leave 4 over; those 4 and the next 12 make the
// second block; the last 5 are padded with 11 bytes to a third. So 37 bytes become 48.
TEST(ClsCryptChunks, PiecesHoldBackPartialBlocksAndPadAtTheEnd) {
  Engine engine("aes", 128, patternBytes(16, 1), cbc, 0, patternBytes(16, 2));
  Stream stream(engine);
  Bytes plain = patternBytes(37, 3);
  std::unique_ptr<DataBuffer> out1 = stream.piece(slice(plain, 0, 20), true, false);
  std::unique_ptr<DataBuffer> out2 = stream.piece(slice(plain, 20, 12), false, false);
  std::unique_ptr<DataBuffer> out3 = stream.piece(slice(plain, 32, 5), false, true);
  ASSERT_TRUE(out1 && out2 && out3);
  EXPECT_EQ(out1->getSize(), 16u);
  EXPECT_EQ(out2->getSize(), 16u);
  EXPECT_EQ(out3->getSize(), 16u);
  Bytes cipherText = joined(joined(bytesOf(*out1), bytesOf(*out2)), bytesOf(*out3));

  Engine oneShot("aes", 128, patternBytes(16, 1), cbc, 0, patternBytes(16, 2));
  EXPECT_EQ(oneShot.decrypt(cipherText), plain);
  EXPECT_EQ(oneShot.encrypt(plain), cipherText);

  // Decryption in uneven pieces gives the plaintext back, unpadded at the end.
  Stream back(oneShot);
  // The cuts at 20 and 32 fall differently from the block edges, so 4 bytes of ciphertext must
  // wait for the second piece. Only the piece marked last has its padding removed.
  std::unique_ptr<DataBuffer> p1 = back.piece(slice(cipherText, 0, 20), true, false, true);
  std::unique_ptr<DataBuffer> p2 = back.piece(slice(cipherText, 20, 12), false, false, true);
  std::unique_ptr<DataBuffer> p3 = back.piece(slice(cipherText, 32, 16), false, true, true);
  ASSERT_TRUE(p1 && p2 && p3) << oneShot.logText();
  EXPECT_EQ(joined(joined(bytesOf(*p1), bytesOf(*p2)), bytesOf(*p3)), plain);
}

TEST(ClsCryptChunks, AStreamOfWholeBlocksStillEndsWithItsPaddingBlock) {
  Engine engine("aes", 128, patternBytes(16, 4), cbc, 0, patternBytes(16, 5));
  Stream stream(engine);
  Bytes plain = patternBytes(32, 6);
  std::unique_ptr<DataBuffer> out1 = stream.piece(slice(plain, 0, 32), true, false);
  // The last piece carries no data, yet it must still produce output: without the padding block,
  // the one-shot decryption below would have nothing valid to strip.
  std::unique_ptr<DataBuffer> out2 = stream.piece({}, false, true);
  ASSERT_TRUE(out1 && out2);
  EXPECT_EQ(out2->getSize(), 16u) << "the padding block";
  Engine oneShot("aes", 128, patternBytes(16, 4), cbc, 0, patternBytes(16, 5));
  EXPECT_EQ(oneShot.decrypt(joined(bytesOf(*out1), bytesOf(*out2))), plain);
}

TEST(ClsCryptChunks, AHeldBackFirstChunkRestartsOrBecomesAOneShot) {
  Bytes key = patternBytes(16, 7), iv = patternBytes(16, 8);
  Bytes plain = patternBytes(25, 9);
  Engine reference("aes", 128, key, cbc, 0, iv);

  Engine restarted("aes", 128, key, cbc, 0, iv);
  Stream stream(restarted);
  // Ten bytes do not fill a block, so the result is an empty buffer and not null. The chain has
  // not started yet, and the next piece must still begin from the IV.
  std::unique_ptr<DataBuffer> nothing = stream.piece(slice(plain, 0, 10), true, false);
  ASSERT_NE(nothing, nullptr);
  EXPECT_EQ(nothing->getSize(), 0u);
  // The 10 held bytes and these 10 make 20: one block comes out and 4 bytes stay. The final 5 then
  // make 9, which are padded to 16, for 32 bytes in all.
  std::unique_ptr<DataBuffer> head = stream.piece(slice(plain, 10, 10), false, false);
  std::unique_ptr<DataBuffer> tail = stream.piece(slice(plain, 20, 5), false, true);
  ASSERT_TRUE(head && tail);
  EXPECT_EQ(head->getSize(), 16u);
  EXPECT_EQ(joined(bytesOf(*head), bytesOf(*tail)), reference.encrypt(slice(plain, 0, 25)));

  Engine shortStream("aes", 128, key, cbc, 0, iv);
  Stream two(shortStream);
  // 10 and then 5 bytes never fill a block, so the last call does all the encrypting, and its
  // result must equal a one-shot of the 15 bytes.
  ASSERT_NE(two.piece(slice(plain, 0, 10), true, false), nullptr);
  std::unique_ptr<DataBuffer> whole = two.piece(slice(plain, 10, 5), false, true);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(bytesOf(*whole), reference.encrypt(slice(plain, 0, 15)));
}

TEST(ClsCryptChunks, RecordsContinueOneCipherStream) {
  // Records padded by their caller to whole blocks, as a record layer sends them.
  const Bytes records[] = {patternBytes(32, 10), patternBytes(16, 11), patternBytes(48, 12)};
  Bytes all;
  for (const Bytes& record : records) all = joined(all, record);
  // Record lengths of 32, 16 and 48 are multiples of both 8 and 16, so they are whole blocks for
  // each block cipher here.
  const struct {
    const char* name;
    int keyBits;
  } cases[] = {{"aes", 256}, {"3des", 192}, {"rc4", 128}, {"twofish", 128}, {"rc2", 128}, {"blowfish2", 128}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes key = patternBytes(32, 13), iv = patternBytes(16, 14);
    Engine sender(c.name, c.keyBits, key, cbc, zeroPadding, iv);
    // The receiver's padding scheme differs from the sender's without effect, because no piece is
    // marked last and padding is therefore never removed.
    Engine receiver(c.name, c.keyBits, key, cbc, 0, iv);
    Stream out(sender), in(receiver);
    Bytes sent, received;
    bool first = true;
    for (const Bytes& record : records) {
      std::unique_ptr<DataBuffer> cipherRecord = out.piece(record, first, false);
      ASSERT_NE(cipherRecord, nullptr);
      EXPECT_EQ(cipherRecord->getSize(), record.size()) << "no padding, nothing held back";
      std::unique_ptr<DataBuffer> plainRecord = in.piece(bytesOf(*cipherRecord), first, false, true);
      ASSERT_NE(plainRecord, nullptr);
      EXPECT_EQ(bytesOf(*plainRecord), record);
      sent = joined(sent, bytesOf(*cipherRecord));
      first = false;
    }
    // The joined records are 96 bytes, to which this scheme adds nothing, so the one-shot output
    // can be compared byte for byte with the stream.
    Engine oneShot(c.name, c.keyBits, key, cbc, zeroPadding, iv);
    EXPECT_EQ(sent, oneShot.encrypt(all));

    // A new first chunk starts the chain again from the IV.
    std::unique_ptr<DataBuffer> again = out.piece(records[0], true, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(bytesOf(*again), slice(sent, 0, records[0].size()));
  }
}

}  // namespace

namespace {

TEST(ClsCryptChunks, AnAlgorithmChangedMidStreamFailsTheNextAndLastChunks) {
  const struct {
    const char* from;
    int fromBits;
    const char* to;
    int toBits;
  } cases[] = {{"aes", 128, "arc4", 128},
               {"aes", 128, "des", 64},
               {"aes", 128, "rc2", 128},
               {"3des", 192, "aes", 128},
               {"arc4", 128, "twofish", 128}};
  // One 32-byte key and one 16-byte IV serve all the ciphers, and 32 bytes of data are whole
  // blocks for each. Arbitrary bytes can also be decrypted, as the first piece has no padding
  // check.
  Bytes key = patternBytes(32, 20), iv = patternBytes(16, 21), plain = patternBytes(32, 22);
  for (const auto& c : cases) {
    for (bool decrypting : {false, true}) {
      for (bool last : {false, true}) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to + (decrypting ? " decrypting" : " encrypting") +
                     (last ? " last" : " next"));
        Engine engine(c.from, c.fromBits, key, cbc, zeroPadding, iv);
        Stream stream(engine);
        ASSERT_NE(stream.piece(plain, true, false, decrypting), nullptr);
        engine.crypt.setCryptAlgorithm(c.to);
        engine.crypt.setKeyLength(c.toBits);
        // The pairs cover block to stream, stream to block, a change of block size (16 to 8 and
        // back) and one at another key size. The refusal must come whether or not the piece is the
        // last.
        EXPECT_EQ(stream.piece(plain, false, last, decrypting), nullptr);
        EXPECT_NE(engine.logText().find("The algorithm changed after the first chunk"), std::string::npos)
            << engine.logText();

        // A new first chunk starts a stream of the new algorithm.
        std::unique_ptr<DataBuffer> restarted = stream.piece(plain, true, false, decrypting);
        ASSERT_NE(restarted, nullptr);
        EXPECT_NE(bytesOf(*restarted), plain);
      }
    }
  }
}

TEST(ClsCryptChunks, AnEmptyLastPieceOfADecryptionHasNoPaddingToRemove) {
  Bytes key = patternBytes(16, 23), iv = patternBytes(16, 24), plain = patternBytes(32, 25);
  const struct {
    int scheme;
    bool succeeds;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scheme);
    Engine sender("aes", 128, key, cbc, c.scheme, iv);
    Bytes cipherText = sender.encrypt(plain);
    Engine receiver("aes", 128, key, cbc, c.scheme, iv);
    Stream in(receiver);
    std::unique_ptr<DataBuffer> body = in.piece(cipherText, true, false, true);
    ASSERT_NE(body, nullptr);
    // The padding blocks of schemes 0 and 1 come out here as if they were data, since the engine
    // does not yet know that the stream ends. The empty last piece then has no block left to
    // check, which those two schemes treat as failure.
    EXPECT_EQ(body->getSize(), cipherText.size()) << "whole blocks are never held back";
    std::unique_ptr<DataBuffer> end = in.piece({}, false, true, true);
    EXPECT_EQ(end != nullptr, c.succeeds) << receiver.logText();
    if (end)
      EXPECT_EQ(end->getSize(), 0u);
    else
      EXPECT_NE(receiver.logText().find("no block to remove the padding from"), std::string::npos);
  }

  // An ARC4 stream has no padding, so its empty end is simply the end.
  Engine arc4("arc4", 128, key, cbc, 0);
  Stream stream(arc4);
  // Scheme 0 is set here too, the one that fails for AES above, so the success below comes from
  // the cipher and not from the scheme.
  ASSERT_NE(stream.piece(plain, true, false, true), nullptr);
  std::unique_ptr<DataBuffer> end = stream.piece({}, false, true, true);
  ASSERT_NE(end, nullptr) << arc4.logText();
  EXPECT_EQ(end->getSize(), 0u);
}

}  // namespace
