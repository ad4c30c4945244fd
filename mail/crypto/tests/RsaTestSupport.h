#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"

#include <string>

namespace cryptotest {

// A 1024-bit key made for these tests.
inline const char* testKeyPem() {
  return "-----BEGIN RSA PRIVATE KEY-----\n"
         "MIICXwIBAAKBgQC+FXzfisEfrXJnFUzDkIU2dJKe0ubUwgArvPFQtwzjJGCTRrHd\n"
         "UfqJZdjfbNsU/uO9Ipg2My+FSJhm0Dtu95/fw+8LYPbTKK3y13aL+sLiHFLFXmiH\n"
         "7EkaGHzPpkgIOQMtaeLT7P+n8x+1Tjahx6sRPqemJig8lv+bRzp60XLs+wIDAQAB\n"
         "AoGBAIOLh1GESsZLWEKyYN9uImJfJiC3v3s5jri2FyJOq6J9yD/jyq9pTkLLstxc\n"
         "Dvlms+BuEnxfy+EnLiDotljDEWWtt0Mmf1RtgnDXWeftVMSFvSaqOO5MPCvpp4jg\n"
         "XEDlWEmJ+o5LYgj/0TyOMoCmf7bolJ2BnSWtXPOYp9xeyO9xAkEA7JBFzNXwYaiq\n"
         "m/PB91ltz42SvDQspc93MypchRcKxZXHcB8xHCZfSzl2K+Y8a0BQ0pLYnZyVFwx/\n"
         "CH8Li2V4dQJBAM2zl5x9qiiTNIMFth18S+HsCnWu33CjBVYrdGIhZJPxth1S7OT2\n"
         "vvFJpNbufkJCJghVqFLZ+y6b65G4b/KEoa8CQQCJesMF6uNbbhFQttXn8RIPSCCZ\n"
         "vdygtDR7CMhiFGUPNR+FuqroyCgjaI6Trqc4UVVnOy4mUuSWU43UGzlTVrItAkEA\n"
         "ygUTZVHVh7vq2rMFRLgKHnufWizArPKuDw7mYmnBSbsdzHbgyY27wWU+Swg3YANv\n"
         "LshRY+1JT2E6XgbxixDPaQJBAJ71rnSkUjjuK7k5mOYCTn0eAvCsE54lnru1dTwu\n"
         "f5L+BYrNTtXf0e10ANQZO/1Gu9LQWCwDhJD6EOPsFfCVwp0=\n"
         "-----END RSA PRIVATE KEY-----\n";
}

// The DER inside a PEM text.
inline void pemToDer(const std::string& pem, DataBuffer& der) {
  std::string body;
  size_t start = pem.find('\n', pem.find("-----BEGIN")) + 1;
  size_t end = pem.find("-----END");
  for (size_t i = start; i < end; ++i) {
    if (pem[i] != '\n' && pem[i] != '\r') body += pem[i];
  }
  der.clear();
  der.appendEncoded(body.c_str(), "base64");
}

inline bool loadTestKey(RsaKey& key) {
  DataBuffer der;
  pemToDer(testKeyPem(), der);
  LogNull log;
  return loadRsaPrivateKeyDer(der, key, log);
}

}  // namespace cryptotest
