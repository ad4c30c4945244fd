#pragma once

class DataBuffer;
class LogBase;

// Decrypts an enveloped message with a key the system keeps (and may not hand out): through the
// system's message decryption where it has one, else step by step for the message's first recipient.
// recipientDer receives the certificate whose key decrypted when the system names it.
bool windowsDecryptEnvelopedMessage(const DataBuffer& der, DataBuffer& content, DataBuffer& recipientDer, LogBase& log);
