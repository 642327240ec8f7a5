"""Writers for the file formats the resource compiler takes: BMP, ICO, CUR and WAV."""
import struct


def bmp_bytes(width, height, rgb):
    """A 24-bit bottom-up BMP; rgb is a bytes-like of width*height*3 (r, g, b), top row first."""
    stride = (width * 3 + 3) & ~3
    pad = bytes(stride - width * 3)
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray(rgb[y * width * 3:(y + 1) * width * 3])
        row[0::3], row[2::3] = row[2::3], row[0::3]  # BGR order
        rows.append(bytes(row) + pad)
    data = b''.join(rows)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    head = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return head + info + data


def _dib_32(size, rgba):
    """Icon image data: 32-bit XOR bitmap with alpha plus a 1-bit AND mask."""
    xor = bytearray()
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in range(size - 1, -1, -1):
        bits = bytearray(mask_stride)
        for x in range(size):
            r, g, b, a = rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]
            xor += bytes((b, g, r, a))
            if a < 128:
                bits[x >> 3] |= 0x80 >> (x & 7)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def _icon_file(kind, images, hotspots=None):
    """images: list of (size, rgba); kind 1 = icon, 2 = cursor (hotspots per image)."""
    blobs = [_dib_32(size, rgba) for size, rgba in images]
    out = struct.pack('<HHH', 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for i, (size, _) in enumerate(images):
        if kind == 1:
            planes, bits = 1, 32
        else:
            planes, bits = hotspots[i]
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, planes, bits, len(blobs[i]), offset)
        offset += len(blobs[i])
    return out + b''.join(blobs)


def ico_bytes(images):
    return _icon_file(1, images)


def cur_bytes(size, rgba, hotspot):
    return _icon_file(2, [(size, rgba)], [hotspot])


def wav_bytes(samples, rate):
    """16-bit mono PCM; samples are floats in -1..1."""
    frames = struct.pack('<%dh' % len(samples), *(max(-32767, min(32767, int(s * 32767))) for s in samples))
    fmt = struct.pack('<HHIIHH', 1, 1, rate, rate * 2, 2, 16)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(frames)) + frames
    return b'RIFF' + struct.pack('<I', len(body)) + body
