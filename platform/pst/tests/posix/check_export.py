#!/usr/bin/env python3
"""Exports a PST file with readpst and pffexport and compares every message with
the expected ones (JSON from the test corpus). Prints one line per difference."""
import datetime
import email
import email.header
import email.policy
import email.utils
import json
import os
import re
import subprocess
import sys
import zlib


def normalized(text):
    return text.replace('\r\n', '\n').rstrip()


def attachment_summary(name, data):
    return {'name': name, 'size': len(data), 'crc': zlib.crc32(data)}


def astral_masked(value):
    """pffexport of 2018 decodes UTF-16 surrogate pairs wrongly; characters beyond
    the BMP are checked through readpst only."""
    if isinstance(value, str):
        return ''.join('?' if ord(c) > 0xFFFF else c for c in value)
    if isinstance(value, (list, tuple)):
        return type(value)(astral_masked(v) for v in value)
    if isinstance(value, dict):
        return {k: astral_masked(v) for k, v in value.items()}
    return value


def expected_summary(message, with_addresses):
    attachments = message['attachments']
    if not with_addresses:
        # readpst leaves out attachments without content.
        attachments = [a for a in attachments if a['size'] > 0]
    summary = {
        'subject': message['subject'],
        'from': message['from'] if with_addresses else message['from'][0],
        'to': message['to'] if with_addresses else '; '.join(p[0] for p in message['to']),
        'cc': message['cc'] if with_addresses else '; '.join(p[0] for p in message['cc']),
        'sent': message['sent'],
        'body': normalized(message['body']),
        'html': normalized(message['html']),
        'attachments': sorted(attachments, key=lambda a: a['name']),
        'embedded': [expected_summary(m, with_addresses) for m in message['embedded']],
    }
    if not with_addresses:
        summary['from'] = message['from']
    return summary


# readpst: one .eml per message in a directory per folder.
def display_names(raw):
    """readpst writes the display names as the store has them, joined by "; ", unless
    the message keeps its original headers: then those, with names and addresses,
    raw 8-bit text in them in UTF-8."""
    chunks = [(chunk, 'utf-8' if charset == 'unknown-8bit' else charset)
              for chunk, charset in email.header.decode_header(raw or '')]
    text = str(email.header.make_header(chunks)).strip()
    if '<' not in text:
        return text
    return '; '.join(name or address for name, address in email.utils.getaddresses([text]))


def utf8_text(text):
    """Raw UTF-8 in an address, which Python's parser keeps as escaped bytes, as its characters."""
    return text.encode('utf-8', 'surrogateescape').decode('utf-8', 'replace')


def parse_eml(data):
    message = email.message_from_bytes(data, policy=email.policy.default)
    raw = email.message_from_bytes(data, policy=email.policy.compat32)
    sender = message['from'].addresses[0] if message['from'] else None
    summary = {
        'subject': str(message['subject'] or ''),
        'from': [utf8_text(sender.display_name), sender.addr_spec] if sender else ['', ''],
        'to': display_names(raw['to']),
        'cc': display_names(raw['cc']),
        'sent': int(email.utils.parsedate_to_datetime(message['date']).timestamp()),
        'body': '', 'html': '', 'attachments': [], 'embedded': [],
    }
    for part in message.iter_parts() if message.is_multipart() else [message]:
        collect_part(part, summary)
    summary['attachments'].sort(key=lambda a: a['name'])
    return summary


def collect_part(part, summary):
    kind = part.get_content_type()
    if kind == 'message/rfc822':
        inner = part.get_payload()[0]
        summary['embedded'].append(parse_eml(inner.as_bytes()))
    elif part.is_multipart():
        for sub in part.iter_parts():
            collect_part(sub, summary)
    elif part.get_filename() is not None:
        summary['attachments'].append(attachment_summary(part.get_filename(), part.get_payload(decode=True) or b''))
    elif kind == 'text/plain' and not summary['body']:
        summary['body'] = normalized(part.get_content())
    elif kind == 'text/html' and not summary['html']:
        summary['html'] = normalized(part.get_content())


def readpst_messages(pst, work):
    out = os.path.join(work, 'readpst')
    os.makedirs(out, exist_ok=True)
    # One job: readpst's forked jobs share one file offset and now and then read the wrong bytes.
    subprocess.run(['readpst', '-j', '0', '-e', '-8', '-q', '-o', out, pst], check=True)
    stores = os.listdir(out)
    messages = []
    for store in stores:
        for folder, _, files in os.walk(os.path.join(out, store)):
            path = os.path.relpath(folder, os.path.join(out, store)).split(os.sep)
            path = [] if path == ['.'] else path
            for name in files:
                with open(os.path.join(folder, name), 'rb') as f:
                    data = f.read()
                # readpst quotes the envelope line of an embedded message as mbox does.
                data = re.sub(rb'(\r?\n\r?\n)>From [^\n]*\n', rb'\1', data)
                messages.append((path, parse_eml(data)))
    return messages


# pffexport: a directory per message with the headers, body and recipients as text.
def read_text(path):
    if not os.path.exists(path):
        return ''
    with open(path, 'rb') as f:
        return f.read().decode('utf-8', 'replace')


def parse_fields(text):
    fields = {}
    for line in text.splitlines():
        key, sep, value = line.partition(':')
        if sep:
            fields.setdefault(key.strip(), value.strip())
    return fields


def parse_pff_message(directory):
    headers = parse_fields(read_text(os.path.join(directory, 'OutlookHeaders.txt')))
    recipients = {'To': [], 'CC': []}
    for block in read_text(os.path.join(directory, 'Recipients.txt')).split('\n\n'):
        fields = parse_fields(block)
        if fields:
            recipients.setdefault(fields.get('Recipient type', ''), []).append(
                [fields.get('Display name', ''), fields.get('Email address', '')])
    sent = datetime.datetime.strptime(headers['Client submit time'][:21], '%b %d, %Y %H:%M:%S')
    summary = {
        'subject': headers.get('Subject', ''),
        'from': [headers.get('Sent representing name', ''), headers.get('Sent representing email address', '')],
        'to': recipients['To'],
        'cc': recipients['CC'],
        'sent': int(sent.replace(tzinfo=datetime.timezone.utc).timestamp()),
        'body': normalized(read_text(os.path.join(directory, 'Message.txt'))),
        'html': normalized(read_text(os.path.join(directory, 'Message.html'))),
        'attachments': [], 'embedded': [],
    }
    attachments = os.path.join(directory, 'Attachments')
    for name in sorted(os.listdir(attachments)) if os.path.isdir(attachments) else []:
        path = os.path.join(attachments, name)
        if os.path.isdir(path):
            for inner in sorted(os.listdir(path)):
                summary['embedded'].append(parse_pff_message(os.path.join(path, inner)))
        else:
            with open(path, 'rb') as f:
                summary['attachments'].append(attachment_summary(name.partition('_')[2], f.read()))
    summary['attachments'].sort(key=lambda a: a['name'])
    return summary


def pffexport_messages(pst, work):
    target = os.path.join(work, 'pffexport')
    subprocess.run(['pffexport', '-q', '-f', 'all', '-m', 'items', '-t', target, pst], check=True,
                   stdout=subprocess.DEVNULL)
    top = os.path.join(target + '.export', 'Top of Personal Folders')
    messages = []
    for folder, dirs, _ in os.walk(top):
        if 'Attachments' in os.path.relpath(folder, top).split(os.sep):
            continue
        for name in dirs:
            if re.fullmatch(r'Message\d+', name):
                path = os.path.relpath(folder, top).split(os.sep)
                messages.append(([] if path == ['.'] else path, parse_pff_message(os.path.join(folder, name))))
    return messages


def compare(reader, expected, exported, with_addresses, optional):
    if with_addresses:
        expected = astral_masked(expected)
        optional = astral_masked(optional)
        exported = astral_masked(exported)
    problems = []
    remaining = list(exported)
    for message in expected + optional:
        want = expected_summary(message, with_addresses)
        found = [m for m in remaining if m[0] == message['folder'] and m[1]['subject'] == message['subject']]
        if not found:
            if message in optional:
                continue
            problems.append('%s: missing %r in %s' % (reader, message['subject'], '/'.join(message['folder'])))
            continue
        remaining.remove(found[0])
        for key, value in want.items():
            if found[0][1][key] != value:
                problems.append('%s: %r differs in %s: %.300r != %.300r'
                                % (reader, message['subject'], key, found[0][1][key], value))
    for path, message in remaining:
        problems.append('%s: unexpected %r in %s' % (reader, message['subject'], '/'.join(path)))
    return problems


def load(path):
    with open(path, encoding='utf-8') as f:
        return json.load(f)


def main():
    """Arguments: expected messages, the PST file, a work directory, and optionally
    messages that may or may not be there (a commit cut short)."""
    expected = load(sys.argv[1])
    pst, work = sys.argv[2:4]
    optional = load(sys.argv[4]) if len(sys.argv) > 4 else []
    problems = compare('readpst', expected, readpst_messages(pst, work), False, optional)
    problems += compare('pffexport', expected, pffexport_messages(pst, work), True, optional)
    if problems:
        print('\n'.join(problems[:40]))


main()
