#!/usr/bin/env python3
"""Builds the asset bundles from assets/ and the folders of src/. See docs/assets.md."""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from pipeline import sources
from pipeline.cache import digest, write_atomically
from pipeline.errors import AssetError
from pipeline.plan import plan_bundles

TOOLS = Path(__file__).resolve().parents[1]


def fingerprint(folders):
    """Changes whenever a source file or this tool does."""
    files = [file for folder in folders for file in folder.files]
    files += [*TOOLS.glob("assets/**/*.py"), TOOLS / "packages/npm.txt"]
    return digest([(str(file), (stat := os.stat(file)).st_mtime_ns, stat.st_size) for file in files])


def make_pieces(bundles):
    """Makes in parallel what the cache lacks, ingredients first."""
    missing = {piece.key: piece for bundle in bundles for piece in bundle.pieces() if not piece.cached()}
    ingredients = {part.key: part for piece in missing.values() for part in piece.ingredients}
    if missing:
        print(f"Making {len(missing)} pictures and sounds", flush=True)
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        for pieces in (ingredients, missing):
            jobs = [pool.submit(piece.ensure) for piece in pieces.values()]
            errors = [job.exception() for job in jobs if job.exception()]
            if errors:
                raise AssetError.joined(errors)


def build(root, output, scene_folders):
    """Returns the names of the bundles that were written."""
    folders = sources.scan(root, scene_folders)
    directory, state_file = output / "bundles", output / "state.json"
    directory.mkdir(parents=True, exist_ok=True)
    state = json.loads(state_file.read_text()) if state_file.exists() else {"sources": None, "bundles": {}}
    present = {name: signature for name, signature in state["bundles"].items() if (directory / name).exists()}
    sources_now = fingerprint(folders)
    if state["sources"] == sources_now and present == state["bundles"]:
        return []

    bundles = plan_bundles(folders)
    signatures = {name: bundle.signature() for name, bundle in bundles.items()}
    stale = [name for name in bundles if present.get(name) != signatures[name]]
    make_pieces(bundles[name] for name in stale)

    state_file.unlink(missing_ok=True)  # an interrupted run must not leave it describing other files
    for name in stale:
        write_atomically(directory / name, bundles[name].zipped())
    for file in directory.iterdir():
        if file.name not in bundles:
            file.unlink()
    write_atomically(state_file, json.dumps({"sources": sources_now, "bundles": signatures}).encode())
    return stale


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=Path, default=TOOLS.parent, help="the checkout")
    parser.add_argument("--output", type=Path, required=True)
    parser.add_argument("scenes", type=Path, nargs="*", help="the game and check folders to build")
    arguments = parser.parse_args()
    try:
        written = build(arguments.root.resolve(), arguments.output, [scene.resolve() for scene in arguments.scenes])
    except AssetError as error:
        sys.exit(str(error))
    if written:
        print("Wrote", ", ".join(written) if len(written) < 5 else f"{len(written)} bundles")


if __name__ == "__main__":
    main()
