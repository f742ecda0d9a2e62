#!/usr/bin/env python3
"""Renders the manual as HTML: mkhtml.py DOCS OUTDIR

Turns docs/programs.md, the other guides in docs/ and every page of
docs/reference/ into OUTDIR/*.html and OUTDIR/reference/*.html, plus
OUTDIR/index.html with the list of pages and an index of every function.
It reads the Markdown the manual is written in: headings, paragraphs, lists,
tables, fenced and indented code, `code`, **bold**, *emphasis* and links
(a link to a .md page goes to its .html page).
"""
import html, os, re, sys

STYLE = """body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em;line-height:1.4}
pre{background:#f4f4f4;padding:.5em;overflow-x:auto}code{background:#f4f4f4}
pre code{background:none}table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:2px 6px;text-align:left}
h3{border-top:1px solid #ddd;padding-top:.6em}nav{font-size:90%}.output{background:#eef6ee}"""


def inline(text):
    out, pos = [], 0
    for m in re.finditer(r"`([^`]+)`", text):
        out.append(span(text[pos:m.start()]))
        out.append("<code>" + html.escape(m.group(1)) + "</code>")
        pos = m.end()
    out.append(span(text[pos:]))
    return "".join(out)


def span(text):
    text = html.escape(text, quote=False)
    text = re.sub(r"\*\*(.+?)\*\*", r"<strong>\1</strong>", text)
    text = re.sub(r"(?<![\w*])\*(?!\s)(.+?)(?<!\s)\*(?![\w*])", r"<em>\1</em>", text)

    def link(m):
        target = re.sub(r"\.md(#|$)", r".html\1", m.group(2))
        return f'<a href="{html.escape(target)}">{m.group(1)}</a>'
    return re.sub(r"\[([^\]]+)\]\(([^)\s]+)\)", link, text)


def anchor(title):
    m = re.match(r"(DW_\w+)\s*$", title)
    if m:
        return m.group(1)
    return re.sub(r"[^a-z0-9]+", "-", title.lower()).strip("-")


def render(md):
    """HTML body of a Markdown text; also the (level, title, id) headings."""
    lines = md.split("\n")
    out, heads, i = [], [], 0
    while i < len(lines):
        line = lines[i]
        fence = re.match(r"^```(\S*)", line)
        if fence:
            kind = fence.group(1)
            body = []
            i += 1
            while i < len(lines) and lines[i] != "```":
                body.append(lines[i])
                i += 1
            i += 1
            cls = ' class="output"' if kind in ("output", "stderr") else ""
            label = {"output": "Output:", "stderr": "Standard error:"}.get(kind)
            if label:
                out.append(f"<p><em>{label}</em></p>")
            out.append(f"<pre{cls}><code>" + html.escape("\n".join(body)) + "</code></pre>")
            continue
        m = re.match(r"^(#{1,6}) (.*)$", line)
        if m:
            level, title = len(m.group(1)), m.group(2).strip()
            ident = anchor(title)
            heads.append((level, title, ident))
            out.append(f'<h{level} id="{html.escape(ident)}">{inline(title)}</h{level}>')
            i += 1
            continue
        if line.startswith("    ") or (line.startswith("\t")):
            body = []
            while i < len(lines) and (lines[i].startswith("    ") or lines[i].strip() == ""):
                body.append(lines[i][4:])
                i += 1
            while body and body[-1].strip() == "":
                body.pop()
            out.append("<pre><code>" + html.escape("\n".join(body)) + "</code></pre>")
            continue
        if line.startswith("|"):
            rows = []
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(lines[i])
                i += 1
            out.append(table(rows))
            continue
        if re.match(r"^(\s*)([-*]|\d+\.) ", line):
            i = listing(lines, i, out)
            continue
        if line.strip() == "":
            i += 1
            continue
        para = []
        while i < len(lines) and lines[i].strip() and not re.match(r"^(#|```|\||    |\s*([-*]|\d+\.) )", lines[i]):
            para.append(lines[i])
            i += 1
        out.append("<p>" + inline(" ".join(para)) + "</p>")
    return "\n".join(out), heads


def cells(row):
    row = row.strip()
    if row.startswith("|"):
        row = row[1:]
    if row.endswith("|"):
        row = row[:-1]
    parts, cur, code = [], "", False
    for ch in row:
        if ch == "`":
            code = not code
        if ch == "|" and not code:
            parts.append(cur)
            cur = ""
        else:
            cur += ch
    parts.append(cur)
    return [p.strip() for p in parts]


def table(rows):
    out = ["<table>"]
    head = cells(rows[0])
    body = rows[2:] if len(rows) > 1 and re.match(r"^\|[\s:|-]+\|?$", rows[1]) else rows[1:]
    out.append("<tr>" + "".join(f"<th>{inline(c)}</th>" for c in head) + "</tr>")
    for r in body:
        out.append("<tr>" + "".join(f"<td>{inline(c)}</td>" for c in cells(r)) + "</tr>")
    out.append("</table>")
    return "\n".join(out)


def listing(lines, i, out):
    ordered = bool(re.match(r"^\s*\d+\. ", lines[i]))
    tag = "ol" if ordered else "ul"
    out.append(f"<{tag}>")
    item = None
    while i < len(lines):
        line = lines[i]
        m = re.match(r"^\s*([-*]|\d+\.) (.*)$", line)
        if m:
            if item is not None:
                out.append("<li>" + inline(" ".join(item)) + "</li>")
            item = [m.group(2)]
        elif line.strip() and line.startswith("  ") and item is not None:
            item.append(line.strip())
        else:
            break
        i += 1
    if item is not None:
        out.append("<li>" + inline(" ".join(item)) + "</li>")
    out.append(f"</{tag}>")
    return i


def page(title, body, up):
    nav = f'<nav><a href="{up}index.html">Vantel manual</a></nav>'
    return (f"<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            f"<title>{html.escape(title)}</title><style>{STYLE}</style></head>\n"
            f"<body>{nav}\n{body}\n{nav}</body></html>\n")


# Documents for the project's contributors, not for its users: they stay in
# the source and are not part of the manual.
CONTRIBUTOR_DOCS = {"layers.md", "benchmarks.md"}


def main():
    docs, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.join(outdir, "reference"), exist_ok=True)
    guides, refs, functions = [], [], []
    for sub, up, bucket in (("", "", guides), ("reference", "../", refs)):
        folder = os.path.join(docs, sub)
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".md") or (not sub and name in CONTRIBUTOR_DOCS):
                continue
            md = open(os.path.join(folder, name), encoding="utf-8").read()
            body, heads = render(md)
            title = next((t for lv, t, _ in heads if lv == 1), name[:-3])
            target = os.path.join(sub, name[:-3] + ".html")
            with open(os.path.join(outdir, target), "w", encoding="utf-8") as f:
                f.write(page(title, body, up))
            bucket.append((title, target))
            if sub:
                functions += [(t, target + "#" + a) for lv, t, a in heads if lv == 3 and t.startswith("DW_")]
    parts = ["<h1>Vantel manual</h1>", "<h2>Guides</h2><ul>"]
    parts += [f'<li><a href="{t}">{inline(n)}</a></li>' for n, t in guides]
    parts += ["</ul><h2>Reference</h2><ul>"]
    parts += [f'<li><a href="{t}">{inline(n)}</a></li>' for n, t in refs]
    parts += ["</ul><h2>Functions</h2><p>"]
    parts += [f'<a href="{t}"><code>{html.escape(n)}</code></a> '
              for n, t in sorted(functions, key=lambda x: x[0].lower())]
    parts += ["</p>"]
    with open(os.path.join(outdir, "index.html"), "w", encoding="utf-8") as f:
        f.write(page("Vantel manual", "\n".join(parts), ""))


if __name__ == "__main__":
    main()
