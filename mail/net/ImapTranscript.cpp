/*
 * Writes the session transcript as headed sections. Notes open a section, while raw text is added
 * to the current one; both do nothing while the transcript is off.
 */
#include "mail/net/Imap.h"

void Imap::addSection(const char* header) {
  // Puts the header on a line of its own when the previous text had no line end.
  if (transcript_.getSize() != 0 && transcript_.lastChar() != '\n') transcript_.append("\r\n");
  transcript_.append(header);
}

void Imap::capTranscript() {
  // At 25,000,001 bytes the oldest 5,000,001 go. The gap between the limits spares a removal on
  // each later append.
  if (transcript_.getSize() > transcriptCap) transcript_.removeChunk(0, transcript_.getSize() - transcriptKeep);
}

void Imap::addNote(const char* header, const char* text) {
  if (!transcriptOn_) return;
  addSection(header);
  transcript_.append(text);
  capTranscript();
}

void Imap::logInfo(const char* note) { addNote("----INFO----\r\n", note); }

void Imap::logError(const char* note) { addNote("----ERROR----\r\n", note); }

void Imap::logRequest(const char* command) { addNote("----IMAP REQUEST----\r\n", command); }

void Imap::logResponse() { addNote("----IMAP RESPONSE----\r\n", ""); }

void Imap::logRaw(const char* text) {
  if (!transcriptOn_) return;
  transcript_.append(text);
  capTranscript();
}
