"""An SSH server scripted with paramiko for the transport's cases that sshd cannot be made to show.

Arguments: port, RSA host key file, scenario, byte count. The client logs in with "none", opens one
direct-tcpip channel and sends the byte count; the server answers by scenario:
  rekey      starts a new key exchange, then echoes the bytes;
  zlib       offers zlib compression and echoes the bytes;
  keepalive  sends a global and a channel keep-alive that want replies, waits for both, then echoes
             the bytes followed by what the replies were;
  window     opens the channel with the smallest window and packet paramiko allows (32768 bytes) and
             adjusts it only as data is read, then echoes the bytes followed by the largest data piece
             that arrived;
  pieces     echoes the bytes followed by the size of every data piece that arrived;
  stderr     echoes the bytes, then writes an error line to the channel's error stream;
  chatter    sends an IGNORE every tenth of a second and never anything else;
  inflate    offers zlib compression and sends an IGNORE of as many zero bytes (which compresses
             a thousandfold) before the echo;
  disconnect sends DISCONNECT as soon as the channel is open;
  shortmac   keys HMAC-SHA1, the only MAC it takes, with 16 bytes instead of 20, then echoes the bytes;
  zeropacket confirms the channel with a largest packet of 0 bytes and waits for the client to go;
  strays     sends the byte count of WINDOW_ADJUST and of one-byte CHANNEL_DATA messages to a channel
             that was never opened, then echoes the bytes;
  trickle    sends the (even) byte count back as two-byte CHANNEL_DATA messages, then a CHANNEL_FAILURE that no
             request asked for, which ends the client's wait for a request reply.
"""
import socket
import sys
import threading
import time

import paramiko
from paramiko.common import (MSG_CHANNEL_DATA, MSG_CHANNEL_FAILURE, MSG_CHANNEL_SUCCESS, cMSG_CHANNEL_DATA,
                             cMSG_CHANNEL_FAILURE, cMSG_CHANNEL_REQUEST, cMSG_CHANNEL_WINDOW_ADJUST,
                             cMSG_DISCONNECT, cMSG_IGNORE)
from paramiko.message import Message

SMALLEST_WINDOW = 32768
REPLY_WAIT_SECONDS = 30
CHATTER_SECONDS = 0.1
UNOPENED_CHANNEL = 4242
pieces = []
channel_replies = []
channel_replied = threading.Event()


class Server(paramiko.ServerInterface):
    def get_allowed_auths(self, username):
        return "none"

    def check_auth_none(self, username):
        return paramiko.AUTH_SUCCESSFUL

    def check_channel_request(self, kind, chanid):
        return paramiko.OPEN_FAILED_ADMINISTRATIVELY_PROHIBITED

    def check_channel_direct_tcpip_request(self, chanid, origin, destination):
        return paramiko.OPEN_SUCCEEDED


def record_pieces():
    handlers = paramiko.Transport._channel_handler_table
    feed = handlers[MSG_CHANNEL_DATA]

    def recording_feed(channel, m):
        data = m if isinstance(m, bytes) else m.get_binary()
        pieces.append(len(data))
        return feed(channel, data)

    handlers[MSG_CHANNEL_DATA] = recording_feed


def record_channel_replies():
    """The script's own channel requests are raw messages: their replies are recorded here, because
    paramiko's handler closes the channel on a CHANNEL_FAILURE, racing the echo that follows."""
    handlers = paramiko.Transport._channel_handler_table

    def recorder(name):
        def record(channel, m):
            channel_replies.append(name)
            channel_replied.set()
        return record

    handlers[MSG_CHANNEL_SUCCESS] = recorder("success")
    handlers[MSG_CHANNEL_FAILURE] = recorder("failure")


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


def read_exactly(channel, count):
    data = b""
    while len(data) < count:
        piece = channel.recv(count - len(data))
        if not piece:
            break
        data += piece
    return data


def channel_message(channel, *parts):
    m = Message()
    for part in parts:
        if isinstance(part, bytes) and len(part) == 1:
            m.add_byte(part)
        elif isinstance(part, bool):
            m.add_boolean(part)
        elif isinstance(part, int):
            m.add_int(part)
        else:
            m.add_string(part)
    return m


def keepalive_replies(transport, channel):
    answered = transport.global_request("keepalive@openssh.com", wait=True)
    transport._send_user_message(
        channel_message(channel, cMSG_CHANNEL_REQUEST, channel.remote_chanid, "keepalive@openssh.com", True))
    channel_replied.wait(REPLY_WAIT_SECONDS)
    return ";global=%s;channel=%s" % ("failure" if answered is None else "success", ",".join(channel_replies) or "none")


def chatter(transport, channel):
    while transport.is_active() and not channel.closed:
        transport._send_user_message(channel_message(channel, cMSG_IGNORE, b"still here"))
        time.sleep(CHATTER_SECONDS)


def strays(transport, count):
    for _ in range(count):
        transport._send_user_message(channel_message(None, cMSG_CHANNEL_WINDOW_ADJUST, UNOPENED_CHANNEL, 1000))
        transport._send_user_message(channel_message(None, cMSG_CHANNEL_DATA, UNOPENED_CHANNEL, b"xy"))


def trickle(transport, channel, data):
    for start in range(0, len(data), 2):
        transport._send_user_message(channel_message(channel, cMSG_CHANNEL_DATA, channel.remote_chanid,
                                                     data[start:start + 2]))
    transport._send_user_message(channel_message(channel, cMSG_CHANNEL_FAILURE, channel.remote_chanid))


def main():
    port, key_file, scenario, count = int(sys.argv[1]), sys.argv[2], sys.argv[3], int(sys.argv[4])
    record_pieces()
    record_channel_replies()
    if scenario == "shortmac":
        compute_key = paramiko.Transport._compute_key
        paramiko.Transport._compute_key = lambda transport, letter, size: compute_key(
            transport, letter, 16 if letter in ("E", "F") else size)
    window = SMALLEST_WINDOW if scenario == "window" else 2097152
    transport = paramiko.Transport(accept_client(port), default_window_size=window,
                                   default_max_packet_size=SMALLEST_WINDOW)
    transport.get_security_options().kex = ("diffie-hellman-group14-sha1",)
    if scenario == "shortmac":
        transport.get_security_options().digests = ("hmac-sha1",)
    transport.add_server_key(paramiko.RSAKey(filename=key_file))
    transport.use_compression(scenario in ("zlib", "inflate"))
    if scenario == "zeropacket":
        transport.default_max_packet_size = 0
    transport.start_server(server=Server())
    channel = transport.accept(30)
    if scenario == "disconnect":
        transport._send_user_message(channel_message(channel, cMSG_DISCONNECT, 11, "scripted goodbye", "en"))
        transport.close()
        return
    if scenario == "zeropacket":
        channel.recv(1)
        return
    data = read_exactly(channel, count)
    if scenario == "trickle":
        trickle(transport, channel, data)
        channel.recv(1)
        return
    if scenario == "strays":
        strays(transport, count)
    if scenario == "chatter":
        chatter(transport, channel)
        return
    trailer = ""
    if scenario == "rekey":
        transport.renegotiate_keys()
    elif scenario == "keepalive":
        trailer = keepalive_replies(transport, channel)
    elif scenario == "window":
        trailer = ";largest=%d" % max(pieces)
    elif scenario == "pieces":
        trailer = ";pieces=" + ",".join(str(size) for size in pieces)
    elif scenario == "inflate":
        transport._send_user_message(channel_message(channel, cMSG_IGNORE, bytes(count)))
    channel.sendall(data + trailer.encode())
    if scenario == "stderr":
        channel.sendall_stderr(b"cat: /nonexistent: no such file or directory\r\n")
    channel.shutdown_write()
    # The client ends the channel; its close is what ends the script.
    channel.recv(1)
    channel.close()
    transport.close()


main()
