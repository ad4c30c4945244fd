/*
 * Unpacks the two kinds of text the certificate cache holds: the DER inside a certificate's XML,
 * and private key bytes encrypted with a password.
 */
#include "mail/pki/XCertCache.h"

#include <cstring>
#include <memory>

#include "mail/core/ClsXml.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/RijndaelCipher.h"

void extractCompressedDer(const StringBuffer& text, DataBuffer& der) {
  static const char openTag[] = "<compressedDer>";
  static const char closeTag[] = "</compressedDer>";
  const char* start = std::strstr(text.getString(), openTag);
  // The closing tag is looked for from the opening one on; if either is missing, der stays as it
  // was.
  const char* end = start != nullptr ? std::strstr(start, closeTag) : nullptr;
  if (end == nullptr) return;
  // Only the element with its tags reaches the parser, so the text around it need not be well
  // formed.
  std::string element(start, size_t(end - start) + std::strlen(closeTag));
  ClsXml xml;
  if (xml.LoadXml(element.c_str(), true)) xml.GetBinaryContent(der, true);
}

// The writer pads once; the cipher removes that padding, and nothing more is cut from the key.
bool decryptWithPassword(int keyBits, const char* password, const uint8_t* data, uint32_t length, DataBuffer& out,
                         LogBase& log) {
  // Tested before the pointers, so null data of length 0 succeeds with an empty result.
  if (length == 0) {
    out.secureClear();
    return true;
  }
  if (data == nullptr || password == nullptr) return false;
  RijndaelCipher cipher;
  cipher.setKeyLength(keyBits);
  cipher.setCbcMode();
  cipher.setPaddingScheme(0);
  cipher.setPasswordKey(password);
  DataBuffer encrypted;
  encrypted.borrowData(const_cast<uint8_t*>(data), length);
  std::unique_ptr<DataBuffer> plain = cipher.decryptBuffer(encrypted, log);
  if (!plain) return false;
  // A failed decryption has returned by now, with the caller's buffer untouched.
  out.secureClear();
  out.append(*plain);
  plain->secureClear();
  return true;
}
