#!/bin/sh
# Makes the certificates of the TLS client tests in the directory given:
#   ca.pem             the root the tests trust
#   server.pem/.key    signed by it, naming localhost and 127.0.0.1
#   expired.pem/.key   signed by it, valid only in 2020
#   self.pem/.key      self-signed, naming localhost
#   stranger.pem/.key  signed by another root, naming localhost
#   elsewhere.pem/.key signed by the trusted root, naming another host only
#   client.pem/.key    signed by it, for client authentication; client.der and client-key.der the same
#                      in DER, the key as PKCS #1
set -e
out=$1
mkdir -p "$out"
cd "$out"
key() { openssl genrsa -out "$1.key" 2048 2>/dev/null; }
request() { openssl req -new -key "$1.key" -subj "/CN=$2" -out "$1.csr"; }

cat > ext.cnf <<'CNF'
[leaf]
subjectAltName = DNS:localhost, IP:127.0.0.1
basicConstraints = CA:FALSE
[elsewhere]
subjectAltName = DNS:mail.elsewhere.test
basicConstraints = CA:FALSE
[client]
extendedKeyUsage = clientAuth
basicConstraints = CA:FALSE
[root]
basicConstraints = critical, CA:TRUE
keyUsage = keyCertSign, cRLSign
CNF

for root in ca otherca; do
  key $root
  openssl req -x509 -new -key $root.key -subj "/CN=Test Root $root" -days 3650 -sha256 \
    -extensions root -config ext.cnf -out $root.pem
done

sign() {  # name, root, extensions
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial -days 365 -sha256 \
    -extfile ext.cnf -extensions "${3:-leaf}" -out "$1.pem" 2>/dev/null
}
key server; request server localhost; sign server ca
key stranger; request stranger localhost; sign stranger otherca
key elsewhere; request elsewhere localhost; sign elsewhere ca elsewhere
key client; request client "Test Client"; sign client ca client
openssl x509 -in client.pem -outform DER -out client.der
openssl rsa -in client.key -traditional -outform DER -out client-key.der 2>/dev/null
key self
openssl req -x509 -new -key self.key -subj "/CN=localhost" -days 365 -sha256 -extensions leaf \
  -config ext.cnf -out self.pem

# A certificate of 2020 needs the CA tool, the only one that takes explicit dates.
key expired; request expired localhost
mkdir -p cadb && : > cadb/index.txt && echo 1000 > cadb/serial
cat > ca.cnf <<'CNF'
[ca]
default_ca = test
[test]
database = cadb/index.txt
serial = cadb/serial
new_certs_dir = cadb
default_md = sha256
policy = anything
copy_extensions = none
x509_extensions = leaf
[anything]
commonName = supplied
[leaf]
subjectAltName = DNS:localhost, IP:127.0.0.1
CNF
openssl ca -batch -config ca.cnf -cert ca.pem -keyfile ca.key -in expired.csr \
  -startdate 20200101000000Z -enddate 20201231000000Z -out expired.pem 2>/dev/null
