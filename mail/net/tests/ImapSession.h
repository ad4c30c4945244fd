#pragma once

#include <memory>

#include "mail/core/tests/RecordingLog.h"
#include "mail/net/Imap.h"
#include "mail/net/tests/PassThroughTls.h"
#include "mail/net/tests/ScriptedPeer.h"

// An engine connected to a scripted peer, over the pass-through TLS channel unless asked for plain text.
struct ImapSession {
  explicit ImapSession(bool useTls = true) {
    imap.connection().setTlsCarrier(std::unique_ptr<TlsCarrier>(tls));
    imap.setSsl(useTls);
  }
  bool connect(ScriptedPeer& peer) {
    StringBuffer greeting;
    return imap.connect("127.0.0.1", peer.port(), greeting, nullptr, nullptr, log, nullptr);
  }

  PassThroughTls* tls = new PassThroughTls;  // owned by the engine's connection
  Imap imap;
  RecordingLog log;
};
