/*
 * Builds the unfolded text in a separate buffer, then stores it back over the input.
 */
#include "mail/mime/Rfc822ParseHelp.h"

void unfoldHeaderText(StringBuffer& text) {
  StringBuffer unfolded;
  const char* bytes = text.getString();
  int size = text.getSize();
  for (int i = 0; i < size; ++i) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') continue;
    // Looks at the input, since the output no longer holds the LF.
    if (c == '\t' && i > 0 && bytes[i - 1] == '\n') c = ' ';
    unfolded.appendChar(c);
  }
  text.setSb(unfolded);
}
