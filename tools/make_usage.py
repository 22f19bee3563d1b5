#!/usr/bin/env python3
"""Make a program's usage text and its manual page from one source, src/*/PROGRAM.usage.

The build runs it (cmake/ZelvorUsage.cmake); it reads the source and writes one file:

  make_usage.py SOURCE --header OUT.h --constant NAME
      a C++ header defining `inline constexpr char NAME[]`: the [USO] section, byte for byte, each line ending
      in a newline; the program prints it.
  make_usage.py SOURCE --man OUT.1 --version VERSION --date DATE
      the manual page, in Spanish (UTF-8 roff, man macros): NOMBRE from [NOMBRE], SINOPSIS from [USO], then
      every other section in the order written, with OPCIONES (the options of [USO]) after [DESCRIPCIÓN].

The source, UTF-8:

  - Lines starting with "#" are comments, anywhere.
  - A line "[TITLE]" starts a section. [NOMBRE] holds one line: what the program does, for the page's NAME.
    [USO] is the text the program prints: its first line starts "Uso: PROGRAM"; lines indented more than two
    spaces before the first option go on with the synopsis; an option is a line indented by exactly two spaces,
    "  --option ARGUMENT  description", its name ending at the first run of two spaces; the lines indented
    further that follow it go on with its description. The other sections are the page's own: blank lines
    part paragraphs; an item is laid out like an option; a line starting "$ " is an example shown as written.
  - Blank lines at the end of a section are dropped.

Anything else is refused with the line's number, so that a new option cannot silently fall out of the page.
"""

import argparse
import re
import sys
from pathlib import Path

SECTION = re.compile(r"^\[([^\]]+)\]$")
ITEM = re.compile(r"^  (\S.*?)(?:  +(\S.*))?$")
CONTINUATION = re.compile(r"^   +(\S.*)$")
# The raw string's delimiter; the text must not hold its closing sequence.
DELIMITER = "zelvor"


class SourceError(Exception):
    pass


def read_sections(path):
    """The sections as (title, [(line number, text)]) in file order; comments and trailing blank lines dropped."""
    sections = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if line.startswith("#"):
            continue
        heading = SECTION.match(line)
        if heading:
            sections.append((heading.group(1), []))
        elif sections:
            sections[-1][1].append((number, line))
        elif line.strip():
            raise SourceError(f"línea {number}: texto antes de la primera sección")
    for _, lines in sections:
        while lines and not lines[-1][1].strip():
            lines.pop()
    titles = [title for title, _ in sections]
    for required in ("NOMBRE", "USO"):
        if titles.count(required) != 1 or not section(sections, required):
            raise SourceError(f"hace falta una sección [{required}], y solo una, con texto")
    return sections


def section(sections, title):
    return next(lines for name, lines in sections if name == title)


def header(sections, constant):
    """One raw string literal per line (compilers bound the length of a single literal), joined by the compiler."""
    lines = [line for _, line in section(sections, "USO")]
    if any(f"){DELIMITER}\"" in line for line in lines):
        raise SourceError(f'[USO] contiene ){DELIMITER}"')
    literals = "\n".join(f'    R"{DELIMITER}({line}\n){DELIMITER}"' for line in lines)
    return (
        "// Made by tools/make_usage.py from the program's .usage file; edit that file instead.\n"
        "#pragma once\n\n"
        f"inline constexpr char {constant}[] =\n{literals};\n"
    )


def escape(text):
    """Text for a roff text line: backslashes and hyphens escaped, no control character at its start."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def styled(words):
    """Options and the program in bold, placeholders (words in capitals) in italics, the rest as it is."""
    out = []
    for index, word in enumerate(words.split(" ")):
        core = word.strip("[]")
        start = word.find(core) if core else 0
        before, after = word[:start], word[start + len(core) :]
        if index == 0 or core.startswith("-"):
            core = f"\\fB{escape(core)}\\fR"
        elif core[:1].isupper():
            core = f"\\fI{escape(core)}\\fR"
        else:
            core = escape(core)
        out.append(before + core + after)
    return " ".join(out)


def items(lines, where):
    """Roff for a run of items (options or section items): each a tagged paragraph."""
    out = []
    for number, line in lines:
        if not line.strip():
            continue
        item = ITEM.match(line)
        more = CONTINUATION.match(line)
        if more and out:
            out.append(escape(more.group(1)))
        elif item:
            out += [".TP", styled(item.group(1))]
            if item.group(2):
                out.append(escape(item.group(2)))
        else:
            raise SourceError(f"línea {number}: {where}: se esperaba «  --opción  descripción» o su continuación")
    return out


def usage_parts(sections):
    """The program's name, its synopsis lines and its option lines, from [USO]."""
    lines = section(sections, "USO")
    number, first = lines[0]
    match = re.match(r"^Uso: (\S+)(.*)$", first)
    if not match:
        raise SourceError(f"línea {number}: [USO] debe empezar por «Uso: PROGRAMA»")
    program = match.group(1)
    synopsis = [program + match.group(2)]
    rest = lines[1:]
    while rest and CONTINUATION.match(rest[0][1]):
        synopsis.append(rest[0][1].strip())
        rest = rest[1:]
    return program, synopsis, rest


def blocks(lines):
    """The lines in runs of one kind (text, item, example) as (kind, lines); a blank line ends a run."""
    runs = []
    for number, line in lines:
        if not line.strip():
            runs.append(None)
            continue
        kind = "example" if line.startswith("$ ") else "item" if line.startswith("  ") else "text"
        if runs and runs[-1] and runs[-1][0] == kind:
            runs[-1][1].append((number, line))
        else:
            runs.append((kind, [(number, line)]))
    return [run for run in runs if run]


def own_section(title, lines):
    """Roff for a section of the page's own: paragraphs, items and examples."""
    out = [f".SH {escape(title)}"]
    for kind, run in blocks(lines):
        if kind == "text":
            out += [".PP"] + [escape(line) for _, line in run]
        elif kind == "item":
            out += items(run, f"[{title}]")
        else:
            out += [".PP", ".RS", ".nf"] + [escape(line[2:]) for _, line in run] + [".fi", ".RE"]
    return out


def man_page(sections, version, date):
    program, synopsis, options = usage_parts(sections)
    name = section(sections, "NOMBRE")
    if len(name) != 1:
        raise SourceError("[NOMBRE] debe tener una sola línea")
    page = [
        "'\\\" -*- coding: UTF-8 -*-",
        ".\\\" Made by tools/make_usage.py from the program's .usage file; edit that file instead.",
        f'.TH {escape(program.upper())} 1 "{date}" "Zelvor {version}" "Órdenes de usuario"',
        # Left-aligned and unhyphenated: groff would cut Spanish words by English rules.
        ".ad l",
        ".nh",
        ".SH NOMBRE",
        f"{escape(program)} \\- {escape(name[0][1])}",
        ".SH SINOPSIS",
    ]
    for index, line in enumerate(synopsis):
        page += ([".br"] if index else []) + [styled(line)]
    own = [(title, lines) for title, lines in sections if title not in ("NOMBRE", "USO")]
    # The options follow the description, as manual pages have them.
    place = next((index + 1 for index, (title, _) in enumerate(own) if title == "DESCRIPCIÓN"), 0)
    for title, lines in own[:place]:
        page += own_section(title, lines)
    if options:
        page += [".SH OPCIONES"] + items(options, "[USO]")
    for title, lines in own[place:]:
        page += own_section(title, lines)
    return "\n".join(page) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path)
    parser.add_argument("--header", type=Path)
    parser.add_argument("--constant")
    parser.add_argument("--man", type=Path)
    parser.add_argument("--version")
    parser.add_argument("--date")
    arguments = parser.parse_args()
    try:
        sections = read_sections(arguments.source)
        if arguments.header and arguments.constant:
            output, text = arguments.header, header(sections, arguments.constant)
        elif arguments.man and arguments.version and arguments.date:
            output, text = arguments.man, man_page(sections, arguments.version, arguments.date)
        else:
            parser.error("use --header OUT.h --constant NAME, or --man OUT.1 --version VERSION --date DATE")
    except (OSError, SourceError) as error:
        sys.exit(f"{arguments.source}: {error}")
    # Written only when it changes, so that what includes the header is not rebuilt for nothing.
    if not output.exists() or output.read_text(encoding="utf-8") != text:
        output.write_text(text, encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
