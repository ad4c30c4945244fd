"""Echoes SSH binary packets back through paramiko's own packet layer.

Arguments: port, cipher (none, aes128-cbc, aes256-cbc), MAC (none, hmac-sha1, hmac-md5), then the hex
key, IV and MAC key of the client-to-server direction and of the server-to-client direction.
"""
import hashlib
import socket
import sys

from cryptography.hazmat.backends import default_backend
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from paramiko.message import Message
from paramiko.packet import Packetizer

MACS = {"hmac-sha1": (hashlib.sha1, 20), "hmac-md5": (hashlib.md5, 16)}


def engine(cipher, key, iv, incoming):
    made = Cipher(algorithms.AES(key), modes.CBC(iv), backend=default_backend())
    return made.decryptor() if incoming else made.encryptor()


def protect(packetizer, cipher, mac, key, iv, mac_key, incoming):
    if cipher == "none" and mac == "none":
        return
    block_engine = engine(cipher, key, iv, incoming) if cipher != "none" else None
    block_size = 16 if cipher != "none" else 8
    mac_engine, mac_size = MACS.get(mac, (None, 0))
    setter = packetizer.set_inbound_cipher if incoming else packetizer.set_outbound_cipher
    setter(block_engine, block_size, mac_engine, mac_size, mac_key)


def accept_client(port):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(4)
    while True:
        connection, _ = listener.accept()
        # The test's readiness probe connects and leaves without a byte.
        if connection.recv(1, socket.MSG_PEEK):
            return connection
        connection.close()


def main():
    port, cipher, mac = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    keys = [bytes.fromhex(value) for value in sys.argv[4:10]]
    packetizer = Packetizer(accept_client(port))
    protect(packetizer, cipher, mac, keys[0], keys[1], keys[2], True)
    protect(packetizer, cipher, mac, keys[3], keys[4], keys[5], False)
    while True:
        try:
            message_type, message = packetizer.read_message()
        except EOFError:
            return
        packetizer.send_message(Message(bytes([message_type]) + message.asbytes()))


main()
