/*
 * Checks how Crypt32Loader finds its functions in a library named at construction: the real one,
 * one that does not exist and one without the exports. The outcome is read from the return value,
 * the public function pointers and the count or wording of log lines.
 */
#include "mail/pki/win32/Crypt32Loader.h"

#include <gtest/gtest.h>

#include "mail/core/Logger.h"

#include "../PkiTestFiles.h"

namespace {

TEST(Crypt32Loader, SystemLibraryGivesEveryFunction) {
  Crypt32Loader loader("crypt32.dll");
  Logger log;
  EXPECT_TRUE(loader.loadChainFunctions(log));
  EXPECT_TRUE(loader.loadAcquirePrivateKeyFunction(log));
  EXPECT_NE(loader.getChain, nullptr);
  EXPECT_NE(loader.freeChain, nullptr);
  EXPECT_NE(loader.acquireKey, nullptr);
  EXPECT_EQ(logCount(log, "Failed"), 0);
}

// A library that does not load says so once; every later question fails without a word.
TEST(Crypt32Loader, MissingLibraryIsLoggedOnceAndNotRetried) {
  Crypt32Loader loader("no-such-crypt32.dll");
  Logger first;
  EXPECT_FALSE(loader.loadChainFunctions(first));
  EXPECT_EQ(logCount(first, "Failed to load crypt32.dll"), 1);
  // A second log keeps the line of the first failure out of the later count.
  Logger later;
  EXPECT_FALSE(loader.loadAcquirePrivateKeyFunction(later));
  EXPECT_FALSE(loader.loadChainFunctions(later));
  StringBuffer text;
  later.getLogText(text);
  EXPECT_EQ(logCount(later, "Failed"), 0) << text.getString();
}

// A library that loads but lacks the exports names the missing function each time it is asked.
TEST(Crypt32Loader, MissingExportsAreNamed) {
  // This library loads, so the failure comes from the lookup of the export. The messages name
  // crypt32.dll although the constructor got another name.
  Crypt32Loader loader("kernel32.dll");
  const struct {
    bool (Crypt32Loader::*load)(LogBase&);
    const char* line;
  } cases[] = {
      {&Crypt32Loader::loadChainFunctions, "Failed to find CertFreeCertificateChain function in crypt32.dll"},
      {&Crypt32Loader::loadAcquirePrivateKeyFunction,
       "Failed to find CryptAcquireCertificatePrivateKey function in crypt32.dll"},
      {&Crypt32Loader::loadChainFunctions, "Failed to find CertFreeCertificateChain function in crypt32.dll"},
  };
  // One loader serves all passes while the log is new in each, so the third row, equal to the
  // first, proves that the message is repeated.
  for (const auto& c : cases) {
    Logger log;
    EXPECT_FALSE((loader.*c.load)(log));
    StringBuffer text;
    log.getLogText(text);
    EXPECT_TRUE(logHas(log, c.line)) << text.getString();
  }
  EXPECT_EQ(loader.getChain, nullptr);
  EXPECT_EQ(loader.acquireKey, nullptr);
}

}  // namespace
