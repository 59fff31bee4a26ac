"""A store of made things, addressed by what they are made from and shared by all checkouts."""

import fcntl
import functools
import hashlib
import os
import subprocess
import sys
import threading
from pathlib import Path

from .errors import AssetError, blame

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orvanta" / "pieces"
PACKAGES = Path(__file__).resolve().parents[2] / "packages"


def digest(value):
    return hashlib.sha256(repr(value).encode()).hexdigest()[:32]


def write_atomically(file, data):
    temporary = file.with_name(f"{file.name}.{os.getpid()}-{threading.get_ident()}")
    temporary.write_bytes(data)
    temporary.replace(file)


def run(*command, stdin=b""):
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed; ./run installs it") from None
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {' '.join(result.stderr.decode(errors='replace').split())[:300]}")
    return result


@functools.cache
def npm_package(name):
    return Path(run(PACKAGES / "npm-package", name).stdout.decode().strip())


@functools.cache
def npm_pin(name):
    return next(line for line in (PACKAGES / "npm.txt").read_text().splitlines() if line.startswith(name + " "))


@functools.cache
def _module_digest(name):
    return digest(Path(sys.modules[name].__file__).read_bytes())


class Piece:
    """The bytes that `make(*arguments)` gives. They are made anew when the arguments or make's module change."""

    def __init__(self, source, make, *arguments, ingredients=()):
        self.source, self.make, self.arguments, self.ingredients = source, make, arguments, ingredients
        self.key = digest((_module_digest(make.__module__), make.__name__, arguments))

    def __repr__(self):
        return self.key

    @property
    def file(self):
        return FOLDER / self.key[:2] / self.key

    def cached(self):
        return self.file.exists()

    def ensure(self):
        if self.cached():
            return
        self.file.parent.mkdir(parents=True, exist_ok=True)
        lock_file = self.file.with_suffix(".lock")
        # Builds that run side by side wait for each other instead of doing the same work.
        with open(lock_file, "w") as lock, blame(self.source):
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not self.cached():
                write_atomically(self.file, self.make(*self.arguments))
        lock_file.unlink(missing_ok=True)

    def read(self):
        self.ensure()
        return self.file.read_bytes()
