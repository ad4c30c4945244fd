#pragma once

#include <string>

#include "mail/net/tests/posix/LoopbackDaemon.h"

// The proxies the tests connect through, on loopback, each knowing one test account.
inline const char* const proxyUser = "proxyuser";
inline const char* const proxyPassword = "s3cret";

// dante with the given configuration. Its user name method checks the system's accounts: the daemon runs
// in a mount namespace of its own where the account files carry the test account, so the machine's own
// files are never touched.
bool startDanteWithTestAccount(LoopbackDaemon& daemon, int port, const std::string& config);

// tinyproxy on the port, asking for the test account's Basic login when withLogin.
bool startTinyproxy(LoopbackDaemon& daemon, int port, bool withLogin);
