"""Writes the interface images, the list of their sizes and the Android launcher icons."""

from pathlib import Path

from . import backdrops, brand, buttons, dial, loading, marks, placeholder, tiles, worded
from .image import Image
from .raster import render

ROOT = Path(__file__).resolve().parents[2]
IMAGE_FOLDER = ROOT / "assets/images"
SIZE_LIST = ROOT / "assets/images.txt"
ANDROID_RESOURCES = ROOT / "packaging/android/res"

FAMILIES = (backdrops, brand, buttons, dial, loading, marks, placeholder, tiles, worded)
LAUNCHER_ICON_PIXELS = {"mdpi": 48, "hdpi": 72, "xhdpi": 96, "xxhdpi": 144, "xxxhdpi": 192}


def main() -> None:
    images = [image for family in FAMILIES for image in family.images()]
    images.sort(key=lambda image: image.name)

    for image in images:
        write(IMAGE_FOLDER / image.name, render(image, image.pixels()))
    remove_all_but(images)
    write(SIZE_LIST, "".join(size_line(image) for image in images).encode())

    for density, side in LAUNCHER_ICON_PIXELS.items():
        icon = render(brand.app_icon(), (side, side))
        write(ANDROID_RESOURCES / f"mipmap-{density}/icon.png", icon)
    print(f"{len(images)} interface images")


def size_line(image: Image) -> str:
    return f"{image.name}|{image.width}|{image.height}\n"


def write(file: Path, contents: bytes) -> None:
    """Leaves a file that is up to date untouched, so that the build does not pack it again."""
    if file.exists() and file.read_bytes() == contents:
        return
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(contents)


def remove_all_but(images: list[Image]) -> None:
    names = {image.name for image in images}
    for file in IMAGE_FOLDER.iterdir():
        if file.name not in names:
            file.unlink()


if __name__ == "__main__":
    main()
