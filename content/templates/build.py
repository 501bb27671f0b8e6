#!/usr/bin/env python3
"""Writes every screen template (resources/UIComponent/<Name>.json) from its generator: each module
of this folder with a TEMPLATES table (template name -> function returning the template's root
object) makes the templates of one app. Templates are written nowhere else and never by hand.

    content/templates/build.py           write them all
    content/templates/build.py --check   write nothing; exit 1 naming every template that is out
                                         of date, missing, made twice, or made by no generator
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from compact_json import dumps  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "UIComponent"))


def generators():
    """(module name, TEMPLATES) of every generator module, in name order."""
    for file in sorted(os.listdir(HERE)):
        if not file.endswith(".py") or file in ("build.py", "compact_json.py"):
            continue
        module = importlib.import_module(file[:-3])
        if hasattr(module, "TEMPLATES"):
            yield file, module.TEMPLATES


def made():
    """Template name -> its file text; a name two generators make is an error."""
    texts, owners, errors = {}, {}, []
    for file, templates in generators():
        for name, make in templates.items():
            if name in owners:
                errors.append(f"{name}: made by both {owners[name]} and {file}")
                continue
            owners[name] = file
            texts[name] = dumps(make()) + "\n"
    return texts, owners, errors


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    texts, owners, errors = made()
    if check:
        for name, text in texts.items():
            path = os.path.join(OUT, name + ".json")
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    current = f.read()
            except FileNotFoundError:
                errors.append(f"{name}.json: missing; run content/templates/build.py")
                continue
            if current != text:
                errors.append(f"{name}.json: out of date with content/templates/{owners[name]}; run content/templates/build.py")
        for file in sorted(os.listdir(OUT)):
            if file.endswith(".json") and file[:-5] not in texts:
                errors.append(f"{file}: made by no generator under content/templates/")
        for error in errors:
            print(error, file=sys.stderr)
        if not errors:
            print(f"{len(texts)} templates up to date")
        return 1 if errors else 0
    if errors:
        for error in errors:
            print(error, file=sys.stderr)
        return 1
    for name, text in texts.items():
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print(f"wrote {len(texts)} templates to {os.path.relpath(OUT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
