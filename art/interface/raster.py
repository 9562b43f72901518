"""Turns drawings into image files' contents, by rsvg-convert and cjpeg."""

import subprocess

from . import png
from .image import Image

JPEG_COMMAND = ["cjpeg", "-quality", "92", "-sample", "1x1", "-optimize"]


def render(image: Image, pixels: tuple[int, int]) -> bytes:
    """The image at a size in pixels, in the format that its name says."""
    width, height = pixels
    command = ["rsvg-convert", f"--width={width}", f"--height={height}"]
    rendered = _pipe(command, image.document().encode())
    if image.name.endswith(".jpg"):
        return _pipe(JPEG_COMMAND, png.to_ppm(rendered))
    return rendered


def _pipe(command: list[str], data: bytes) -> bytes:
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout
