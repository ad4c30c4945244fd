#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "mail/net/tests/posix/CommandOutput.h"

class RecordingLog;
class SshChannel;
class SshTransport;

// What the SSH tests do as the transport's owner: the steps that lie outside the transport itself
// (connect, identification lines, login) and small helpers around its channels.
// ssh-keygen's own "SHA256:..." fingerprint of a public key file.
std::string keyFingerprint(const std::string& publicKeyFile);
bool openTransport(SshTransport& transport, int port, RecordingLog& log);
// A service request answered under the new keys proves both directions' ciphers and MACs.
bool serviceAccepted(SshTransport& transport, RecordingLog& log);
// The type of the server's answer to a "none" login (0 when none came).
uint32_t userAuthReply(SshTransport& transport, const char* user, RecordingLog& log);
// The "none" login of the passwordless tunnel account.
bool logIn(SshTransport& transport, RecordingLog& log);
bool openDirectChannel(SshTransport& transport, SshChannel& channel, int port, RecordingLog& log);
std::string patternText(size_t size);
// Channel data until count bytes have come or the channel ends.
std::string readChannel(SshTransport& transport, SshChannel& channel, RecordingLog& log, size_t count);
