#pragma once

#include "mail/core/ClsXml.h"
#include "mail/core/DataBuffer.h"

class LogBase;
class XString;

// One X.500 name that arrived alone (a CA name of a certificate request), held in the XML form.
class DistinguishedName {
 public:
  DistinguishedName() = default;
  virtual ~DistinguishedName() = default;
  DistinguishedName(const DistinguishedName&) = delete;
  DistinguishedName& operator=(const DistinguishedName&) = delete;

  // On failure the name is left empty.
  bool loadDer(const DataBuffer& der, LogBase& log);
  // Appends "C=US, O=Example, CN=Server" in the order of the encoding; false when the name is empty
  // or one of its parts is no name, the others being rendered all the same.
  bool toText(XString& out, LogBase& log);

 private:
  ClsXml document_;
};
