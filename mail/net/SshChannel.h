/*
 * Holds the state of one channel as open fields, with no logic of its own; whoever uses the
 * channel keeps the numbers, windows and flags up to date.
 */
#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

// One channel of an SSH transport (RFC 4254 section 5): both sides' numbers, the flow-control windows
// and the end-of-channel events.
class SshChannel {
 public:
  // Ten packets of the default largest size: 10 * 32768.
  static constexpr uint32_t defaultInitialWindow = 327680;
  static constexpr uint32_t defaultMaxPacket = 32768;

  SshChannel() = default;
  virtual ~SshChannel() = default;
  SshChannel(const SshChannel&) = delete;
  SshChannel& operator=(const SshChannel&) = delete;

  StringBuffer channelType;
  uint32_t clientChannelNum = 0;
  uint32_t initialWindow = defaultInitialWindow;
  uint32_t maxPacket = defaultMaxPacket;
  uint32_t serverChannelNum = 0;
  uint32_t serverInitialWindow = 0;
  uint32_t serverMaxPacket = 0;
  // Starts from the default, not from initialWindow, so a different initialWindow has to be set
  // here as well.
  uint32_t localWindowLeft = defaultInitialWindow;
  uint32_t serverWindowLeft = 0;
  bool eofReceived = false;
  bool closeReceived = false;
  bool closeSent = false;
  bool exitStatusReceived = false;
  int exitStatus = 0;
  StringBuffer targetHost;
  int targetPort = 0;
};
