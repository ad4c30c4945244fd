#pragma once

class DataBuffer;
class LogBase;

// How an authentication loop hands its tokens to the protocol that carries them.
class PackageExchange {
 public:
  virtual ~PackageExchange() = default;

  // Sends one token and returns the server's next one.
  virtual bool exchangePackage(DataBuffer& received, const DataBuffer& toSend, LogBase& log) = 0;
  // Sends the last token; true when the server accepted the authentication.
  virtual bool sendFinal(const DataBuffer& toSend, LogBase& log) = 0;
};
