/*
 * Runs a real sshd for a test, with a fresh RSA host key, a banner and a configuration written to
 * the daemon's folder. start() needs the port and the key before it can write the configuration.
 * What it launches is one shell line: withTunnelUser() supplies the first half, which puts altered
 * account files in place, and sshd takes over at the end.
 */
#include "mail/net/tests/posix/SshServer.h"

#include <cstdlib>

#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/SshTestSession.h"

bool SshServer::start(const std::string& keyExchanges, const std::string& ciphers) {
  port_ = LoopbackPeer::unusedPort();
  std::string key = daemon_.folder() + "/host_rsa";
  if (std::system(("ssh-keygen -q -t rsa -b 2048 -N '' -f " + key).c_str()) != 0) return false;
  // ssh-keygen's own reading of the key is the pin the transport must match.
  fingerprint_ = keyFingerprint(key + ".pub");
  std::string banner = daemon_.writeFile("banner", SshServer::bannerText);
  std::string config = "Port " + std::to_string(port_) + "\nListenAddress 127.0.0.1\nHostKey " + key + "\nBanner " +
                       banner + "\nPidFile " + daemon_.folder() + "/sshd.pid\nKexAlgorithms " + keyExchanges +
                       "\nHostKeyAlgorithms ssh-rsa\nCiphers " + ciphers +
                       "\nMACs hmac-sha1,hmac-md5\nUsePAM no\nStrictModes no\n"
                       "PasswordAuthentication yes\nPermitEmptyPasswords yes\nAllowTcpForwarding yes\n";
  std::string configPath = daemon_.writeFile("sshd_config", config);
  // An empty fingerprint stops here, before anything is launched. The bind mounts happen inside
  // unshare's mount namespace, and exec puts sshd in the shell's place, so no shell stays between
  // the daemon and sshd.
  return !fingerprint_.empty() && daemon_.start({"unshare", "--mount", "sh", "-c",
                                                 withTunnelUser() +
                                                     "mkdir -p /run/sshd && exec "
                                                     "/usr/sbin/sshd -D -e -f " +
                                                     configPath},
                                                port_);
}

std::string SshServer::withTunnelUser() {
  std::string passwd = daemon_.writeFile("passwd", "");
  std::string shadow = daemon_.writeFile("shadow", "");
  // The line ends in && so that a failed copy or mount keeps sshd from starting. The empty second
  // field of the shadow entry is the empty password.
  return "cat /etc/passwd > " + passwd + " && echo 'tunnel:x:4243:4243::/tmp:/bin/sh' >> " + passwd +
         " && cat /etc/shadow > " + shadow + " && echo 'tunnel::19000:0:99999:7:::' >> " + shadow +
         " && mount --bind " + passwd + " /etc/passwd && mount --bind " + shadow + " /etc/shadow && ";
}
