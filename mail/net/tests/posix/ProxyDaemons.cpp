/*
 * Builds the configuration for each proxy, writes it into the daemon's folder and starts the
 * program in the foreground, so that the daemon object can stop it.
 */
#include "mail/net/tests/posix/ProxyDaemons.h"

bool startDanteWithTestAccount(LoopbackDaemon& daemon, int port, const std::string& config) {
  std::string configPath = daemon.writeFile("danted.conf", config);
  std::string passwd = daemon.writeFile("passwd", "");
  std::string shadow = daemon.writeFile("shadow", "");
  // The account files are copied and extended before the copies are mounted over the originals,
  // and each && stops the chain at a failure. The final exec puts dante in the shell's place, so
  // it keeps the process id the daemon object signals.
  std::string script = "cat /etc/passwd > " + passwd + " && echo '" + proxyUser +
                       ":x:4242:4242::/nonexistent:/usr/sbin/nologin' >> " + passwd + " && cat /etc/shadow > " +
                       shadow + " && echo \"" + proxyUser + ":$(openssl passwd -6 " + proxyPassword +
                       "):19000:0:99999:7:::\" >> " + shadow + " && mount --bind " + passwd +
                       " /etc/passwd && mount --bind " + shadow + " /etc/shadow && exec danted -N 1 -f " + configPath;
  return daemon.start({"unshare", "--mount", "sh", "-c", script}, port);
}

bool startTinyproxy(LoopbackDaemon& daemon, int port, bool withLogin) {
  std::string config = "User nobody\nGroup nogroup\nListen 127.0.0.1\nPort " + std::to_string(port) +
                       "\nMaxClients 8\nAllow 127.0.0.1\n";
  // Without this line tinyproxy asks for no login.
  if (withLogin) config += std::string("BasicAuth ") + proxyUser + " " + proxyPassword + "\n";
  return daemon.start({"tinyproxy", "-d", "-c", daemon.writeFile("tinyproxy.conf", config)}, port);
}
