/*
 * Checks DSA signature verification in two ways: with one standard example whose numbers are
 * written out here, and with the Wycheproof collection read from JSON. dsaVerify gives two
 * answers, a return value telling whether the check could be carried out and a flag holding the
 * verdict, and the tests look at both. Since dsaVerify takes r and s as numbers, the Wycheproof
 * test first takes them out of the DER signature with a strict parser.
 */
#include "mail/crypto/DsaVerify.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/crypto/DsaKey.h"
#include "mail/crypto/HashId.h"
#include "mail/pki/Asn1.h"

#include "../../core/tests/RecordingLog.h"
#include "CryptoTestSupport.h"
#include "JsonTestReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using namespace cryptotest;

namespace {

// Owns one big integer made from hex text and frees it at the end of its scope, so the pointers
// given out by get must not outlive it.
class Number {
 public:
  explicit Number(const std::string& hexText) {
    Bytes bytes = hex(hexText);
    // The value is loaded only if initialising succeeded, and either failure leaves ready_ false.
    ready_ = mp_init(&value_) == MP_OKAY && mp_from_ubin(&value_, bytes.data(), bytes.size()) == MP_OKAY;
  }
  ~Number() { mp_clear(&value_); }
  // A copy would share the same digits and both destructors would free them.
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;
  // Gives null when the number could not be set up, so callers never receive a half-made value.
  mp_int* get() { return ready_ ? &value_ : nullptr; }

 private:
  mp_int value_;
  bool ready_;
};

// Overwrites a number that must already be initialised. It returns void because ASSERT_EQ leaves
// the function with a plain return, which ends this helper but not the test calling it.
void setNumber(mp_int* target, const std::string& hexText) {
  Bytes bytes = hex(hexText);
  ASSERT_EQ(mp_from_ubin(target, bytes.data(), bytes.size()), MP_OKAY);
}

// The example of the DSA standard's appendix: key, and the signature of "abc" under SHA-1.
class DsaExampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setNumber(&key.p,
              "8df2a494492276aa3d25759bb06869cbeac0d83afb8d0cf7cbb8324f0d7882e5d0762fc5b7210eafc2e9adac32ab"
              "7aac49693dfbf83724c2ec0736ee31c80291");
    setNumber(&key.q, "c773218c737ec8ee993b4f2ded30f48edace915f");
    setNumber(&key.g,
              "626d027839ea0a13413163a55b4cb500299d5522956cefcb3bff10f399ce2c2e71cb9de5fa24babf58e5b79521"
              "925c9cc42e9f6f464b088cc572af53e6d78802");
    setNumber(&key.y,
              "19131871d75b1612a819f29d78d1b0d7346f7aa77bb62a859bfd6c5675da9d212d3a36ef1672ef660b8c7c255c"
              "c0ec74858fba33f44c06699630a76b030ee333");
    ASSERT_TRUE(hashBytes("abc", 3, hashIdSha1, hash));
  }

  DsaKey key;
  DataBuffer hash;
  RecordingLog log;
};

TEST_F(DsaExampleTest, VerifiesTheExampleAndNothingElse) {
  Number r("8bac1ab66410435cb7181f95b16ab97c92b341c0");
  Number s("41e2345f1f56df2458f426d155b4ba2db6dcd8c8");
  bool valid = false;
  // The hash is that of "abc" from SetUp, the message the example was signed over.
  EXPECT_TRUE(dsaVerify(r.get(), s.get(), hash.getData(), hash.getSize(), key, valid, log));
  EXPECT_TRUE(valid);

  DataBuffer other;
  ASSERT_TRUE(hashBytes("abd", 3, hashIdSha1, other));
  // A well-formed signature over another message still returns true, as the check was carried out;
  // only the verdict is false.
  EXPECT_TRUE(dsaVerify(r.get(), s.get(), other.getData(), other.getSize(), key, valid, log));
  EXPECT_FALSE(valid);
  // A hash of length zero is an error of use, so here the return value itself is false.
  EXPECT_FALSE(dsaVerify(r.get(), s.get(), hash.getData(), 0, key, valid, log));
  EXPECT_TRUE(log.has("error null hash input in DSA verify"));
}

TEST_F(DsaExampleTest, RAndSMustLieBetweenZeroAndQ) {
  Number zero("00");
  Number q("c773218c737ec8ee993b4f2ded30f48edace915f");
  // This is q less one, the largest value allowed. It passes the range check and then fails as a
  // signature, hence checked is true while the verdict stays false.
  Number belowQ("c773218c737ec8ee993b4f2ded30f48edace915e");
  Number s("41e2345f1f56df2458f426d155b4ba2db6dcd8c8");
  struct Case {
    mp_int* r;
    mp_int* s;
    bool checked;
  } const cases[] = {
      {zero.get(), s.get(), false}, {s.get(), zero.get(), false},  {q.get(), s.get(), false},
      {s.get(), q.get(), false},    {belowQ.get(), s.get(), true},
  };
  for (const Case& c : cases) {
    // Starts as true so that the loop shows the flag being reset even when the numbers are
    // refused.
    bool valid = true;
    EXPECT_EQ(dsaVerify(c.r, c.s, hash.getData(), hash.getSize(), key, valid, log), c.checked);
    EXPECT_FALSE(valid);
  }
  EXPECT_TRUE(log.has("error Invalid r/s in DSA signature validation"));
}

// r and s of a DER signature, strictly: a SEQUENCE of two positive, minimal INTEGERs and nothing else.
bool strictSignature(const Bytes& der, mp_int* r, mp_int* s) {
  LogNull log;
  // The decoded tree belongs to the caller, and the unique_ptr frees it on each of the early
  // returns.
  std::unique_ptr<Asn1> root(decodeDerToAsn(der.data(), static_cast<uint32_t>(der.size()), nullptr, log));
  if (!root || !root->isSequence() || root->getNumChildren() != 2) return false;
  DataBuffer encoded;
  // Encoding the tree again and comparing catches input that a lenient decoder accepts, such as
  // lengths written in a longer form than needed.
  if (!root->encodeDer(encoded, false, nullptr, log) || bytesOf(encoded) != der) return false;
  for (int i = 0; i < 2; ++i) {
    Asn1* integer = root->getChild(i);
    const uint8_t* content = integer->getContent();
    // Tag 2 is INTEGER, and a set top bit would make it negative. A leading zero byte is allowed
    // only where it prevents that: 00 8B passes, 00 41 does not.
    if (integer->getTagNumber() != 2 || content == nullptr || (content[0] & 0x80) != 0 ||
        (integer->getLength() > 1 && content[0] == 0 && (content[1] & 0x80) == 0))
      return false;
    if (!integer->getMpInt(i == 0 ? r : s)) return false;
  }
  return true;
}

TEST(WycheproofDsaTest, VerdictsForEveryHashWeHave) {
  std::ifstream file(std::string(TESTVECTORS_DIR) + "/wycheproof/dsa_test.json");
  std::stringstream text;
  text << file.rdbuf();
  JsonValue root;
  ASSERT_TRUE(JsonTestReader::parse(text.str(), root));
  int checked = 0;
  for (const JsonValue& group : root["testGroups"].items) {
    const std::string& sha = group["sha"].text;
    int hashId = sha == "SHA-1" ? hashIdSha1 : sha == "SHA-256" ? hashIdSha256 : hashIdUnknown;
    // Groups using any other hash are skipped whole and do not count as checked.
    if (hashId == hashIdUnknown) continue;
    DsaKey key;
    setNumber(&key.p, group["key"]["p"].text);
    setNumber(&key.q, group["key"]["q"].text);
    setNumber(&key.g, group["key"]["g"].text);
    setNumber(&key.y, group["key"]["y"].text);
    for (const JsonValue& test : group["tests"].items) {
      SCOPED_TRACE("tcId " + std::to_string(static_cast<int>(test["tcId"].numberValue)) + " " + test["comment"].text);
      Bytes message = hex(test["msg"].text);
      DataBuffer digest;
      // An empty vector may give a null data pointer, so an empty string stands in for it.
      ASSERT_TRUE(hashBytes(message.empty() ? "" : reinterpret_cast<const char*>(message.data()), message.size(),
                            hashId, digest));
      // The zeros are placeholders that strictSignature overwrites; if it fails, dsaVerify is not
      // run at all.
      Number r("00");
      Number s("00");
      LogNull log;
      bool valid = false;
      // A signature counts as verified only if it parses strictly, the check could be carried out
      // and the verdict is true.
      bool verified = strictSignature(hex(test["sig"].text), r.get(), s.get()) &&
                      dsaVerify(r.get(), s.get(), digest.getData(), digest.getSize(), key, valid, log) && valid;
      ++checked;
      // A test whose result is neither "valid" nor "invalid" is counted but not judged.
      if (test["result"].text == "valid") {
        EXPECT_TRUE(verified);
      } else if (test["result"].text == "invalid") {
        EXPECT_FALSE(verified);
      }
    }
  }
  // Guards against passing without having tested anything, for example if every group were
  // skipped.
  EXPECT_GT(checked, 0);
}

}  // namespace
