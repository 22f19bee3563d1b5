#!/usr/bin/env python3
"""Regenerate Zelvor's corpus files from the SWORD module spaRV1909eb.

Input: the Reina-Valera 1909 text of the five books of the Torah, read from
the SWORD module spaRV1909eb through the `diatheke` command line tool
(Debian packages `diatheke` and `sword-text-sparv`).

Output, relative to the repository root, all rewritten on every run:

  resources/corpus/Biblia.Toh
      The letter strand searched by the program: for every verse, in canonical
      order, a four-digit marker (chapter and verse, two digits each) followed
      by the verse's letters in lower case with the accents removed (n with
      tilde is kept).  One line, no line break, Windows-1252.
  resources/corpus/Palabras.Toh
      The strand cut into words, for the controls that shuffle whole words:
      one verse per line, its marker and then the strand letters of each of
      its blank-separated words (words without a letter are left out), all
      separated by single blanks.  Removing the blanks and line breaks gives
      Biblia.Toh exactly.  Windows-1252, CR LF line endings.
  resources/libros/<Book>.txt
      One verse per line, "CC-VV - text", Windows-1252, CR LF line endings.
      Verses keep the translation's own numbering, which differs from the
      module's KJV versification in Numbers 12-13 and 29-30 (see below).
  src/engine/CorpusFigures.h
      The strand's length, character counts and book boundaries as C++
      constants, so the program can check the corpus it loads.

Usage:
  python3 tools/make_corpus.py          rewrite the files
  python3 tools/make_corpus.py --check  regenerate into a temporary directory
                                        and compare with the committed files;
                                        exit status 1 if any of them differs
"""

import argparse
import filecmp
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

MODULE = "spaRV1909eb"
ENCODING = "cp1252"

REPO_ROOT = Path(__file__).resolve().parent.parent
STRAND_PATH = Path("resources/corpus/Biblia.Toh")
WORDS_PATH = Path("resources/corpus/Palabras.Toh")
BOOKS_DIR = Path("resources/libros")
FIGURES_PATH = Path("src/engine/CorpusFigures.h")


@dataclass(frozen=True)
class Book:
    key: str  # book name understood (and printed) by diatheke
    file_name: str  # verse-line file under resources/libros
    verse_count: int  # expected number of verses, checked after parsing


BOOKS = (
    Book("Genesis", "Genesis.txt", 1533),
    Book("Exodus", "Exodo.txt", 1213),
    Book("Leviticus", "Levitico.txt", 859),
    Book("Numbers", "Numeros.txt", 1288),
    Book("Deuteronomy", "Deuteronomio.txt", 959),
)


@dataclass(frozen=True)
class Verse:
    chapter: int
    number: int
    text: str


# The strand alphabet, in the order the figures header lists it.
STRAND_LETTERS = "abcdefghijklmnñopqrstuvwxyz"
STRAND_DIGITS = "0123456789"
STRAND_ALPHABET = STRAND_LETTERS + STRAND_DIGITS

# Accented vowels of the text (after lower-casing) and their plain vowel.
PLAIN_VOWELS = str.maketrans("áâéêíîóôúü", "aaeeiioouu")

# The plain renderer leaves a few Strong's numbers in the text, always as
# " <H1234>" right after the word they belong to; they go with their space.
STRONGS_TAG = re.compile(r"\s*<[HG]\d+>")
LEFTOVER_MARKUP = re.compile(r"[<>{}\[\]]")

# The module is stored in the KJV versification, but its Reina-Valera text
# numbers two chapters of Numbers differently: chapter 13 opens with "Y DESPUÉS
# movió el pueblo de Haseroth" (KJV 12:16) and chapter 30 with "Y MOISÉS dijo"
# (KJV 29:40).  So the module leaves 12:16 and 29:40 empty and folds the
# translation's 13:34 and 30:17 into 13:33 and 30:16.  We keep the
# translation's own numbering: the empty verses go, and each folded verse is
# split again where its second verse begins.
EMPTY_VERSES = {("Numbers", 12, 16), ("Numbers", 29, 40)}
FOLDED_VERSES = {
    ("Numbers", 13, 33): "También vimos allí gigantes",
    ("Numbers", 30, 16): "Estas son las ordenanzas",
}


def read_book(book):
    """Return the raw plain-text output of diatheke for one whole book."""
    command = ["diatheke", "-b", MODULE, "-f", "plain", "-e", "UTF8", "-l", "en", "-k", book.key]
    result = subprocess.run(command, capture_output=True, check=True)
    return result.stdout.decode("utf-8")


def split_verses(book, output):
    """Split diatheke's output into verses still holding their raw text.

    A verse starts with "<Book> C:V: "; any following line that does not
    start a new verse continues the current one.  The final "(module)" line
    is diatheke's trailer, not text.
    """
    verse_start = re.compile(rf"^{re.escape(book.key)} (\d+):(\d+): ?(.*)$")
    lines = output.splitlines()
    if not lines or lines[-1].strip() != f"({MODULE})":
        raise ValueError(f"{book.key}: diatheke output does not end with the ({MODULE}) trailer")
    pieces = []
    for line in lines[:-1]:
        match = verse_start.match(line)
        if match:
            pieces.append([int(match[1]), int(match[2]), match[3]])
        elif pieces:
            pieces[-1][2] += "\n" + line
        elif line.strip():
            raise ValueError(f"{book.key}: text before the first verse: {line!r}")
    return [Verse(chapter, number, raw) for chapter, number, raw in pieces]


def clean_text(book, verse):
    """Remove the Strong's tags and collapse whitespace; refuse any other markup."""
    text = " ".join(STRONGS_TAG.sub("", verse.text).split())
    if LEFTOVER_MARKUP.search(text):
        raise ValueError(f"{book.key} {verse.chapter}:{verse.number}: unexpected markup in {text!r}")
    return text


def restore_numbering(book, verses):
    """Drop the versification's empty verses and split the folded ones."""
    restored = []
    for verse in verses:
        key = (book.key, verse.chapter, verse.number)
        if (not verse.text) != (key in EMPTY_VERSES):
            state = "empty" if not verse.text else "not empty"
            raise ValueError(f"{book.key} {verse.chapter}:{verse.number}: unexpectedly {state}")
        if key in FOLDED_VERSES:
            restored.extend(unfold(book, verse, FOLDED_VERSES[key]))
        elif verse.text:
            restored.append(verse)
    return restored


def unfold(book, verse, second_opening):
    """Split a folded verse in two where the words of the second one begin."""
    head, separator, tail = verse.text.partition(" " + second_opening)
    if not separator:
        raise ValueError(f"{book.key} {verse.chapter}:{verse.number}: {second_opening!r} not found")
    return [Verse(verse.chapter, verse.number, head), Verse(verse.chapter, verse.number + 1, second_opening + tail)]


def check_numbering(book, verses):
    """Make sure chapters and verses run 1, 2, 3... and fit in two digits."""
    if len(verses) != book.verse_count:
        raise ValueError(f"{book.key}: {len(verses)} verses, expected {book.verse_count}")
    previous = (1, 0)
    for verse in verses:
        current = (verse.chapter, verse.number)
        if current not in ((previous[0], previous[1] + 1), (previous[0] + 1, 1)):
            raise ValueError(f"{book.key}: {current[0]}:{current[1]} follows {previous[0]}:{previous[1]}")
        if verse.chapter > 99 or verse.number > 99:
            raise ValueError(f"{book.key} {verse.chapter}:{verse.number}: does not fit a four-digit marker")
        previous = current


def load_book(book):
    """Read, split, clean, renumber and check the verses of one book."""
    verses = [
        Verse(verse.chapter, verse.number, clean_text(book, verse))
        for verse in split_verses(book, read_book(book))
    ]
    verses = restore_numbering(book, verses)
    check_numbering(book, verses)
    return verses


def strand_letters(book, verse):
    """The verse's letters as they go into the strand; everything else is dropped."""
    letters = []
    for character in verse.text.lower().translate(PLAIN_VOWELS):
        if character in STRAND_LETTERS:
            letters.append(character)
        elif character.isalpha():
            where = f"{book.key} {verse.chapter}:{verse.number}"
            raise ValueError(f"{where}: letter {character!r} has no strand equivalent")
    return "".join(letters)


def marker(verse):
    return f"{verse.chapter:02d}{verse.number:02d}"


def book_strand(book, verses):
    return "".join(marker(verse) + strand_letters(book, verse) for verse in verses)


def word_lines(book, verses):
    """The verses cut into words: "CCVV word word ...", CR LF after every line.

    Each blank-separated word of the verse text gives its strand letters; a
    word that gives none (a lone dash, say) is left out, so the line without
    its blanks is exactly the verse's part of the strand.
    """
    lines = []
    for verse in verses:
        words = [strand_letters(book, Verse(verse.chapter, verse.number, word)) for word in verse.text.split(" ")]
        words = [word for word in words if word]
        if "".join(words) != strand_letters(book, verse):
            raise ValueError(f"{book.key} {verse.chapter}:{verse.number}: words do not give the verse's letters")
        lines.append(" ".join([marker(verse)] + words) + "\r\n")
    return "".join(lines)


def verse_lines(verses):
    """The contents of a verse-line file: "CC-VV - text", CR LF after every line."""
    return "".join(f"{verse.chapter:02d}-{verse.number:02d} - {verse.text}\r\n" for verse in verses)


def figures_header(book_strands):
    """The C++ header holding the figures of the complete strand."""
    strand = "".join(book_strands)
    counts = {character: strand.count(character) for character in STRAND_ALPHABET}
    if sum(counts.values()) != len(strand):
        raise ValueError("the strand holds characters outside its alphabet")
    starts, position = [], 1
    for piece in book_strands:
        starts.append(position)
        position += len(piece)
    count_rows = "\n".join(f"    {{{cpp_char(character)}, {count}}}," for character, count in counts.items())
    books = ", ".join(book.key for book in BOOKS)
    return f"""\
// Generated by tools/make_corpus.py from the SWORD module {MODULE} (Reina-Valera 1909).
// Do not edit by hand: rerun the script, which rewrites the corpus files and this header together.
#pragma once

#include <array>

namespace zelvor {{

// Number of characters in resources/corpus/Biblia.Toh.
inline constexpr int kCorpusLength = {len(strand)};

struct CharacterFigure
{{
    char character;
    int count;
}};

// How often each strand character occurs; the n with tilde is the Windows-1252 byte 0xF1.
// clang-format off
inline constexpr std::array<CharacterFigure, {len(STRAND_ALPHABET)}> kCorpusCharacterCounts = {{{{
{count_rows}
}}}};
// clang-format on

inline constexpr int kCorpusLetters = {sum(counts[c] for c in STRAND_LETTERS)};
inline constexpr int kCorpusDigits = {sum(counts[c] for c in STRAND_DIGITS)};

// Books in order: {books}.
// A book starts at the 1-based strand position of its first "0101" marker.
inline constexpr std::array<int, {len(BOOKS)}> kCorpusBookStarts = {{{", ".join(map(str, starts))}}};
inline constexpr std::array<int, {len(BOOKS)}> kCorpusBookLengths = {{{", ".join(str(len(p)) for p in book_strands)}}};

}} // namespace zelvor
"""


def cpp_char(character):
    return r"'\xF1'" if character == "ñ" else f"'{character}'"


def build_outputs():
    """Map every generated file (relative path) to its exact bytes."""
    outputs = {}
    book_strands = []
    book_words = []
    for book in BOOKS:
        verses = load_book(book)
        outputs[BOOKS_DIR / book.file_name] = verse_lines(verses).encode(ENCODING)
        book_strands.append(book_strand(book, verses))
        book_words.append(word_lines(book, verses))
    outputs[STRAND_PATH] = "".join(book_strands).encode(ENCODING)
    outputs[WORDS_PATH] = "".join(book_words).encode(ENCODING)
    outputs[FIGURES_PATH] = figures_header(book_strands).encode("ascii")
    return outputs


def write_outputs(root, outputs):
    for relative_path, content in outputs.items():
        path = root / relative_path
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def differing_files(outputs):
    """Regenerate into a temporary directory; list the committed files that differ."""
    with tempfile.TemporaryDirectory() as temporary:
        write_outputs(Path(temporary), outputs)
        return [
            relative_path
            for relative_path in outputs
            if not (REPO_ROOT / relative_path).is_file()
            or not filecmp.cmp(Path(temporary) / relative_path, REPO_ROOT / relative_path, shallow=False)
        ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    arguments = parser.parse_args()
    outputs = build_outputs()
    if not arguments.check:
        write_outputs(REPO_ROOT, outputs)
        print(f"wrote {len(outputs)} files")
        return 0
    differences = differing_files(outputs)
    for relative_path in differences:
        print(f"differs from the regenerated version: {relative_path}", file=sys.stderr)
    if not differences:
        print(f"all {len(outputs)} files are up to date")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
