/*
 * Implements a growable text buffer with 32-bit sizes and a zero after its last byte. data_ points
 * either to a malloc block the object owns or, when no memory was to be had, to a shared read-only
 * empty text with capacity 1 and length 0. length_ stays below capacity_, which leaves room for
 * the zero. Additions go through grow, and replacements through spliceBytes; when either fails,
 * the method returns false and the old text stays.
 */
#include "mail/core/StringBuffer.h"

#include "mail/core/AsciiCase.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace zuradid {

namespace {

// The text of every buffer whose allocation failed. It lives in read-only
// memory: nothing may ever write to it, not even its own zero.
const char sharedEmptyText[1] = {0};

// The cast only fits the pointer to data_'s type; writes through data_ depend on ownsBlock or on a
// length above 0.
char* sharedEmpty() { return const_cast<char*>(sharedEmptyText); }

constexpr int32_t defaultCapacity = 202;
constexpr int32_t fallbackCapacity = 4;
constexpr int32_t defaultGrowthStep = 200;
constexpr int32_t growthStepCap = 500000;
constexpr uintptr_t deadPattern = 0xDDDDDDDD;

// Length of a C string, or -1 when it does not fit in the 32-bit sizes.
int64_t textLength(const char* text) {
  size_t length = std::strlen(text);
  // A length of exactly INT32_MAX passes here, but the byte for the zero makes the later capacity
  // checks refuse it.
  return length > INT32_MAX ? -1 : static_cast<int64_t>(length);
}

}  // namespace

StringBuffer::StringBuffer()
    : marker_(liveMarker),
      encodingTag_(0),
      data_(sharedEmpty()),
      capacity_(1),
      length_(0),
      growthStep_(defaultCapacity) {
  allocateOrFallBack(defaultCapacity);
  // Tries a tiny block when the normal one cannot be had. If that fails too, the object stays on
  // the shared text and is still usable.
  if (!ownsBlock()) allocateOrFallBack(fallbackCapacity);
}

StringBuffer::StringBuffer(const char* text)
    : marker_(liveMarker),
      encodingTag_(0),
      data_(sharedEmpty()),
      capacity_(1),
      length_(0),
      growthStep_(defaultGrowthStep) {
  if (text == nullptr) {
    allocateOrFallBack(fallbackCapacity);
    return;
  }
  int64_t length = textLength(text);
  // Too long a text leaves an empty buffer, as a constructor has no result to return.
  if (length < 0) return;
  allocateOrFallBack(length + 1);
  if (ownsBlock()) {
    std::memcpy(data_, text, static_cast<size_t>(length));
    setLength(static_cast<int>(length));
  }
}

StringBuffer::StringBuffer(const StringBuffer& other)
    : ZuradidObject(other),
      marker_(liveMarker),
      encodingTag_(other.encodingTag_),
      data_(sharedEmpty()),
      capacity_(1),
      length_(0),
      growthStep_(defaultGrowthStep) {
  // Sized to the other's text, not its capacity. The growth step starts afresh, while the encoding
  // tag is carried over.
  allocateOrFallBack(int64_t(other.length_) + 1);
  if (ownsBlock() && other.length_ > 0) {
    std::memcpy(data_, other.data_, static_cast<size_t>(other.length_));
    setLength(other.length_);
  }
}

StringBuffer::StringBuffer(const char* bytes, int count, int growthStep)
    : marker_(liveMarker),
      encodingTag_(0),
      data_(sharedEmpty()),
      capacity_(1),
      length_(0),
      growthStep_(growthStep > 0 ? growthStep : defaultGrowthStep) {
  if (count < 0) count = 0;
  // Copies by count, so zero bytes inside the source are kept. Null bytes give an empty buffer
  // with room for count characters.
  allocateOrFallBack(int64_t(count) + 1);
  if (ownsBlock() && bytes != nullptr && count > 0) {
    std::memcpy(data_, bytes, static_cast<size_t>(count));
    setLength(count);
  }
}

StringBuffer::StringBuffer(int initialCapacity)
    : marker_(liveMarker),
      encodingTag_(0),
      data_(sharedEmpty()),
      capacity_(1),
      length_(0),
      growthStep_(initialCapacity > 0 ? initialCapacity : defaultGrowthStep) {
  // The capacity includes the closing zero: an initial capacity of 10 holds 9 characters before
  // the first growth.
  allocateOrFallBack(growthStep_);
}

StringBuffer::~StringBuffer() {
  // The shared text did not come from malloc and must not be freed.
  if (ownsBlock()) std::free(data_);
  // Volatile stores: the compiler may otherwise drop writes to an object
  // that is dying, and these are what makes a later use detectable.
  *static_cast<volatile uint8_t*>(&marker_) = 0;
  *static_cast<char* volatile*>(&data_) = reinterpret_cast<char*>(deadPattern);
  *static_cast<volatile int32_t*>(&capacity_) = static_cast<int32_t>(deadPattern);
  *static_cast<volatile int32_t*>(&length_) = static_cast<int32_t>(deadPattern);
  *static_cast<volatile int32_t*>(&growthStep_) = static_cast<int32_t>(deadPattern);
}

void StringBuffer::failedValidity(const char* what) {
  std::fprintf(stderr, "internal consistency failure: %s is not a live object\n", what);
  std::fflush(stderr);
  std::abort();
}

// Catches use after destruction, since the destructor clears the marker. It can only help while
// that memory has not been reused.
void StringBuffer::checkAlive() const {
  if (marker_ != liveMarker) failedValidity("StringBuffer");
}

bool StringBuffer::ownsBlock() const { return data_ != sharedEmptyText; }

// Call only while data_ is the shared text, because the old pointer is overwritten without being
// freed. On failure nothing changes, and callers find out through ownsBlock.
void StringBuffer::allocateOrFallBack(int64_t capacity) {
  if (capacity < 1 || capacity > INT32_MAX) return;
  auto* block = static_cast<char*>(std::malloc(static_cast<size_t>(capacity)));
  if (block == nullptr) return;
  block[0] = 0;
  data_ = block;
  capacity_ = static_cast<int32_t>(capacity);
  length_ = 0;
}

// Expects length below capacity_, so that the zero lands inside the block.
void StringBuffer::setLength(int length) {
  length_ = length;
  if (ownsBlock()) data_[length] = 0;
}

bool StringBuffer::grow(int64_t extra) {
  if (extra < 0) return false;
  // Strictly less, to keep a byte for the zero: capacity 202 holds at most 201 characters.
  if (int64_t(length_) + extra < capacity_) return true;
  // With length 200, step 202 and 10 more bytes, the new capacity is 413 and the next step becomes
  // 206.
  int64_t newCapacity = int64_t(length_) + extra + growthStep_ + 1;
  if (newCapacity > INT32_MAX) return false;
  auto* block = static_cast<char*>(std::malloc(static_cast<size_t>(newCapacity)));
  if (block == nullptr) return false;
  // The extra byte copies the closing zero, and is all there is to copy from the shared text.
  std::memcpy(block, data_, static_cast<size_t>(length_) + 1);
  if (ownsBlock()) std::free(data_);
  data_ = block;
  capacity_ = static_cast<int32_t>(newCapacity);
  // A step of half the capacity keeps the number of copies low over many small appends; the cap
  // limits the spare room in large buffers.
  if (growthStep_ < growthStepCap) growthStep_ = capacity_ / 2 < growthStepCap ? capacity_ / 2 : growthStepCap;
  return true;
}

bool StringBuffer::appendBytes(const char* bytes, int64_t count) {
  checkAlive();
  if (bytes == nullptr || count <= 0) return true;
  // The same test as in grow, so the detour through a copy is taken only when the block would
  // really move.
  if (int64_t(length_) + count >= capacity_) {
    // The source may be this buffer's own text: copy it before the block moves.
    if (std::less_equal<const char*>()(data_, bytes) && std::less<const char*>()(bytes, data_ + capacity_)) {
      StringBuffer source(bytes, static_cast<int>(count), 0);
      // A copy that ran out of memory is empty, so comparing sizes detects the failure.
      if (source.getSize() != count) return false;
      return appendBytes(source.getString(), count);
    }
    if (!grow(count)) return false;
  }
  // Without growth the source may still be this buffer's own text, and memmove allows for an
  // overlap.
  std::memmove(data_ + length_, bytes, static_cast<size_t>(count));
  setLength(static_cast<int>(length_ + count));
  return true;
}

// Replaces removed bytes at offset with the insert. The range must lie within the text, which is
// not checked here. In "abcdef", offset 1, removing 2 and inserting "XYZ" moves the 3-byte tail
// from 3 to 4 and gives "aXYZdef".
bool StringBuffer::spliceBytes(int offset, int removed, const char* insert, int insertCount) {
  if (insertCount > 0 && std::less_equal<const char*>()(data_, insert) &&
      std::less<const char*>()(insert, data_ + capacity_)) {
    // Copied even when the block stays put, because moving the tail could overwrite the source
    // before it is read.
    StringBuffer source(insert, insertCount, 0);
    if (source.getSize() != insertCount) return false;
    return spliceBytes(offset, removed, source.getString(), insertCount);
  }
  // grow refuses a negative amount, so it is asked only when the text gets longer.
  if (insertCount > removed && !grow(int64_t(insertCount) - removed)) return false;
  int tail = length_ - offset - removed;
  if (tail > 0) std::memmove(data_ + offset + insertCount, data_ + offset + removed, static_cast<size_t>(tail));
  if (insertCount > 0) std::memcpy(data_ + offset, insert, static_cast<size_t>(insertCount));
  setLength(length_ - removed + insertCount);
  return true;
}

// Takes over the other's block without copying and leaves the other empty but usable. The encoding
// tag and growth step are not transferred. Passing the object itself would lose its text.
void StringBuffer::takeBlock(StringBuffer& other) {
  if (ownsBlock()) std::free(data_);
  data_ = other.data_;
  capacity_ = other.capacity_;
  length_ = other.length_;
  other.data_ = sharedEmpty();
  other.capacity_ = 1;
  other.length_ = 0;
}

// Returns 0 outside the text, which looks the same as a zero byte inside it.
char StringBuffer::charAtSafe(int index) const { return (index < 0 || index >= length_) ? 0 : data_[index]; }

char StringBuffer::lastChar() const { return length_ > 0 ? data_[length_ - 1] : 0; }

void StringBuffer::setEncodingTag(int tag) {
  checkAlive();
  // Tags outside 0 to 2 become 0.
  encodingTag_ = (tag >= 0 && tag <= 2) ? static_cast<uint8_t>(tag) : 0;
}

bool StringBuffer::append(const char* text) {
  if (text == nullptr) return true;
  int64_t length = textLength(text);
  return length >= 0 && appendBytes(text, length);
}

bool StringBuffer::appendN(const char* bytes, int count) { return appendBytes(bytes, count); }

// The character is a local copy, so its address never lies in this buffer's block.
bool StringBuffer::appendChar(char c) { return appendBytes(&c, 1); }

bool StringBuffer::appendCharN(char c, int count) {
  checkAlive();
  if (count <= 0) return true;
  if (!grow(count)) return false;
  std::memset(data_ + length_, c, static_cast<size_t>(count));
  setLength(length_ + count);
  return true;
}

// Goes by the stored length, so embedded zeros survive. Appending a buffer to itself works through
// the own-text check in appendBytes.
bool StringBuffer::appendSb2(const StringBuffer& other) { return appendBytes(other.data_, other.length_); }

bool StringBuffer::prepend(const char* text) {
  checkAlive();
  if (text == nullptr) return true;
  int64_t length = textLength(text);
  return length >= 0 && spliceBytes(0, 0, text, static_cast<int>(length));
}

bool StringBuffer::setString(const char* text) {
  checkAlive();
  if (text == nullptr) {
    clear();
    return true;
  }
  int64_t length = textLength(text);
  // Replaces the whole text in one splice, which also lets text point into this buffer.
  return length >= 0 && spliceBytes(0, length_, text, static_cast<int>(length));
}

bool StringBuffer::setSb(const StringBuffer& other) {
  checkAlive();
  if (&other == this) return true;
  // Copies the text only; unlike the copy constructor, it leaves the encoding tag alone.
  return spliceBytes(0, length_, other.data_, other.length_);
}

void StringBuffer::clear() {
  checkAlive();
  // Keeps the block and its capacity for the next text.
  setLength(0);
}

void StringBuffer::secureClear() {
  checkAlive();
  volatile char* text = data_;
  // The volatile pointer keeps the overwriting from being optimised away. The shared text has
  // length 0, so the loop never writes to read-only memory.
  for (int i = 0; i < length_; ++i) text[i] = ' ';
  setLength(0);
}

bool StringBuffer::expectNumBytes(int count) {
  checkAlive();
  // count is room beyond the present text, not a total.
  return count <= 0 || grow(count);
}

void StringBuffer::minimizeMemory() {
  checkAlive();
  // Skips gains too small to matter, and also covers the shared text with its capacity of 1, so
  // the free below gets only owned blocks.
  if (capacity_ <= length_ + 4) return;
  auto* block = static_cast<char*>(std::malloc(static_cast<size_t>(length_) + 1));
  // Without memory for the smaller block the larger one simply stays.
  if (block == nullptr) return;
  std::memcpy(block, data_, static_cast<size_t>(length_) + 1);
  std::free(data_);
  data_ = block;
  capacity_ = length_ + 1;
}

// Hands the block to the caller, who must release it with free, and gives this buffer a new empty
// one. The result can be null when no memory is left.
char* StringBuffer::releaseData(int* outLength) {
  checkAlive();
  char* block = data_;
  int length = length_;
  if (!ownsBlock()) {
    // The caller frees what it gets, so it never gets the shared text.
    block = static_cast<char*>(std::malloc(1));
    length = 0;
    if (block != nullptr) block[0] = 0;
  }
  data_ = sharedEmpty();
  capacity_ = 1;
  length_ = 0;
  allocateOrFallBack(growthStep_);
  if (outLength != nullptr) *outLength = block != nullptr ? length : 0;
  return block;
}

int StringBuffer::compare(const char* text) const { return std::strcmp(data_, text != nullptr ? text : ""); }

bool StringBuffer::equals(const char* text) const {
  // A null text equals an empty buffer here, whereas the begins and ends tests answer false for
  // null.
  if (text == nullptr) return length_ == 0;
  return std::strcmp(data_, text) == 0;
}

bool StringBuffer::equalsSb(const StringBuffer& other) const {
  return length_ == other.length_ && std::strcmp(data_, other.data_) == 0;
}

bool StringBuffer::equalsIgnoreCase(const char* text) const {
  if (text == nullptr) return length_ == 0;
  return compareIgnoreCaseAscii(data_, text) == 0;
}

bool StringBuffer::equalsIgnoreCaseSb(const StringBuffer& other) const {
  return length_ == other.length_ && compareIgnoreCaseAscii(data_, other.data_) == 0;
}

bool StringBuffer::beginsWith(const char* text) const {
  // strncmp stops at the buffer's closing zero, so a longer text is not read past the end. An
  // empty text matches.
  return text != nullptr && std::strncmp(data_, text, std::strlen(text)) == 0;
}

bool StringBuffer::beginsWithIgnoreCase(const char* text) const {
  return text != nullptr && compareIgnoreCaseAsciiN(data_, text, std::strlen(text)) == 0;
}

bool StringBuffer::endsWith(const char* text) const {
  if (text == nullptr) return false;
  size_t length = std::strlen(text);
  // The length test comes first, since a longer suffix would put the pointer before the start of
  // the block.
  return length <= static_cast<size_t>(length_) && std::strcmp(data_ + length_ - length, text) == 0;
}

bool StringBuffer::endsWithIgnoreCase(const char* text) const {
  if (text == nullptr) return false;
  size_t length = std::strlen(text);
  return length <= static_cast<size_t>(length_) && compareIgnoreCaseAscii(data_ + length_ - length, text) == 0;
}

}  // namespace zuradid
