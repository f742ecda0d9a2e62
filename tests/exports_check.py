#!/usr/bin/env python3
"""exports_check.py --lib libvantel.so --rows rows.txt

libvantel.so exports exactly one entry point per function-table row (the
names in rows.txt, written from the table at build time), each a function,
and nothing else: `nm -D --defined-only` lists only those DW_ names."""
import argparse, subprocess, sys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--lib", required=True)
    ap.add_argument("--rows", required=True)
    opts = ap.parse_args()
    rows = [line.strip() for line in open(opts.rows) if line.strip()]
    out = subprocess.run(["nm", "-D", "--defined-only", opts.lib], capture_output=True, text=True, check=True).stdout
    symbols = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 2:
            symbols[parts[-1]] = parts[-2]
    errors = []
    if not rows:
        errors.append("the table has no rows")
    for name, kind in sorted(symbols.items()):
        if name not in rows:
            errors.append(f"exported but not an entry point: {name} ({kind})")
        elif kind != "T":
            errors.append(f"entry point {name} is not a function (nm type {kind})")
    for name in rows:
        if name not in symbols:
            errors.append(f"table row without an exported entry point: {name}")
    print(f"{len(symbols)} exported symbols, {len(rows)} table rows")
    print("\n".join(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
