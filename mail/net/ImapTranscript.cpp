#include "mail/net/Imap.h"

void Imap::addSection(const char* header)
{
    if (transcript_.getSize() != 0 && transcript_.lastChar() != '\n')
        transcript_.append("\r\n");
    transcript_.append(header);
}

void Imap::capTranscript()
{
    if (transcript_.getSize() > transcriptCap)
        transcript_.removeChunk(0, transcript_.getSize() - transcriptKeep);
}

void Imap::logInfo(const char* note)
{
    if (!transcriptOn_)
        return;
    addSection("----INFO----\r\n");
    transcript_.append(note);
    capTranscript();
}

void Imap::logError(const char* note)
{
    if (!transcriptOn_)
        return;
    addSection("----ERROR----\r\n");
    transcript_.append(note);
    capTranscript();
}

void Imap::logRequest(const char* command)
{
    if (!transcriptOn_)
        return;
    addSection("----IMAP REQUEST----\r\n");
    transcript_.append(command);
    capTranscript();
}

void Imap::logResponse()
{
    if (!transcriptOn_)
        return;
    addSection("----IMAP RESPONSE----\r\n");
    capTranscript();
}

void Imap::logRaw(const char* text)
{
    if (!transcriptOn_)
        return;
    transcript_.append(text);
    capTranscript();
}
