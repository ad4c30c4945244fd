#!/bin/sh
# Makes the certificate sets of the server-certificate table in the directory given. Every set is a
# directory holding leaf.pem, the key it goes with (key), and chain.pem, the certificates the server
# sends after its own (possibly empty). Roots: ca.pem, trusted; otherca.pem, not. Dates are taken from
# the clock, so nothing made here goes stale.
set -e
out=$1
mkdir -p "$out"
cd "$out"

cat > ext.cnf <<'CNF'
[root]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
[int]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
[int_pathlen0]
basicConstraints = critical, CA:TRUE, pathlen:0
keyUsage = critical, keyCertSign, cRLSign
[int_not_ca]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, keyCertSign
[int_no_certsign]
basicConstraints = critical, CA:TRUE
keyUsage = critical, digitalSignature, cRLSign
[int_no_constraints]
keyUsage = critical, keyCertSign, cRLSign
[int_nc_dns]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
nameConstraints = critical, permitted;DNS:example.test
[int_nc_dns_ok]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
nameConstraints = critical, permitted;DNS:localhost, permitted;IP:127.0.0.0/255.0.0.0
[int_nc_excluded]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
nameConstraints = critical, excluded;DNS:localhost
[int_nc_ip]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
nameConstraints = critical, permitted;IP:10.0.0.0/255.0.0.0
[good]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost
[two_names]
basicConstraints = CA:FALSE
subjectAltName = DNS:other.test, DNS:localhost
[upper]
basicConstraints = CA:FALSE
subjectAltName = DNS:LOCALHOST
[wildcard]
basicConstraints = CA:FALSE
subjectAltName = DNS:*.tls.test
[wildcard_label]
basicConstraints = CA:FALSE
subjectAltName = DNS:*.test
[wildcard_suffix]
basicConstraints = CA:FALSE
subjectAltName = DNS:*.co.uk
[wildcard_partial]
basicConstraints = CA:FALSE
subjectAltName = DNS:m*.tls.test
[wildcard_inner]
basicConstraints = CA:FALSE
subjectAltName = DNS:mail.*.test
[ip]
basicConstraints = CA:FALSE
subjectAltName = IP:127.0.0.1
[ip_as_dns]
basicConstraints = CA:FALSE
subjectAltName = DNS:127.0.0.1
[no_names]
basicConstraints = CA:FALSE
[other_name]
basicConstraints = CA:FALSE
subjectAltName = DNS:other.test
[eku_client]
basicConstraints = CA:FALSE
extendedKeyUsage = clientAuth
subjectAltName = DNS:localhost
[ku_encipher]
basicConstraints = CA:FALSE
keyUsage = critical, keyEncipherment
subjectAltName = DNS:localhost
[ku_sign]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature
subjectAltName = DNS:localhost
[critical_unknown]
basicConstraints = CA:FALSE
subjectAltName = DNS:localhost
1.2.3.4 = critical, DER:05:00
[critical_big_arc]
basicConstraints = CA:FALSE
subjectAltName = DNS:localhost
2.25.329800735698586629295641978511506172918 = critical, DER:05:00
[big_arc]
basicConstraints = CA:FALSE
subjectAltName = DNS:localhost
2.25.329800735698586629295641978511506172918 = DER:05:00
[leaf_ca]
basicConstraints = critical, CA:TRUE
keyUsage = critical, digitalSignature, keyCertSign
subjectAltName = DNS:localhost
CNF

key() { openssl genrsa -out "$1.key" "${2:-2048}" 2>/dev/null; }
request() { openssl req -new -key "$1.key" -subj "/CN=$2" -out "$3.csr" 2>/dev/null; }
# certificate name, key, subject CN, issuer, extensions section, [digest]
sign() {
  request "$2" "$3" "$1"
  openssl x509 -req -in "$1.csr" -CA "$4.pem" -CAkey "$4.key" -CAcreateserial -days 30 "-${6:-sha256}" \
    -extfile ext.cnf -extensions "$5" -out "$1.pem" 2>/dev/null
}
root() {
  key "$1"
  openssl req -x509 -new -key "$1.key" -subj "/CN=Table Root $1" -days 30 -sha256 -extensions root -config ext.cnf \
    -out "$1.pem"
}
# set name, leaf extensions, issuer, chain certificates..., with the leaf's key and CN from the caller
set_of() {
  name=$1 section=$2 issuer=$3
  shift 3
  mkdir -p "$name"
  sign "$name/leaf" "${leafkey:-leaf}" "${cn:-localhost}" "$issuer" "$section" "$digest"
  cp "${leafkey:-leaf}.key" "$name/key"
  : > "$name/chain.pem"
  for extra in "$@"; do cat "$extra.pem" >> "$name/chain.pem"; done
}

root ca
root otherca
key leaf
key int
key short 1024
request int "Table Intermediate" int
for section in int int_pathlen0 int_not_ca int_no_certsign int_no_constraints int_nc_dns int_nc_dns_ok \
    int_nc_excluded int_nc_ip; do
  openssl x509 -req -in int.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 30 -sha256 -extfile ext.cnf \
    -extensions "$section" -out "$section.pem" 2>/dev/null
  [ "$section" = int ] || cp int.key "$section.key"
done
sign int_short short "Table Short Intermediate" ca int && cp short.key int_short.key
key int2
sign int2 int2 "Table Second Intermediate" int_pathlen0 int
sign int_other int "Table Intermediate" otherca int && cp int.key int_other.key
# The intermediate's name written again under its key, as a PrintableString in other case and spacing: a
# leaf signed under this spelling names its issuer so, while the chain carries the intermediate itself.
printf '[req]\ndistinguished_name = dn\nstring_mask = default\nprompt = no\nx509_extensions = v3\n[dn]\n%s\n[v3]\n%s\n' \
  'CN = table  INTERMEDIATE' 'subjectKeyIdentifier = hash' > respelled.cnf
openssl req -x509 -new -key int.key -config respelled.cnf -days 30 -sha256 -out int_respelled.pem
cp int.key int_respelled.key

set_of good good int int
set_of extra good int int otherca
set_of issuer_respelled good int_respelled int
set_of two_names two_names int int
set_of upper upper int int
set_of wildcard wildcard int int
set_of wildcard_label wildcard_label int int
set_of wildcard_suffix wildcard_suffix int int
set_of wildcard_partial wildcard_partial int int
set_of wildcard_inner wildcard_inner int int
set_of ip ip int int
set_of ip_as_dns ip_as_dns int int
cn=127.0.0.1 set_of ip_as_cn no_names int int
set_of cn_only no_names int int
set_of cn_beside_name other_name int int
set_of cn_beside_ip ip int int
set_of wrong_host other_name int int
set_of eku_client eku_client int int
set_of ku_encipher ku_encipher int int
set_of ku_sign ku_sign int int
set_of critical_unknown critical_unknown int int
set_of critical_big_arc critical_big_arc int int
set_of big_arc big_arc int int
set_of leaf_ca leaf_ca int int
set_of path_too_long good int2 int2 int_pathlen0
set_of issuer_not_ca good int_not_ca int_not_ca
set_of issuer_no_certsign good int_no_certsign int_no_certsign
set_of issuer_no_constraints good int_no_constraints int_no_constraints
set_of name_outside good int_nc_dns int_nc_dns
set_of name_inside good int_nc_dns_ok int_nc_dns_ok
set_of name_excluded good int_nc_excluded int_nc_excluded
set_of ip_outside ip int_nc_ip int_nc_ip
set_of cn_outside no_names int_nc_dns int_nc_dns
set_of no_intermediate good int
set_of unknown_root good int_other int_other
digest=sha1 set_of sha1 good int int
digest=md5 set_of md5 good int int
leafkey=short set_of short_leaf good int int
set_of short_intermediate good int_short int_short

# Dates on either side of now need the CA tool, the only one that takes them.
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
unique_subject = no
[anything]
commonName = supplied
[leaf]
basicConstraints = CA:FALSE
subjectAltName = DNS:localhost
CNF
stamp() { date -u -d "$1" +%Y%m%d%H%M%SZ; }
dated() {  # set name, start, end
  mkdir -p "$1"
  request leaf localhost "$1/leaf"
  openssl ca -batch -config ca.cnf -cert int.pem -keyfile int.key -in "$1/leaf.csr" -startdate "$(stamp "$2")" \
    -enddate "$(stamp "$3")" -out "$1/leaf.pem" 2>/dev/null
  cp leaf.key "$1/key"
  cp int.pem "$1/chain.pem"
}
dated expired "3 days ago" "1 day ago"
dated not_yet_valid "1 day" "3 days"
