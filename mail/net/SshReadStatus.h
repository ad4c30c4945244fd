#pragma once

// How a wait for a server message ended when it delivered nothing.
struct SshReadStatus {
  bool disconnected = false;
  bool timedOut = false;
  bool aborted = false;
  bool fatal = false;
};
