"""Writes the exercise pictures that the catalogue names."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .groups import abs as abdominals
from .groups import arms, back, cardio, chest, legs
from .picture import pictures
from .sheet import contact_sheet

ASSETS = Path(__file__).resolve().parents[2] / "assets"
PICTURE_FOLDER = ASSETS / "exercises"

GROUPS = dict(chest=chest, arms=arms, legs=legs, abs=abdominals, back=back, cardio=cardio)
PICTURE_FIELDS = slice(8, 12)
NO_PICTURE = "x"


def main() -> None:
    parser = argparse.ArgumentParser(prog="python3 -m art.exercises", description=__doc__)
    parser.add_argument("--sheets", type=Path, metavar="FOLDER", help="also write contact sheets")
    sheet_folder = parser.parse_args().sheets

    for group in GROUPS:
        check_against_catalogue(group)
    with ProcessPoolExecutor() as pool:
        drawn = dict(zip(GROUPS, pool.map(draw, GROUPS)))

    documents = {name: text for group in drawn.values() for name, text in group.items()}
    for name, text in documents.items():
        write(PICTURE_FOLDER / name, text)
    for file in PICTURE_FOLDER.iterdir():
        if file.name not in documents:
            file.unlink()
    if sheet_folder:
        for group, its_documents in drawn.items():
            write(sheet_folder / f"{group}.svg", contact_sheet(its_documents))
    print(f"{len(documents)} exercise pictures")


def check_against_catalogue(group: str) -> None:
    lines = (ASSETS / f"{group}.txt").read_text(encoding="utf-8").splitlines()
    fields = [field for line in lines for field in line.split("|")[PICTURE_FIELDS]]
    named = {field for field in fields if field != NO_PICTURE}
    posed = {name for exercise in GROUPS[group].exercises() for name in exercise.file_names()}
    problems = [f"{group}.txt names {name}, which has no pose" for name in sorted(named - posed)]
    problems += [f"{group}.txt does not name {name}" for name in sorted(posed - named)]
    if problems:
        sys.exit("\n".join(problems))


def draw(group: str) -> dict[str, str]:
    documents = {}
    for exercise in GROUPS[group].exercises():
        documents |= pictures(exercise)
    return documents


def write(file: Path, text: str) -> None:
    """Leaves a file that is up to date untouched, so that the build does not pack it again."""
    if file.exists() and file.read_bytes() == text.encode():
        return
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(text.encode())


if __name__ == "__main__":
    main()
