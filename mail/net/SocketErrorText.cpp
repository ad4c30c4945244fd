/*
 * Turns a socket error code into a log entry by searching a fixed table, and falls back to the
 * code in hexadecimal when the table has no row for it. The last-error variant fetches its code
 * from the current SystemSockets and passes it on. One code also sets off the start-up of the
 * socket library.
 */
#include "mail/net/SocketErrorText.h"

#include <cstdio>

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/net/SocketErrors.h"
#include "mail/net/SocketStartup.h"
#include "mail/net/SystemSockets.h"

namespace {

struct ErrorText {
  int code;
  const char* text;
};

// The search takes the first match, so row order is free as long as no code appears twice. Some
// codes in SocketErrors, such as notConnected and hostUnreachable, have no row and are logged in
// hexadecimal.
const ErrorText errorTexts[] = {
    {10013, "WSAEACCES An attempt was made to access a socket in a way forbidden by its access permissions."},
    {10022, "WSAEINVAL An invalid argument was supplied."},
    {10024, "WSAEMFILE No more socket descriptors are available."},
    {10035, "WSAEWOULDBLOCK The socket would block."},
    {10036,
     "WSAEINPROGRESS A blocking Windows Sockets 1.1 call is in progress, or the service provider is still "
     "processing a callback function."},
    {10041, "WSAEPROTOTYPE The specified protocol is the wrong type for this socket."},
    {10043, "WSAEPROTONOSUPPORT The specified protocol is not supported."},
    {10044, "WSAESOCKTNOSUPPORT The specified socket type is not supported in this address family."},
    {10047, "WSAEAFNOSUPPORT The specified address family is not supported."},
    {10048,
     "WSAEADDRINUSE Only one usage of each socket address (protocol/network address/port) is normally "
     "permitted."},
    {10049, "WSAEADDRNOTAVAIL Cannot assign requested address."},
    {10050, "WSAENETDOWN The network subsystem or the associated service provider has failed."},
    {10051, "WSAENETUNREACH A socket operation was attempted to an unreachable network."},
    {10053, "WSAECONNABORTED An established connection was aborted by the software in your host machine."},
    {10054, "WSAECONNRESET An existing connection was forcibly closed by the remote host."},
    {10055, "WSAENOBUFS No buffer space is available. The socket cannot be created."},
    {10060,
     "WSAETIMEDOUT A connection attempt failed because the connected party did not properly respond after "
     "a period of time, or established connection failed because connected host has failed to respond."},
    {10061, "WSAECONNREFUSED No connection could be made because the target machine actively refused it."},
    {10093, "WSANOTINITIALISED A successful WSAStartup must occur before using this function."},
    {10106, "WSAEPROVIDERFAILEDINIT The requested service provider could not be loaded or initialized."},
    {11001, "WSAHOST_NOT_FOUND No such host is known."},
};

}  // namespace

void logSocketError(int code, LogBase& log) {
  for (const ErrorText& entry : errorTexts) {
    if (entry.code == code) {
      log.logData("SocketError", entry.text);
      if (code == SocketErrors::providerFailedInit) {
        // startupWSA acts only while start-up is pending, so this starts the library if nothing
        // has tried yet and otherwise changes nothing. The null log keeps its messages away from
        // the caller's log.
        LogNull quiet;
        SocketStartup::current().startupWSA(quiet);
      }
      return;
    }
  }
  char text[32];
  // Code 10065 becomes "Error 0x2751". A 32-bit code needs at most eight digits, so the buffer has
  // room for the longest result.
  std::snprintf(text, sizeof text, "Error 0x%x", unsigned(code));
  log.logData("SocketError", text);
  log.logError("Check to make sure the connection is not blocked by a firewall or anti-virus port filtering.");
}

// The code is fetched before logging begins, so a system call made while logging can't replace it.
void logLastSocketError(LogBase& log) { logSocketError(SystemSockets::current().lastError(), log); }
