"""Just enough of PNG to hand rsvg-convert's output to cjpeg, which cannot read it."""

import struct
import zlib
from collections.abc import Iterator

SIGNATURE_LENGTH = 8
CHANNELS_BY_COLOUR_TYPE = {2: 3, 6: 4}


def to_ppm(png: bytes) -> bytes:
    """Converts an 8-bit RGB or RGBA image that is not interlaced. Opacity is dropped."""
    chunks = list(_chunks(png))
    width, height, depth, colour_type, _, _, interlaced = struct.unpack(">IIBBBBB", chunks[0][1])
    if depth != 8 or interlaced or colour_type not in CHANNELS_BY_COLOUR_TYPE:
        raise ValueError("expected an 8-bit RGB or RGBA image that is not interlaced")

    channels = CHANNELS_BY_COLOUR_TYPE[colour_type]
    filtered = zlib.decompress(b"".join(data for kind, data in chunks if kind == b"IDAT"))
    samples = bytearray().join(_rows(filtered, width * channels, channels))
    if channels == 4:
        del samples[3::4]
    return f"P6 {width} {height} 255\n".encode() + samples


def _chunks(png: bytes) -> Iterator[tuple[bytes, bytes]]:
    position = SIGNATURE_LENGTH
    while position < len(png):
        length, kind = struct.unpack_from(">I4s", png, position)
        start = position + 8
        yield kind, png[start : start + length]
        position = start + length + 4  # past the checksum


def _rows(filtered: bytes, row_length: int, channels: int) -> Iterator[bytearray]:
    """Each row is padded with one black pixel at the left while it is being restored."""
    above = bytearray(channels + row_length)
    for start in range(0, len(filtered), row_length + 1):
        predict = _PREDICTORS[filtered[start]]
        row = bytearray(channels) + filtered[start + 1 : start + 1 + row_length]
        for i in range(channels, len(row)):
            row[i] = (row[i] + predict(row[i - channels], above[i], above[i - channels])) % 256
        yield row[channels:]
        above = row


def _paeth(left: int, up: int, corner: int) -> int:
    estimate = left + up - corner
    return min(left, up, corner, key=lambda neighbour: abs(estimate - neighbour))


_PREDICTORS = (
    lambda left, up, corner: 0,
    lambda left, up, corner: left,
    lambda left, up, corner: up,
    lambda left, up, corner: (left + up) // 2,
    _paeth,
)
