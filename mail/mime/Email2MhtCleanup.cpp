#include "mail/mime/Email2.h"

#include "mail/core/FileSys.h"
#include "mail/core/XString.h"

void Email2::fixMhtContentLocations(LogBase&) {
  Email2* html = findHtmlBody();
  if (html == nullptr) return;
  StringBuffer location;
  html->getHeaderField("Content-Location", location);
  StringBuffer page;
  html->getBodyText(page);
  if (!location.beginsWith("file:///") || !page.containsSubstring("schemas-microsoft-com:office")) return;
  XString folder;
  folder.setFromUtf8(location.getString());
  FileSys::removeFilenamePart(folder);
  StringBuffer prefix(folder.getUtf8());

  // The index advances only when a part stays, since a removal moves the next part into the same
  // slot.
  for (int i = 0; i < getNumParts();) {
    Email2* child = getPart(i);
    StringBuffer childLocation;
    if (!child->getHeaderField("Content-Location", childLocation)) {
      ++i;
      continue;
    }
    if (childLocation.containsSubstringNoCase("filelist.xml")) {
      delete static_cast<Email2*>(m_parts.removeAt(i));
      continue;
    }
    if (prefix.getSize() != 0) childLocation.replaceFirstOccurance(prefix.getString(), "");
    child->setHeaderField("Content-Location", childLocation.getString());
    ++i;
  }
}
