#include "mail/crypto/Sha2Context.h"

#include "mail/core/DataBuffer.h"
#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

using namespace cryptotest;

namespace {

Bytes finish(Sha2Context& context) {
  Bytes digest(context.digestLength());
  context.final(digest.data());
  return digest;
}

TEST(Sha2Context, CreatorsGiveReadyContextsOfTheirSize) {
  struct Case {
    std::unique_ptr<Sha2Context> context;
    const char* abcDigest;
  };
  Case cases[] = {
      {Sha2Context::newSha256(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {Sha2Context::newSha384(),
       "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
       "8086072ba1e7cc2358baeca134c825a7"},
      {Sha2Context::newSha512(),
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
       "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
  };
  for (Case& c : cases) {
    ASSERT_NE(c.context, nullptr);
    c.context->update("abc", 3);
    EXPECT_EQ(finish(*c.context), hex(c.abcDigest));
  }
}

TEST(Sha2Context, FinalStartsTheNextMessageWithoutInit) {
  for (int type : {Sha2Context::typeSha1, Sha2Context::typeSha256, Sha2Context::typeSha384, Sha2Context::typeSha512}) {
    SCOPED_TRACE(type);
    Bytes first = patternBytes(150, 11);
    Bytes second = patternBytes(40, 12);
    Sha2Context reference;
    reference.init(type);
    reference.update(second.data(), second.size());
    Bytes expected = finish(reference);

    Sha2Context context;
    context.init(type);
    context.update(first.data(), first.size());
    Bytes firstDigest = finish(context);
    context.update(second.data(), second.size());
    EXPECT_EQ(finish(context), expected);
    EXPECT_NE(firstDigest, expected);
  }
}

TEST(Sha2Context, Sha384IsNotACutSha512) {
  DataBuffer sha384, sha512;
  ASSERT_TRUE(sha384DigestBytes("abc", 3, sha384));
  ASSERT_TRUE(sha512DigestBytes("abc", 3, sha512));
  ASSERT_EQ(sha384.getSize(), 48u);
  ASSERT_EQ(sha512.getSize(), 64u);
  EXPECT_NE(Bytes(sha384.getData(), sha384.getData() + 48), Bytes(sha512.getData(), sha512.getData() + 48));
}

TEST(Sha2Context, UnknownTypeDoesNothing) {
  for (int type : {-1, 4, 100}) {
    Sha2Context context;
    context.init(type);
    EXPECT_EQ(context.digestLength(), 0u);
    uint8_t digest[4] = {1, 2, 3, 4};
    context.update("abc", 3);
    context.final(digest);
    EXPECT_EQ(Bytes(digest, digest + 4), Bytes({1, 2, 3, 4}));
  }
}

}  // namespace
