/*
 * Owns or borrows one memory block and manages its growth, hand-over and appending. An append
 * checks the free space first and, when it is short, goes through growTo to reallocate, the one
 * place here that moves content to a new block. The code keeps length_ within capacity_, and a
 * length above zero means data_ is set, so a test of the length stands in for a null test. Freeing
 * goes through releaseBlock, which reads borrowed_ and so has to run before that flag changes.
 */
#include "mail/core/DataBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// Margins of the single-byte appends, which are called in tight loops.
constexpr uint32_t charMargin = 10000;
constexpr uint32_t utf8CharMargin = 20000;
constexpr uint32_t minimumAppendMargin = 20000;

// Larger buffers grow by larger fixed steps, so that assembling a message of
// many megabytes reallocates only a few dozen times. A row applies when the
// length has reached its step and the append is smaller than it.
constexpr uint32_t appendSteps[] = {12000000, 8000000, 4000000, 3000000, 2000000, 1000000, 100000, 50000};

// The result is never less than count, so the pending append is sure to fit. The rows run from
// large to small, so the first match is the biggest step. With length 60000 and count 100 the
// 50000 row applies and the block grows to 110000; with count 70000 no row applies, the result is
// 70000, and the append fills the new block exactly.
uint64_t appendMargin(uint32_t length, uint32_t count) {
  for (uint32_t step : appendSteps) {
    if (length >= step && count < step) return step;
  }
  return count < minimumAppendMargin ? minimumAppendMargin : count;
}

}  // namespace

DataBuffer::DataBuffer() : marker_(liveMarker), borrowed_(false), data_(nullptr), length_(0), capacity_(0) {}

// A null block gives an empty buffer whatever size says, so length_ and capacity_ never promise
// bytes that are absent.
DataBuffer::DataBuffer(uint8_t* block, uint32_t size)
    : marker_(liveMarker),
      borrowed_(false),
      data_(block),
      length_(block != nullptr ? size : 0),
      capacity_(block != nullptr ? size : 0) {}

DataBuffer::DataBuffer(uint32_t initialCapacity)
    : marker_(liveMarker), borrowed_(false), data_(nullptr), length_(0), capacity_(0) {
  if (initialCapacity == 0) return;
  data_ = static_cast<uint8_t*>(std::calloc(initialCapacity, 1));
  // When calloc fails the buffer stays empty with capacity 0. The constructor reports nothing, so
  // a caller that needs the room has to look at getCapacity().
  if (data_ != nullptr) capacity_ = initialCapacity;
}

DataBuffer::~DataBuffer() {
  releaseBlock();
  data_ = nullptr;
  length_ = 0;
  capacity_ = 0;
  // A volatile store: the compiler may otherwise drop writes to a dying
  // object, and this one is what makes a later use detectable.
  *static_cast<volatile uint8_t*>(&marker_) = 0;
}

void DataBuffer::checkAlive() const {
  if (marker_ != liveMarker) StringBuffer::failedValidity("DataBuffer");
}

// Leaves a borrowed block to its lender. data_ still holds the old address afterwards, so callers
// must set it again at once.
void DataBuffer::releaseBlock() {
  if (!borrowed_) std::free(data_);
}

uint8_t* DataBuffer::getDataAt(int32_t index) {
  return (data_ == nullptr || index < 0 || static_cast<uint32_t>(index) >= length_) ? nullptr : data_ + index;
}

const uint8_t* DataBuffer::getDataAt(int32_t index) const {
  return (data_ == nullptr || index < 0 || static_cast<uint32_t>(index) >= length_) ? nullptr : data_ + index;
}

uint8_t DataBuffer::firstByte() const { return length_ > 0 ? data_[0] : 0; }

uint8_t DataBuffer::lastByte() const { return length_ > 0 ? data_[length_ - 1] : 0; }

void DataBuffer::secureClear() {
  // Stores through a volatile pointer have to be carried out, even though nothing may read these
  // bytes again. The block itself is kept for reuse.
  volatile uint8_t* bytes = data_;
  for (uint32_t i = 0; i < length_; ++i) bytes[i] = 0;
  length_ = 0;
}

uint32_t DataBuffer::shorten(uint32_t count) {
  length_ = count >= length_ ? 0 : length_ - count;
  return length_;
}

// Serves callers that have written into the block directly: the length may rise as well as fall,
// but stops at the capacity. Bytes it newly covers are whatever the block holds.
void DataBuffer::setDataSize(uint32_t size) { length_ = size < capacity_ ? size : capacity_; }

bool DataBuffer::ensureBuffer(uint32_t capacity) {
  checkAlive();
  // The requested capacity is a total, not room beyond the present content.
  if (capacity_ < capacity && !reallocate(capacity)) return false;
  return data_ != nullptr;
}

bool DataBuffer::trimCapacity() {
  // Slack of up to four bytes is left alone: with length 100, a capacity of 104 stays, while 105
  // leads to a new block of 104.
  if (uint64_t(capacity_) <= uint64_t(length_) + 4) return true;
  return reallocate(length_ + 4);
}

bool DataBuffer::reallocate(uint32_t capacity) {
  // Never below the content, and a failure keeps the old block: the
  // content is not to be lost because memory is short.
  if (capacity < length_) return false;
  // One byte is requested for capacity 0, since malloc(0) may return null and would look like a
  // failure.
  auto* block = static_cast<uint8_t*>(std::malloc(capacity > 0 ? capacity : 1));
  if (block == nullptr) return false;
  if (length_ > 0) std::memcpy(block, data_, length_);
  // The old block may go only after its bytes are copied, and borrowed_ may be cleared only after
  // this call has read it.
  releaseBlock();
  data_ = block;
  capacity_ = capacity;
  borrowed_ = false;
  return true;
}

// Taking the sum in 64 bits lets an oversized request be refused here instead of wrapping to a
// small capacity that the following write would overrun.
bool DataBuffer::growTo(uint64_t capacity) {
  return capacity <= UINT32_MAX && reallocate(static_cast<uint32_t>(capacity));
}

bool DataBuffer::growForAppend(uint32_t count) {
  if (uint64_t(length_) + count <= capacity_) return true;
  return growTo(uint64_t(length_) + appendMargin(length_, count));
}

// Forgets the block without freeing it, for use once the block has another owner; otherwise an
// owned block would leak.
void DataBuffer::dropData() {
  data_ = nullptr;
  length_ = 0;
  capacity_ = 0;
}

uint8_t* DataBuffer::releaseData() {
  checkAlive();
  // The caller will free the block, so a borrowed one is copied first.
  if (borrowed_ && data_ != nullptr && !reallocate(length_)) return nullptr;
  uint8_t* block = data_;
  dropData();
  borrowed_ = false;
  return block;
}

void DataBuffer::takeData(uint8_t* block, uint32_t size) {
  checkAlive();
  adoptData(block, size);
}

// The block must not be the one already owned, because that one is freed first.
void DataBuffer::adoptData(uint8_t* block, uint32_t size) {
  releaseBlock();
  data_ = block;
  length_ = block != nullptr ? size : 0;
  capacity_ = length_;
  borrowed_ = false;
}

// Changes made in place reach the lender's memory. Capacity equals the size, so appending to the
// full block first moves the content to an owned copy.
void DataBuffer::borrowData(uint8_t* block, uint32_t size) {
  checkAlive();
  releaseBlock();
  data_ = block;
  length_ = block != nullptr ? size : 0;
  capacity_ = length_;
  borrowed_ = true;
}

void DataBuffer::moveFrom(DataBuffer& other) {
  checkAlive();
  // Moving a buffer into itself would free the very block it is about to take.
  if (&other == this) return;
  releaseBlock();
  data_ = other.data_;
  length_ = other.length_;
  capacity_ = other.capacity_;
  borrowed_ = other.borrowed_;
  // Without this both buffers would hold the same block and free it twice.
  other.dropData();
}

void DataBuffer::takeFrom(DataBuffer* other) {
  if (other == nullptr)
    clear();
  else
    moveFrom(*other);
}

bool DataBuffer::appendChar(uint8_t byte) {
  checkAlive();
  // The first byte put into an empty buffer allocates 10000 bytes, so the next 9999 calls only
  // store.
  if (length_ >= capacity_ && !growTo(uint64_t(length_) + charMargin)) return false;
  data_[length_++] = byte;
  return true;
}

bool DataBuffer::appendCharN(uint8_t byte, uint32_t count) {
  checkAlive();
  if (count == 0) return true;
  if (uint64_t(length_) + count > capacity_ && !growTo(uint64_t(length_) + count + charMargin)) return false;
  std::memset(data_ + length_, byte, count);
  length_ += count;
  return true;
}

// Returns the number of bytes written, 0 meaning that memory ran out. The value 0xE9 needs two
// bytes, C3 A9; 0x20AC needs three, E2 82 AC.
int DataBuffer::appendUtf8Char(uint16_t codePoint) {
  uint8_t bytes[3];
  int count;
  if (codePoint <= 0x7F) {
    bytes[0] = static_cast<uint8_t>(codePoint);
    count = 1;
  } else if (codePoint <= 0x7FF) {
    bytes[0] = static_cast<uint8_t>(0xC0 | (codePoint >> 6));
    bytes[1] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
    count = 2;
  } else {
    bytes[0] = static_cast<uint8_t>(0xE0 | (codePoint >> 12));
    bytes[1] = static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes[2] = static_cast<uint8_t>(0x80 | (codePoint & 0x3F));
    count = 3;
  }
  if (uint64_t(length_) + count > capacity_ && !growTo(uint64_t(length_) + utf8CharMargin)) return 0;
  std::memcpy(data_ + length_, bytes, static_cast<size_t>(count));
  length_ += static_cast<uint32_t>(count);
  return count;
}

void DataBuffer::copyToEnd(const uint8_t* bytes, uint32_t count) {
  std::memcpy(data_ + length_, bytes, count);
  length_ += count;
}

bool DataBuffer::appendBytes(const void* bytes, uint32_t count) {
  checkAlive();
  if (bytes == nullptr || count == 0) return true;
  const auto* source = static_cast<const uint8_t*>(bytes);
  if (uint64_t(length_) + count > capacity_) {
    // Bytes of this buffer's own block must be read before the block moves.
    if (std::less_equal<const uint8_t*>()(data_, source) && std::less<const uint8_t*>()(source, data_ + capacity_)) {
      // The recursion goes one level deep: the copy lies outside this block, so the second call
      // takes the ordinary growth path. std::less is used because a plain < on pointers into
      // unrelated blocks has no specified result.
      DataBuffer copy;
      return copy.appendBytesExact(source, count) && appendBytes(copy.data_, count);
    }
    if (!growForAppend(count)) return false;
  }
  copyToEnd(source, count);
  return true;
}

bool DataBuffer::appendBytesExact(const void* bytes, uint32_t count) {
  checkAlive();
  if (bytes == nullptr || count == 0) return true;
  const auto* source = static_cast<const uint8_t*>(bytes);
  if (uint64_t(length_) + count > capacity_) {
    if (std::less_equal<const uint8_t*>()(data_, source) && std::less<const uint8_t*>()(source, data_ + capacity_)) {
      DataBuffer copy;
      return copy.appendBytesExact(source, count) && appendBytesExact(copy.data_, count);
    }
    if (!growTo(uint64_t(length_) + count)) return false;
  }
  copyToEnd(source, count);
  return true;
}

bool DataBuffer::append(const DataBuffer& other) { return appendBytes(other.data_, other.length_); }

bool DataBuffer::appendRange(const DataBuffer& other, uint32_t offset, uint32_t count) {
  // A start at or past the end counts as success with nothing to add. Otherwise count is cut to
  // what is there: length 10, offset 8 and count 5 append two bytes.
  if (offset >= other.length_) return true;
  uint32_t available = other.length_ - offset;
  return appendBytes(other.data_ + offset, count < available ? count : available);
}

bool DataBuffer::appendSb(const StringBuffer& text) {
  return appendBytes(text.getString(), static_cast<uint32_t>(text.getSize()));
}

bool DataBuffer::appendStr(const char* text) {
  if (text == nullptr) return true;
  size_t length = std::strlen(text);
  return length <= UINT32_MAX && appendBytes(text, static_cast<uint32_t>(length));
}
