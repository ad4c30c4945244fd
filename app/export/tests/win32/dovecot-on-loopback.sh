#!/bin/bash
# Starts a Dovecot of the tests' own on 127.0.0.1:PORT (implicit TLS only)
# with the test certificates, for the user "tester", and writes "ready" to
# DIR/ready once it listens. It stops by itself after twenty minutes, the
# longest a test program may run, in case the program that started it died.
# Usage: dovecot-on-loopback.sh DIR PORT TESTDATA_DIR PASSWORD
set -e
dir=$1 port=$2 testdata=$3 password=$4
# The server's unprivileged processes read the users file and the mail, so
# they live where any user may reach them, whatever the permissions above the
# build folder; DIR links to them.
run=$(mktemp -d /tmp/export-dovecot-XXXXXX)
chmod 755 "$run"
rm -rf "$dir"
ln -s "$run" "$dir"
dir=$run
mkdir -p "$dir/base" "$dir/mail/tester"
sh "$testdata/tls/make-certs.sh" "$dir/certs" >/dev/null 2>&1
openssl x509 -in "$dir/certs/ca.pem" -outform der -out "$dir/ca.der"
uid=$(id -u nobody) gid=$(id -g nobody)
chown -R "$uid:$gid" "$dir/mail"
echo "tester:{PLAIN}$password:$uid:$gid::$dir/mail/tester::" > "$dir/users"
cat > "$dir/dovecot.conf" <<CONF
base_dir = $dir/base
state_dir = $dir/base
log_path = $dir/dovecot.log
protocols = imap
listen = 127.0.0.1
ssl = required
ssl_cert = <$dir/certs/server.pem
ssl_key = <$dir/certs/server.key
ssl_min_protocol = TLSv1
ssl_cipher_list = ALL:@SECLEVEL=0
disable_plaintext_auth = yes
first_valid_uid = $uid
mail_location = maildir:~/Maildir
mail_save_crlf = yes
namespace inbox {
  inbox = yes
  separator = /
}
passdb {
  driver = passwd-file
  args = scheme=PLAIN $dir/users
}
userdb {
  driver = passwd-file
  args = $dir/users
}
service imap-login {
  inet_listener imap {
    port = 0
  }
  inet_listener imaps {
    address = 127.0.0.1
    port = $port
    ssl = yes
  }
}
service anvil {
  chroot =
}
service stats {
  unix_listener stats-reader {
    mode = 0666
  }
  unix_listener stats-writer {
    mode = 0666
  }
}
CONF
timeout 1200 dovecot -F -c "$dir/dovecot.conf" &
for i in $(seq 200); do
  if (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then echo ready > "$dir/ready"; exit 0; fi
  sleep 0.05
done
exit 1
