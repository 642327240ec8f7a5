#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it may not use.

    check_layers.py ROOT TABLE [STAMP]

TABLE has one layer a line, lowest first: "name|folder folder...|used layer ...".
A file of a layer may include files of its own layer and of the layers it uses,
directly or through them. Includes outside every layer's folders (system headers,
generated resources) are not checked. STAMP is written when every include is allowed.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
SOURCES = {".h", ".hpp", ".cpp", ".inl"}


def read_table(path):
    layers = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        name, folders, uses = (part.split() for part in line.split("|"))
        layers[name[0]] = (folders, uses)
    return layers


def allowed_layers(layers):
    """Every layer a layer may include: itself and what it uses, followed through."""
    allowed = {}
    for name in layers:
        seen, todo = set(), [name]
        while todo:
            layer = todo.pop()
            if layer in seen:
                continue
            if layer not in layers:
                raise SystemExit(f"layer table: {name} uses the unknown layer {layer}")
            seen.add(layer)
            todo.extend(layers[layer][1])
        allowed[name] = seen
    return allowed


def owner(relative, folders):
    """The layer whose folder holds the path (the longest matching folder wins)."""
    best, length = None, -1
    for folder, layer in folders.items():
        if (relative == folder or relative.startswith(folder + "/")) and len(folder) > length:
            best, length = layer, len(folder)
    return best


def violations(root, layers):
    root = pathlib.Path(root).resolve()
    allowed = allowed_layers(layers)
    folders = {folder: name for name, (fs, _) in layers.items() for folder in fs}
    found = []
    for folder, layer in sorted(folders.items()):
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in SOURCES or not source.is_file():
                continue
            if owner(source.relative_to(root).as_posix(), folders) != layer:
                continue  # a nested folder of another layer
            text = source.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(1)
                target = source.parent / name
                if not target.exists():
                    target = root / name
                if not target.exists():
                    continue
                target = target.resolve()
                if not target.is_relative_to(root):
                    continue
                other = owner(target.relative_to(root).as_posix(), folders)
                if other is None or other in allowed[layer]:
                    continue
                found.append(f"{source.relative_to(root).as_posix()}:{number}: error: the {layer} layer "
                             f"may not include \"{name}\" of the {other} layer (it may use: "
                             f"{', '.join(sorted(allowed[layer]))})")
    return found


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    found = violations(argv[1], read_table(argv[2]))
    for message in found:
        print(message, file=sys.stderr)
    if found:
        return 1
    if len(argv) == 4:
        pathlib.Path(argv[3]).write_text("layers checked\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
