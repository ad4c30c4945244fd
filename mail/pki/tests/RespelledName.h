#pragma once

#include <cctype>
#include <memory>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"

// An ASCII name as another sender may write it after reading it from a directory: every value of a
// directory string type made a BMPString, in upper case, its spaces doubled. Other values stay.
inline void respellName(Asn1& name) {
  for (int i = 0; i < name.getNumChildren(); ++i) {
    Asn1* value = name.getChild(i)->getChild(0)->getChild(1);
    const uint32_t tag = value->getTagNumber();
    if (tag != AsnTag::printableString && tag != AsnTag::utf8String && tag != AsnTag::t61String) continue;
    std::string bmp;
    for (uint32_t j = 0; j < value->getLength(); ++j) {
      const char c = char(std::toupper(value->getContent()[j]));
      bmp += std::string(1, '\0') + c;
      if (c == ' ') bmp += std::string(1, '\0') + c;
    }
    value->setIdentifier(AsnClass::universal, true, AsnTag::bmpString);
    value->setContent(reinterpret_cast<const uint8_t*>(bmp.data()), uint32_t(bmp.size()));
  }
}

// Empty when the DER is no name.
inline void respelledNameDer(const DataBuffer& der, DataBuffer& out) {
  LogNull quiet;
  out.clear();
  std::unique_ptr<Asn1> name(decodeDerToAsn(der.getData(), der.getSize(), nullptr, quiet));
  if (!name) return;
  respellName(*name);
  name->encodeDer(out, false, nullptr, quiet);
}
