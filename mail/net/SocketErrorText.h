#pragma once

class LogBase;

// Logs "SocketError" with the explanation of a socket error code; an unknown code adds the firewall hint.
void logSocketError(int code, LogBase& log);
// The same for the calling thread's last socket error.
void logLastSocketError(LogBase& log);
