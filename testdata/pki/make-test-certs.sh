#!/bin/sh
# Makes the certificates and PFX files of the certificate-store tests. Run from this folder; the
# outputs are kept in the repository so that the Windows tests need no openssl.
set -e
days=7300
ext=$(mktemp)
trap 'rm -f "$ext"' EXIT

openssl req -x509 -newkey rsa:2048 -nodes -keyout root.key -days $days -set_serial 0x51 \
    -subj "/O=Mailbox Tests/CN=Test Root, Unit" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" -outform DER -out root.der

openssl req -new -newkey rsa:2048 -nodes -keyout intermediate.key -subj "/O=Mailbox Tests/CN=Test Intermediate, Unit" \
    -out intermediate.csr
printf 'basicConstraints=critical,CA:TRUE\nkeyUsage=critical,keyCertSign,cRLSign\nsubjectKeyIdentifier=none\nauthorityKeyIdentifier=none\n' > "$ext"
openssl x509 -req -in intermediate.csr -CA root.der -CAform DER -CAkey root.key -set_serial 0x52 -days $days \
    -extfile "$ext" -outform DER -out intermediate.der

# The leaf's serial is encoded 00 8F 01: its top bit needs the leading zero byte.
openssl req -new -newkey rsa:2048 -nodes -keyout leaf.key -subj "/O=Mailbox Tests/CN=mail.test.example" -out leaf.csr
printf 'subjectAltName=DNS:mail.test.example\nextendedKeyUsage=serverAuth\nsubjectKeyIdentifier=hash\nauthorityKeyIdentifier=none\n' > "$ext"
openssl x509 -req -in leaf.csr -CA intermediate.der -CAform DER -CAkey intermediate.key -set_serial 0x8f01 \
    -days $days -extfile "$ext" -outform DER -out leaf.der
openssl rsa -in leaf.key -outform DER -traditional -out leaf-key.der 2>/dev/null

openssl req -x509 -newkey rsa:2048 -nodes -keyout self.key -days $days -set_serial 0x0123 \
    -subj "/O=Mailbox Tests/CN=Self Signed" -outform DER -out self-signed.der

# Two e-mail names (the second is the one kept), key usage and extended key usage.
openssl req -x509 -newkey rsa:2048 -nodes -keyout mailer.key -days $days -set_serial 0x0456 \
    -subj "/O=Mailbox Tests/CN=Mailer" -addext "subjectAltName=email:first@test.example,email:second@test.example" \
    -addext "keyUsage=critical,digitalSignature,nonRepudiation,keyEncipherment" \
    -addext "extendedKeyUsage=emailProtection,clientAuth" -outform DER -out mailer.der

# Key identifiers as sloppy issuers write them: a three-byte subject key identifier, an authority key
# identifier with the issuer's name and serial but no key id, and a child whose only one is the key id.
openssl req -x509 -newkey rsa:1024 -nodes -keyout odd.key -days $days -set_serial 0x61 \
    -subj "/O=Mailbox Tests/CN=Odd Key Ids" -addext "subjectKeyIdentifier=0A0B0C" \
    -addext "authorityKeyIdentifier=issuer:always" -outform DER -out odd-key-ids.der
openssl req -new -newkey rsa:1024 -nodes -keyout odd-child.key -subj "/O=Mailbox Tests/CN=Odd Key Ids Child" \
    -out odd-child.csr
printf 'subjectKeyIdentifier=none\nauthorityKeyIdentifier=keyid:always\n' > "$ext"
openssl x509 -req -in odd-child.csr -CA odd-key-ids.der -CAform DER -CAkey odd.key -set_serial 0x62 -days $days \
    -extfile "$ext" -outform DER -out odd-key-ids-child.der

# Ciphers that every PFX reader knows.
openssl x509 -in leaf.der -inform DER -out leaf.pem
# The leaf and its intermediate as a PKCS #7 bundle, as certificate files are often passed around.
openssl x509 -in intermediate.der -inform DER -out intermediate.pem
openssl crl2pkcs7 -nocrl -certfile leaf.pem -certfile intermediate.pem -outform DER -out chain.p7b
openssl pkcs12 -export -in leaf.pem -inkey leaf.key -passout pass:test -name leaf \
    -certpbe PBE-SHA1-3DES -keypbe PBE-SHA1-3DES -macalg sha1 -out leaf.pfx

rm -f intermediate.csr leaf.csr leaf.pem intermediate.pem root.key intermediate.key self.key leaf.key mailer.key odd.key odd-child.key \
    odd-child.csr

# The certificate as the certificate cache holds it: raw deflate, then base64, inside its element.
python3 - <<'PYTHON'
import base64, zlib
der = open("leaf.der", "rb").read()
packer = zlib.compressobj(9, zlib.DEFLATED, -15)
packed = packer.compress(der) + packer.flush()
with open("leaf-cache-entry.txt", "w") as out:
    out.write("<cachedCert><subject>mail.test.example</subject><compressedDer>" +
              base64.b64encode(packed).decode() + "</compressedDer></cachedCert>\n")
PYTHON

# openssl's reading of the key identifiers: file, subject key identifier, authority key id ("-" when
# absent), in hex.
for cert in root.der intermediate.der leaf.der self-signed.der mailer.der odd-key-ids.der odd-key-ids-child.der; do
  openssl x509 -inform DER -in "$cert" -noout -ext subjectKeyIdentifier,authorityKeyIdentifier 2>/dev/null |
    awk -v name="$cert" '
      /Subject Key Identifier/ { field = "subject"; next }
      /Authority Key Identifier/ { field = "authority"; next }
      /^ +[0-9A-F][0-9A-F](:[0-9A-F][0-9A-F])*$/ { gsub(/[ :]/, ""); ids[field] = $0 }
      END { print name, (ids["subject"] == "" ? "-" : ids["subject"]), (ids["authority"] == "" ? "-" : ids["authority"]) }'
done > key-identifiers.txt
