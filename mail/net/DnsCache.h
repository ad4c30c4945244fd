#pragma once

#include <memory>

#include "mail/core/HashMap.h"
#include "mail/core/ZuradidCritSec.h"

// Recent host name to IPv4 text answers in two generations: when the current one has taken 800
// insertions it becomes the previous one and the one before is dropped, so between 800 and 1600 names
// are kept without time stamps.
class DnsCache {
 public:
  DnsCache();

  // The process-wide cache, made on first use and never released.
  static DnsCache& shared();

  // A numeric IPv4 host comes back unchanged and is never stored.
  bool lookup(const char* hostname, StringBuffer& out);
  void insert(const char* hostname, const char* dottedText);

 private:
  static constexpr int bucketCount = 1000;
  static constexpr int generationSize = 800;

  ZuradidCritSec section_;
  std::unique_ptr<HashMap> current_;
  std::unique_ptr<HashMap> previous_;
  int insertions_ = 0;
};
