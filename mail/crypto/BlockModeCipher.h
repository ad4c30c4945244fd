#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteFiller;
class DataBuffer;

// The modes and buffer framing shared by the block ciphers: ECB, CBC and CFB
// with 64-bit feedback over a cipher's block function, padding on the last
// piece, and the chaining value carried between chunks. Buffer operations
// return a new buffer owned by the caller, or null when the input is refused
// (ciphertext that is not a whole number of blocks, padding that does not
// check, a chunk before the key schedule) or memory runs out.
//
// One-shot operations start from the object's IV; a cipher may instead let its
// IV run on, so that a second one-shot continues the first. Chunks start from
// the IV on the first chunk and otherwise from the caller's chain buffer,
// which every chaining chunk replaces with its new chaining value.
class BlockModeCipher {
 public:
  enum class Mode { ecb, cbc, cfb };
  enum class Direction { encrypt, decrypt };

  virtual ~BlockModeCipher();
  BlockModeCipher(const BlockModeCipher&) = delete;
  BlockModeCipher& operator=(const BlockModeCipher&) = delete;

  // One block; in and out may be the same memory.
  virtual void encryptBlock(const uint8_t* in, uint8_t* out) const = 0;
  virtual void decryptBlock(const uint8_t* in, uint8_t* out) const = 0;

  size_t getBlockSize() const { return blockSize_; }
  void setPaddingScheme(int scheme) { paddingScheme_ = scheme; }
  // Takes the first block-size bytes; false, IV unchanged, when the buffer holds fewer.
  bool setIv(const DataBuffer& iv);

  std::unique_ptr<DataBuffer> encryptBuffer(const DataBuffer& in, ByteFiller& filler);
  // Nothing decrypts to nothing. In CFB a partial last block is decrypted as far as it goes.
  std::unique_ptr<DataBuffer> decryptBuffer(const DataBuffer& in);

  // Chunks other than the padded last one are whole blocks.
  std::unique_ptr<DataBuffer> encryptFirstChunk(const DataBuffer& in, DataBuffer& chain);
  std::unique_ptr<DataBuffer> encryptNextChunk(const DataBuffer& in, DataBuffer& chain);
  // An empty last chunk still gets its padding block, so that a stream of
  // whole blocks decrypts to itself.
  std::unique_ptr<DataBuffer> encryptLastChunk(const DataBuffer& in, DataBuffer& chain, ByteFiller& filler);
  std::unique_ptr<DataBuffer> decryptFirstChunk(const DataBuffer& in, DataBuffer& chain);
  std::unique_ptr<DataBuffer> decryptNextChunk(const DataBuffer& in, DataBuffer& chain);
  std::unique_ptr<DataBuffer> decryptLastChunk(const DataBuffer& in, DataBuffer& chain);

 protected:
  static constexpr size_t maxBlockSize = 16;

  enum class OneShotIv { fromStart, runsOn };

  // paddingBlockSize is the unit padding fills up to: the block size, or 16
  // for a cipher of 8-byte blocks that pads as if its blocks were 16.
  BlockModeCipher(size_t blockSize, size_t paddingBlockSize, Mode mode, OneShotIv oneShotIv);

  // Builds the key schedule from the key settings; called by every one-shot
  // and first chunk. The default keeps the schedule made when the key was set.
  virtual void scheduleKey(Direction) {}
  // Whether the schedule serves a piece of this direction; the default
  // schedule serves both.
  virtual bool isReadyFor(Direction) const { return keyReady_; }

  void setMode(Mode mode) { mode_ = mode; }
  Mode getMode() const { return mode_; }
  void setKeyReady(bool ready) { keyReady_ = ready; }
  bool isKeyReady() const { return keyReady_; }
  uint8_t* ivBytes() { return iv_; }
  // The mode over whole blocks (CFB also over a partial last one), chaining
  // through chainValue, which ends as the next chunk's starting value.
  void encryptInPlace(uint8_t* data, size_t length, uint8_t* chainValue) const;
  void decryptInPlace(uint8_t* data, size_t length, uint8_t* chainValue) const;

 private:
  bool chains() const { return mode_ != Mode::ecb; }
  std::unique_ptr<DataBuffer> encryptPiece(const DataBuffer& in, uint8_t* chainValue, ByteFiller* filler) const;
  std::unique_ptr<DataBuffer> decryptPiece(const DataBuffer& in, uint8_t* chainValue, bool last) const;
  std::unique_ptr<DataBuffer> encryptChunk(const DataBuffer& in, DataBuffer& chain, bool fromIv, ByteFiller* filler);
  std::unique_ptr<DataBuffer> decryptChunk(const DataBuffer& in, DataBuffer& chain, bool fromIv, bool last);
  // The chaining value a chunk starts from; false when the caller's chain is too short.
  bool startChain(const DataBuffer& chain, bool fromIv, uint8_t* chainValue) const;
  // The value a one-shot chains through: the IV itself or a copy of it.
  uint8_t* oneShotChain(uint8_t* copy);

  size_t blockSize_;
  size_t paddingBlockSize_;
  Mode mode_;
  OneShotIv oneShotIv_;
  int paddingScheme_ = 0;
  bool keyReady_ = false;
  uint8_t iv_[maxBlockSize] = {};
};
