#!/usr/bin/env python3
"""Fails when an interface text of the sources has no translation in every catalogue.

Runs scripts/update-translations into a copy of translations/, so the sources are read as they
are now, and lists each text that lupdate left unfinished there, by catalogue and context.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

source_dir = pathlib.Path(sys.argv[1])


def untranslated(ts_path):
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") == "unfinished" or not (
                    translation.text or "").strip():
                yield name, message.findtext("source", "")


with tempfile.TemporaryDirectory() as work:
    copy = pathlib.Path(work)
    for ts in sorted((source_dir / "translations").glob("*.ts")):
        shutil.copy(ts, copy / ts.name)
    subprocess.run([str(source_dir / "scripts" / "update-translations"), str(copy)], check=True)
    problems = [f"{ts.name}: [{context}] {text!r}"
                for ts in sorted(copy.glob("*.ts")) for context, text in untranslated(ts)]
    catalogues = sorted(p.name for p in copy.glob("*.ts"))

if catalogues != ["pictorine_de.ts", "pictorine_es.ts", "pictorine_fr.ts"]:
    sys.exit(f"expected the de, es and fr catalogues, found {catalogues}")
if problems:
    print("Texts without a translation (run scripts/update-translations and translate them):")
    print("\n".join(problems))
    sys.exit(1)
