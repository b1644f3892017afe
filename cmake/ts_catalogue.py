#!/usr/bin/env python3
"""Writes the C++ catalogues of the headless core from Qt's .ts files.

Usage: ts_catalogue.py OUTPUT.cpp translations/pictorine_de.ts ...

Only finished translations enter a catalogue: a text that lupdate marked unfinished, vanished
or obsolete stays English, as QTranslator would show it.
"""
import pathlib
import sys
import xml.etree.ElementTree as ET

LANGUAGES = {"de": "German", "fr": "French", "es": "Spanish"}


def c_string(text):
    # Octal escapes for every byte outside printable ASCII, so that no escape runs into the
    # next character as a hexadecimal one would.
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '"\\?':
            out.append("\\" + ch)
        elif 0x20 <= byte < 0x7F:
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def entries(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                 "obsolete"):
                continue
            if not translation.text:
                continue
            found.append((name, message.findtext("source", ""), translation.text))
    found.sort(key=lambda e: (e[0].encode("utf-8"), e[1].encode("utf-8")))
    return found


def main():
    output = pathlib.Path(sys.argv[1])
    lines = ["// Generated from translations/*.ts by cmake/ts_catalogue.py: do not edit.",
             '#include "core/translation_catalogue.h"', "", "namespace pict {", "namespace {", ""]
    cases = []
    for ts in sys.argv[2:]:
        code = pathlib.Path(ts).stem.rsplit("_", 1)[-1]
        language = LANGUAGES[code]
        lines.append("constexpr CatalogueEntry k%s[] = {" % language)
        for context, source, translation in entries(ts):
            lines.append("    {%s, %s, %s}," % (c_string(context), c_string(source),
                                                 c_string(translation)))
        lines += ["};", ""]
        cases.append("    case Language::%s:\n      return k%s;" % (language, language))
    lines += ["}  // namespace", "",
              "std::span<const CatalogueEntry> CatalogueOf(Language language) {",
              "  switch (language) {"] + cases + [
              "    default:", "      return {};", "  }", "}", "", "}  // namespace pict", ""]
    text = "\n".join(lines)
    if not output.exists() or output.read_text(encoding="utf-8") != text:
        output.write_text(text, encoding="utf-8")


main()
