/*
 * Keeps a decoded X.500 name as an XML document and renders it by walking the children of the
 * root.
 */
#include "mail/pki/DistinguishedName.h"

#include "mail/core/LogBase.h"
#include "mail/core/StringBuffer.h"
#include "mail/pki/AsnXml.h"
#include "mail/pki/RdnText.h"

bool DistinguishedName::loadDer(const DataBuffer& der, LogBase& log) {
  StringBuffer xml;
  if (!decodeDerToXml(der, true, xml, nullptr, log, false)) {
    document_.newDocument();
    return false;
  }
  document_.LoadXml(xml.getString(), false);
  return true;
}

bool DistinguishedName::toText(XString& out, LogBase& log) {
  if (!document_.moveToFirstChild()) {
    log.logError("Nothing in DistinguishedName");
    return false;
  }
  bool success = true;
  do {
    // The call stands before success, so the parts after a failed one are still rendered.
    success = appendRdnText(document_, true, out, log) && success;
  } while (document_.moveToNextSibling());
  // Puts the cursor back so that the next call finds the first child again.
  document_.moveToRoot();
  return success;
}
