#include "mail/crypto/Sha1.h"

#include "mail/core/DataBuffer.h"
#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

using namespace cryptotest;

namespace {

Bytes finish(Sha1& sha) {
  Bytes digest(Sha1::digestLength);
  sha.final(digest.data());
  return digest;
}

Bytes digestOf(const Bytes& message) {
  DataBuffer out;
  Sha1().digestBytes(message.data(), message.size(), out);
  return bytesOf(out);
}

TEST(Sha1, CopyOfARunningObjectIsIndependent) {
  Bytes first = patternBytes(100, 1);
  Bytes second = patternBytes(77, 2);
  Bytes both = first;
  both.insert(both.end(), second.begin(), second.end());

  Sha1 running;
  running.init();
  running.update(first.data(), first.size());

  Sha1 copy;
  copy.copy(running);
  EXPECT_EQ(finish(copy), digestOf(first));

  running.update(second.data(), second.size());
  EXPECT_EQ(finish(running), digestOf(both));

  // A finished copy is reusable on its own.
  copy.init();
  copy.update(second.data(), second.size());
  EXPECT_EQ(finish(copy), digestOf(second));
}

TEST(Sha1, NullTargetOrInputChangesNothing) {
  Bytes message = ascii("abc");
  Sha1 sha;
  sha.init();
  sha.update(message.data(), message.size());
  sha.update(nullptr, 5);
  sha.final(nullptr);
  EXPECT_EQ(finish(sha), hex("a9993e364706816aba3e25717850c26c9cd0d89d"));
}

TEST(Sha1, InitStartsOverAfterAFinish) {
  Sha1 sha;
  sha.init();
  Bytes noise = patternBytes(90, 3);
  sha.update(noise.data(), noise.size());
  finish(sha);
  sha.init();
  Bytes message = ascii("abc");
  sha.update(message.data(), message.size());
  EXPECT_EQ(finish(sha), hex("a9993e364706816aba3e25717850c26c9cd0d89d"));
}

}  // namespace
