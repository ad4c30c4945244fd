/*
 * Keeps one TCP connection together with its settings, its receive buffer, its throttles and its
 * rate monitors. Most setters only store a value that a later call reads, so buffer sizes and the
 * local bind address belong before the socket is created. Longer operations take a log and a
 * progress monitor, and several report abort, time-out and failure through separate reference
 * parameters beside the return value. The object is the sole owner of its handle: it cannot be
 * copied, and a connection changes hands only through takeConnection.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "mail/core/StringBuffer.h"
#include "mail/net/BandwidthThrottle.h"
#include "mail/net/ParseBuffer.h"
#include "mail/net/PerformanceMon.h"
#include "mail/net/SystemSockets.h"

class DataBuffer;
class LogBase;
class ProgressMonitor;
class SocketReadParams;

// One client TCP socket: connects within a time budget, sends and receives with an idle time-out, cuts
// long waits into heartbeat slices so that the caller can abort them, throttles both directions and
// explains every failure in the caller's log.
class ZuradidSocket {
 public:
  // Why the last connect failed.
  enum FailReason {
    // getFailReason hands these values out as a plain int, so existing numbers should stay as they
    // are when a reason is added.
    noFailure = 0,
    noHostname = 1,
    nameNotResolved = 2,
    resolveTimedOut = 3,
    aborted = 4,
    socketNotCreated = 5,
    connectTimedOut = 6,
    connectFailed = 7,
  };

  // The longest line or header block the byte readers collect before giving up.
  static constexpr uint32_t maxLineBytes = 65536;
  // The most a read that runs until the peer goes quiet collects.
  static constexpr uint32_t maxIdleReadBytes = 1048576;

  // Starts the system's socket library but opens no handle, so hasNoSocket is true until a socket
  // is created or taken over.
  ZuradidSocket();
  // Closes the handle if one is still open. Virtual, so that deleting a derived socket through
  // this type runs its destructor too.
  virtual ~ZuradidSocket();
  ZuradidSocket(const ZuradidSocket&) = delete;
  ZuradidSocket& operator=(const ZuradidSocket&) = delete;

  // Closes any connection this object still has. With bind true but no local address or port set,
  // binding is skipped and the call still succeeds.
  bool createSocket(LogBase& log, bool bind);
  // A null entry is logged and gives false, leaving the current handle untouched.
  bool createSocket_ipv6(const AddressInfoEntry* entry, LogBase& log, bool bind);
  // Needs an open handle. A null or empty ip is allowed and leaves only the port to be chosen by
  // the settings.
  bool bindLocal(const char* ip, LogBase& log);
  bool bindSysCall(const SocketAddress* address, LogBase& log);

  void setTcpNoDelay(bool noDelay);
  // Runs by itself whenever a handle is created or taken over. Call it again after changing a size
  // on an open socket.
  void applyBufferSizes();
  void setNonBlocking();
  void setBlocking();

  // Zero does not mean an immediate time-out: it is stored as six hours, and getMaxReadIdleMs then
  // returns 21600000. Other values are kept unchanged.
  void setMaxReadIdleMs(int ms) { maxReadIdleMs_ = ms == 0 ? sixHoursMs : ms; }
  int getMaxReadIdleMs() const { return maxReadIdleMs_; }
  // Seconds and milliseconds share one field, so the later of the two setters wins. Values up to
  // 2147483 seconds keep the product within an int.
  void setConnectTimeoutSec(int seconds) { connectTimeoutMs_ = seconds * 1000; }
  void setConnectTimeoutMs(int ms) { connectTimeoutMs_ = ms; }
  // Whole seconds, with the fraction dropped: 7500 ms gives 7, and 900 ms gives 0.
  int getConnectTimeoutSec() const { return connectTimeoutMs_ / 1000; }
  int getConnectTimeoutMs() const { return connectTimeoutMs_; }
  // Stored without a range check; applyBufferSizes decides later whether the value is used.
  void setSendBufferSize(int size) { sendBufferSize_ = size; }
  void setReceiveBufferSize(int size) { receiveBufferSize_ = size; }
  // Read by the next create call that asks for a bind; a socket already open is not affected.
  void setClientBindIp(const char* ip) { clientBindIp_.setString(ip); }
  void setClientBindPort(int port) { clientBindPort_ = port; }
  void setRateMonitoring(bool on) { rateMonitoring_ = on; }
  // Hands out the member itself, so changes act on this socket directly and the reference must not
  // outlive it.
  BandwidthThrottle& uploadThrottle() { return uploadThrottle_; }
  BandwidthThrottle& downloadThrottle() { return downloadThrottle_; }

  // Not const, because it clears a connected flag left without a handle.
  bool isConnected();
  // Not the opposite of isConnected: a socket that is created but not yet connected has a handle
  // and no connection.
  bool hasNoSocket() const { return handle_ == invalidSocketHandle; }
  int getSocketId() const { return socketId_; }
  int getFailReason() const { return failReason_; }
  int getLastSendError() const { return lastSendError_; }
  const StringBuffer& getRemoteAddress() const { return remoteAddress_; }
  // Gives the local end of the connection, while getRemoteAddress returns the stored peer address.
  bool getSockName(StringBuffer& ip, int& port, LogBase& log);
  // Closes this object's own connection first. The other object is left without a handle but
  // remains usable, and a create call gives it a new one.
  void takeConnection(ZuradidSocket& other);

  bool connect(const char* host, int port, uint32_t preDelayMs, uint32_t heartbeatMs, LogBase& log, bool& connectFlag,
               ProgressMonitor* progress);
  // The log is not written to. A call without an open handle does no harm, and the settings
  // survive for the next connection.
  void closeSocket(LogBase& log);

  bool waitReadable(uint32_t heartbeatMs, uint32_t timeoutMs, ProgressMonitor* progress, bool& fatalError,
                    bool& abortedOut, bool& timedOut, LogBase& log);
  bool waitForConnect(uint32_t heartbeatMs, uint32_t preDelayMs, uint32_t timeoutMs, bool forConnect, LogBase& log,
                      ProgressMonitor* progress, bool& failed, bool& abortedOut, bool& timedOut, bool& selectError);
  bool selectWritable(uint32_t timeoutMs, bool forConnect, LogBase& log, bool& failed, bool& timedOut,
                      bool& selectError);

  bool sendBytes(const uint8_t* bytes, uint32_t count, uint32_t chunkSize, uint32_t heartbeatMs, LogBase& log,
                 ProgressMonitor* progress);
  bool sendBuffer(const DataBuffer& bytes, uint32_t chunkSize, uint32_t heartbeatMs, LogBase& log,
                  ProgressMonitor* progress);
  bool sendString(const StringBuffer& text, uint32_t chunkSize, uint32_t heartbeatMs, LogBase& log,
                  ProgressMonitor* progress);

  bool receiveBytes(uint8_t* memory, uint32_t& size, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress,
                    SocketReadParams& outcome);
  bool receiveIntoBuffer(DataBuffer& out, uint32_t maxBytes, uint32_t heartbeatMs, LogBase& log,
                         ProgressMonitor* progress, SocketReadParams& outcome);
  bool readExact(uint8_t* memory, uint32_t count, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress,
                 uint32_t& received, SocketReadParams& outcome);
  bool ReadN(uint32_t count, DataBuffer& out, SocketReadParams& params, LogBase& log);
  bool readUntilBlankLine(DataBuffer& out, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress);
  bool readLine(DataBuffer& out, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress);
  bool receiveOnce(uint8_t* memory, uint32_t& size, bool& timedOut, bool& closed, LogBase& log,
                   ProgressMonitor* progress);
  bool readUntilIdle(DataBuffer& out, LogBase& log, ProgressMonitor* progress, bool& timedOut);

 private:
  static constexpr int sixHoursMs = 21600000;

  // Only declared here, which is enough to pass it by reference and keeps its layout out of the
  // header.
  struct ConnectPath;

  // Overwrites handle_, so the caller has to release an earlier handle first. It tries at most two
  // opens.
  bool openIpv4Handle(LogBase& log);
  bool connectPaths(const char* host, int port, uint32_t preDelayMs, uint32_t heartbeatMs, LogBase& log,
                    bool& connectFlag, ProgressMonitor* progress);
  bool connectIpv4(const char* host, int port, LogBase& log, bool& connectFlag, ProgressMonitor* progress);
  bool connectAddrInfo(const char* host, int port, LogBase& log, bool& ipv4Retry);
  bool connectIpv4Abortable(const char* host, int port, uint32_t preDelayMs, uint32_t heartbeatMs, LogBase& log,
                            bool& connectFlag, ProgressMonitor* progress);
  bool connectIpv6(const char* host, int port, uint32_t preDelayMs, uint32_t heartbeatMs, LogBase& log,
                   ProgressMonitor* progress);
  bool prepareHost(const char* host, bool stripUrl, StringBuffer& name, LogBase& log);
  bool resolveIpv4(const StringBuffer& name, uint32_t heartbeatMs, const char* failureText, LogBase& log,
                   ProgressMonitor* progress, bool& connectFlag, SocketAddress& address);
  bool resolveAddressInfo(const StringBuffer& name, int port, uint32_t heartbeatMs, LogBase& log,
                          ProgressMonitor* progress, bool threaded, std::vector<AddressInfoEntry>& entries,
                          bool& ipv4Retry);
  bool connectLoop(const ConnectPath& path, const SocketAddress& address, const AddressInfoEntry* entry, LogBase& log,
                   ProgressMonitor* progress);
  bool openForAttempt(const ConnectPath& path, const AddressInfoEntry* entry, LogBase& log);
  int waitForAttempt(const ConnectPath& path, uint32_t budgetMs, LogBase& log, ProgressMonitor* progress);
  void reportConnectFailure(const ConnectPath& path, bool endedByTime, int lastError, LogBase& log);
  void connectSucceeded(const ConnectPath& path, const SocketAddress& address, bool immediate, LogBase& log);
  void logInvalidArgument(const ConnectPath& path, const SocketAddress& address, LogBase& log);

  bool waitSlices(uint32_t heartbeatMs, uint32_t timeoutMs, bool forConnect, LogBase& log, ProgressMonitor* progress,
                  bool& failed, bool& abortedOut, bool& selectError);
  bool sendChunk(const uint8_t* bytes, uint32_t size, uint32_t heartbeatMs, uint32_t idleLimit, LogBase& log,
                 ProgressMonitor* progress, uint32_t& sent);
  void countReceived(uint32_t count, ProgressMonitor* progress, bool& abortedOut);
  bool readLineBytes(DataBuffer& out, bool endAtCrLf, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress);
  bool waitForData(uint32_t waitMs, LogBase& log, ProgressMonitor* progress, bool& closed, bool& timedOut);
  // Takes no log, so the destructor can use it as well.
  void shutdownAndClose();

  // Zero is below the 1000 that applyBufferSizes requires, so by default the system's sizes stay.
  int sendBufferSize_ = 0;
  int receiveBufferSize_ = 0;
  PerformanceMon receiveMonitor_{PerformanceMon::receiveKind};
  PerformanceMon sendMonitor_{PerformanceMon::sendKind};
  // May be stale once the handle is gone, so read it through isConnected.
  bool connected_ = false;
  // Owned by this object. No two sockets may hold the same handle, since each closes its own.
  SocketHandle handle_ = invalidSocketHandle;
  // Set when a create call opens a handle; getSockName picks its error text by it.
  int addressFamily_ = addressFamilyIpv4;
  // Assigned once by the constructor and kept for life, even when a connection is taken over, so
  // it identifies the object and not the connection.
  int socketId_;
  // Cleared when the handle is closed, so leftover bytes do not reach the next connection.
  ParseBuffer parseBuffer_;
  BandwidthThrottle uploadThrottle_;
  BandwidthThrottle downloadThrottle_;
  // 30 seconds, until setMaxReadIdleMs or takeConnection replaces it.
  int maxReadIdleMs_ = 30000;
  int connectTimeoutMs_ = 7000;
  int lastSendError_ = 0;
  StringBuffer remoteAddress_;
  int failReason_ = noFailure;
  // Empty together with port 0 means that no local address was asked for.
  StringBuffer clientBindIp_;
  int clientBindPort_ = 0;
  bool rateMonitoring_ = false;
};
