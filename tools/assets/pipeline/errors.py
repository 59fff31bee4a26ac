"""Errors that an author can mend: each names the file and the remedy."""

import difflib
from contextlib import contextmanager


class AssetError(Exception):
    def __init__(self, problem, file=None):
        super().__init__(f"{file}: error: {problem}" if file else problem)
        self.located = file is not None

    @staticmethod
    def joined(errors):
        """One error for many, so that a build shows them all. A defect of the tool comes first."""
        for error in errors:
            if not isinstance(error, AssetError):
                return error
        return AssetError("\n".join(sorted({str(error) for error in errors})))


@contextmanager
def blame(file):
    """Lays whatever goes wrong inside at the door of a source file."""
    try:
        yield
    except AssetError as error:
        raise error if error.located else AssetError(error, file) from None
    except KeyError as error:
        raise AssetError(f"{error} is missing; see docs/assets.md", file) from None
    except (ValueError, TypeError, AttributeError, IndexError, SyntaxError) as error:
        raise AssetError(f"{error}; see docs/assets.md", file) from None


def unknown(what, name, known):
    near = difflib.get_close_matches(name, known, 4) + sorted((word for word in known if name in word), key=len)[:4]
    return AssetError(f'unknown {what} "{name}"; try {", ".join(dict.fromkeys(near or sorted(known)[:30]))}')


def check_keys(what, mapping, known):
    for key in mapping:
        if key not in known:
            raise unknown(what, key, known)
