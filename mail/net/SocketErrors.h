#pragma once

// The library's socket error codes are the WinSock ones on every platform, so logs and callers read the
// same numbers wherever the library runs.
namespace SocketErrors {
constexpr int accessDenied = 10013;          // WSAEACCES
constexpr int invalidArgument = 10022;       // WSAEINVAL
constexpr int tooManySockets = 10024;        // WSAEMFILE
constexpr int wouldBlock = 10035;            // WSAEWOULDBLOCK
constexpr int inProgress = 10036;            // WSAEINPROGRESS
constexpr int wrongProtocolType = 10041;     // WSAEPROTOTYPE
constexpr int protocolNotSupported = 10043;  // WSAEPROTONOSUPPORT
constexpr int socketTypeNotSupported = 10044;
constexpr int familyNotSupported = 10047;   // WSAEAFNOSUPPORT
constexpr int addressInUse = 10048;         // WSAEADDRINUSE
constexpr int addressNotAvailable = 10049;  // WSAEADDRNOTAVAIL
constexpr int networkDown = 10050;          // WSAENETDOWN
constexpr int networkUnreachable = 10051;   // WSAENETUNREACH
constexpr int connectionAborted = 10053;    // WSAECONNABORTED
constexpr int connectionReset = 10054;      // WSAECONNRESET
constexpr int noBuffers = 10055;            // WSAENOBUFS
constexpr int notConnected = 10057;         // WSAENOTCONN
constexpr int timedOut = 10060;             // WSAETIMEDOUT
constexpr int connectionRefused = 10061;    // WSAECONNREFUSED
constexpr int hostUnreachable = 10065;      // WSAEHOSTUNREACH
constexpr int processLimit = 10067;         // WSAEPROCLIM
constexpr int systemNotReady = 10091;       // WSASYSNOTREADY
constexpr int versionNotSupported = 10092;  // WSAVERNOTSUPPORTED
constexpr int notInitialised = 10093;       // WSANOTINITIALISED
constexpr int providerFailedInit = 10106;   // WSAEPROVIDERFAILEDINIT
constexpr int fault = 10014;                // WSAEFAULT
constexpr int hostNotFound = 11001;         // WSAHOST_NOT_FOUND
constexpr int tryAgain = 11002;             // WSATRY_AGAIN
constexpr int noRecovery = 11003;           // WSANO_RECOVERY
constexpr int noData = 11004;               // WSANO_DATA
}  // namespace SocketErrors
