#include <gtest/gtest.h>

#include <string>

#include "mail/net/DnsCache.h"

namespace {

std::string found(DnsCache& cache, const char* name) {
  StringBuffer out;
  return cache.lookup(name, out) ? out.getString() : "(none)";
}

TEST(DnsCacheTest, NumericHostsComeBackUnchangedAndAreNotStored) {
  DnsCache cache;
  EXPECT_EQ(found(cache, "192.0.2.7"), "192.0.2.7");
  cache.insert("192.0.2.7", "198.51.100.1");
  EXPECT_EQ(found(cache, "192.0.2.7"), "192.0.2.7");
  // The broadcast text is no address to the system's parser, so it is a name like any other.
  EXPECT_EQ(found(cache, "255.255.255.255"), "(none)");
}

TEST(DnsCacheTest, InsertReplacesAndNamesCompareExactly) {
  DnsCache cache;
  cache.insert("mail.example", "192.0.2.1");
  cache.insert("mail.example", "192.0.2.2");
  EXPECT_EQ(found(cache, "mail.example"), "192.0.2.2");
  EXPECT_EQ(found(cache, "MAIL.example"), "(none)");
}

TEST(DnsCacheTest, GenerationsSwitchEvery800Insertions) {
  DnsCache cache;
  for (int i = 0; i < 799; ++i) cache.insert(("first" + std::to_string(i) + ".example").c_str(), "192.0.2.1");
  cache.insert("last-before-switch.example", "192.0.2.9");
  cache.insert("after-switch.example", "192.0.2.10");  // the 801st starts a new generation
  EXPECT_EQ(found(cache, "first0.example"), "192.0.2.1");
  EXPECT_EQ(found(cache, "last-before-switch.example"), "192.0.2.9");
  EXPECT_EQ(found(cache, "after-switch.example"), "192.0.2.10");

  for (int i = 0; i < 800; ++i) cache.insert(("second" + std::to_string(i) + ".example").c_str(), "192.0.2.2");
  // The switch on the 801st insertion of the second generation drops the first one.
  EXPECT_EQ(found(cache, "last-before-switch.example"), "(none)");
  EXPECT_EQ(found(cache, "after-switch.example"), "192.0.2.10");
  EXPECT_EQ(found(cache, "second799.example"), "192.0.2.2");
}

}  // namespace
