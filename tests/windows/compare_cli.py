#!/usr/bin/env python3
"""zelvor-cli built for Windows (run under Wine) against zelvor-cli built for Linux: a table of cases, each run by
both programs in folders of their own, must give the same exit code, the same standard output and error (line ends
aside) and the same bytes in every file it writes (matrices files and reports are Windows-1252 with CR LF on both).

Usage: compare_cli.py --linux PATH --windows PATH.exe --wine WINE.SH
Two allowances. A report's clock lines (Fecha, Hora, Tiempo Procesos) give the moment of each run and are left
out. And a number with a fraction may differ in its last digits (relative difference under 1e-12). The
scores and p-values come from the system's mathematical library (log, log1p, expm1), and MinGW's and glibc's may
round the last binary digit of a result differently; the texts, counts, positions and every other byte must agree.

Exit code 0 when every case agrees; 1 with each difference printed otherwise."""

import argparse
import os
import re
import subprocess
import sys
import tempfile

# Each case: a name, and the arguments of one run, or of several runs in turn in the same folder (a later run may
# read what an earlier one wrote). Files are named relative to the run's folder.
CASES = [
    ("resumen", [["MOISES", "--distancia", "100", "--secundaria", "AARON", "--mostrar", "resumen"]]),
    ("lista-por-omision", [["ISRAEL", "--distancia", "1000", "--busqueda", "inversa"]]),
    ("tipos", [["DIOS", "--distancia", "500", "--tipo", "a-z", "--mostrar", "lista"],
               ["DIOS", "--distancia", "500", "--tipo", "sin-voc", "--hnu"]]),
    ("guardar-y-repetir", [["MOISES", "--distancia", "100", "--secundaria", "AARON", "--secundaria", "ISRAEL",
                            "--borrar", "1", "--guardar", "a.amtz", "--informe", "informe.txt",
                            "--mostrar", "historico", "--mostrar", "matriz:1"],
                           ["--cargar", "a.amtz", "--guardar", "b.amtz", "--mostrar", "amtz"]]),
    ("exportar", [["MOISES", "--distancia", "100", "--secundaria", "AARON", "--formato", "json",
                   "--mostrar", "lista", "--mostrar", "registros:1", "--exportar", "r.json"],
                  ["MOISES", "--distancia", "100", "--formato", "csv-es", "--mostrar", "ubicaciones",
                   "--exportar", "u.csv"],
                  ["MOISES", "--distancia", "100", "--formato", "csv", "--mostrar", "lista"]]),
    ("estadistica", [["MOISES", "--distancia", "1000", "--secundaria", "AARON", "--mostrar", "estadistica",
                      "--mostrar", "proximidad:1"]]),
    ("control", [["MOISES", "--distancia", "100", "--control", "letras", "--ejecuciones", "20", "--semilla", "7",
                  "--hilos", "2"]]),
    ("texto-hebreo", [["--texto", "Tora-WLC", "TWRH", "--distancia", "50", "--formato", "json",
                       "--mostrar", "lista", "--exportar", "tora.json"],
                      ["--texto", "Tora-WLC", "\u05ea\u05d5\u05e8\u05d4", "--distancia", "50", "--guardar",
                       "tora.amtz", "--informe", "tora.txt", "--mostrar", "resumen"]]),
    ("texto-ingles", [["--texto", "Tora-KJV", "MOSES", "--distancia", "200", "--mostrar", "resumen"]]),
    ("pares", [["--texto", "Tora-WLC", "--wrr-par", "MSH", ")HRN"]]),
    ("errores", [["--distancia", "7", "MOISES"],
                 ["--cargar", "no-existe.amtz"],
                 ["MOISES", "--guardar", "no/existe/a.amtz"],
                 ["--opcion-que-no-hay"]]),
    ("version", [["--version"]]),
]


def run(command, folder):
    done = subprocess.run(command, cwd=folder, capture_output=True, timeout=600)
    return done.returncode, done.stdout, done.stderr


def files_of(folder):
    found = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as handle:
                found[os.path.relpath(path, folder)] = handle.read()
    return found


def without_crlf(data):
    return data.replace(b"\r\n", b"\n")


REPORT_CLOCK = re.compile(rb"^(Fecha|Hora|Tiempo Procesos) \.+ [^\r\n]*", re.M)
NUMBER = re.compile(rb"-?\d+[.,]\d+(?:[eE][-+]?\d+)?")


def alike(first, second):
    """Equal bytes, or equal but for a report's clock lines and the last digits of numbers with a fraction."""
    if first == second:
        return True
    first, second = REPORT_CLOCK.sub(rb"\1", first), REPORT_CLOCK.sub(rb"\1", second)
    if first == second:
        return True
    if NUMBER.split(first) != NUMBER.split(second):
        return False
    for a, b in zip(NUMBER.findall(first), NUMBER.findall(second)):
        x, y = float(a.replace(b",", b".")), float(b.replace(b",", b"."))
        if abs(x - y) > 1e-12 * max(abs(x), abs(y)):
            return False
    return True


def compare_case(name, runs, programs):
    differences = []
    with tempfile.TemporaryDirectory() as linux_folder, tempfile.TemporaryDirectory() as windows_folder:
        for arguments in runs:
            linux = run(programs["linux"] + arguments, linux_folder)
            windows = run(programs["windows"] + arguments, windows_folder)
            shown = " ".join(arguments)
            if linux[0] != windows[0]:
                differences.append(f"{name}: «{shown}»: exit code {linux[0]} on Linux, {windows[0]} on Windows")
            for label, index in (("stdout", 1), ("stderr", 2)):
                if not alike(without_crlf(linux[index]), without_crlf(windows[index])):
                    differences.append(f"{name}: «{shown}»: {label} differs\n  Linux:   {linux[index][:300]!r}\n"
                                       f"  Windows: {windows[index][:300]!r}")
        linux_files, windows_files = files_of(linux_folder), files_of(windows_folder)
        if sorted(linux_files) != sorted(windows_files):
            differences.append(f"{name}: files written: {sorted(linux_files)} on Linux, {sorted(windows_files)} "
                               "on Windows")
        for file in sorted(set(linux_files) & set(windows_files)):
            if not alike(linux_files[file], windows_files[file]):
                differences.append(f"{name}: the bytes of {file} differ")
    return differences


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--linux", required=True)
    parser.add_argument("--windows", required=True)
    parser.add_argument("--wine", required=True)
    options = parser.parse_args()
    programs = {"linux": [os.path.abspath(options.linux)],
                "windows": [os.path.abspath(options.wine), os.path.abspath(options.windows)]}
    failures = []
    for name, runs in CASES:
        differences = compare_case(name, runs, programs)
        print(f"{'ok  ' if not differences else 'FAIL'} {name}")
        failures += differences
    for difference in failures:
        print(difference, file=sys.stderr)
    print(f"{len(CASES) - len({d.split(':')[0] for d in failures})} of {len(CASES)} cases alike", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
