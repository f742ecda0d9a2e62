#!/usr/bin/env python3
"""Renders the manual as HTML: mkhtml.py DOCS OUTDIR

Turns docs/programs.md, the other guides in docs/ and every page of
docs/reference/ into OUTDIR/*.html and OUTDIR/reference/*.html, plus
OUTDIR/index.html with the list of pages and an index of every function.
It reads the Markdown the manual is written in: headings, paragraphs, lists,
tables, fenced and indented code, `code`, **bold**, *emphasis* and links
(a link to a .md page goes to its .html page).
"""
import shutil, html, os, re, sys

STYLE = """body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em;line-height:1.4}
pre{background:#f4f4f4;padding:.5em;overflow-x:auto}code{background:#f4f4f4}
pre code{background:none}table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:2px 6px;text-align:left}
h3{border-top:1px solid #ddd;padding-top:.6em}nav{font-size:90%}.output{background:#eef6ee}
table{display:block;overflow-x:auto}nav.entries{background:#f8f8f8;padding:.2em .8em}
nav.entries li{margin:.2em 0}nav.pages{border-bottom:1px solid #ddd;padding:.3em 0}"""


# The titles of the pages (their first heading), by the path of the Markdown
# file; a link whose text is only a file name is labelled by its page's title.
TITLES = {}
PAGE_DIR = [""]   # the folder of the page being rendered


def inline(text):
    # code spans first, kept aside, so that bold or a link may hold code
    codes = []

    def keep(m):
        codes.append("<code>" + html.escape(m.group(1)) + "</code>")
        return f"\x00{len(codes) - 1}\x00"
    text = span(re.sub(r"`([^`]+)`", keep, text))
    return re.sub(r"\x00(\d+)\x00", lambda m: codes[int(m.group(1))], text)


def span(text):
    text = html.escape(text, quote=False)
    text = re.sub(r"\*\*(.+?)\*\*", r"<strong>\1</strong>", text)
    text = re.sub(r"(?<![\w*])\*(?!\s)(.+?)(?<!\s)\*(?![\w*])", r"<em>\1</em>", text)

    def link(m):
        label, target = m.group(1), m.group(2)
        page = target.split("#")[0]
        if page.endswith(".md") and re.fullmatch(r"[\w./-]+\.md", label):
            path = os.path.normpath(os.path.join(PAGE_DIR[0], page))
            label = html.escape(TITLES.get(path, label), quote=False)
        target = re.sub(r"\.md(#|$)", r".html\1", target)
        return f'<a href="{html.escape(target)}">{label}</a>'
    # a picture: ![what it shows](file)
    text = re.sub(r"!\[([^\]]*)\]\(([^)\s]+)\)",
                  lambda m: f'<img src="{html.escape(m.group(2))}" alt="{m.group(1)}" style="max-width:100%">', text)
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
            if label and "wayland" in line.split()[1:]:
                label = label[:-1] + " on Wayland:"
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


def page(title, body, up, prev=None, nxt=None):
    """A whole page; prev and nxt are (title, href) of the pages before and
    after it in reading order, the index comes between them."""
    parts = []
    if prev:
        parts.append(f'<a rel="prev" href="{html.escape(prev[1])}">&larr; {inline(prev[0])}</a>')
    parts.append(f'<a href="{up}index.html">Contents</a>')
    if nxt:
        parts.append(f'<a rel="next" href="{html.escape(nxt[1])}">{inline(nxt[0])} &rarr;</a>')
    nav = '<nav class="pages">' + " | ".join(parts) + "</nav>"
    return (f"<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            f"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            f"<title>{html.escape(title)}</title><style>{STYLE}</style></head>\n"
            f"<body>{nav}\n{body}\n{nav}</body></html>\n")


def entries(body, heads):
    """A family page with several entries gets a list of them, by section,
    before its first section."""
    functions = [h for h in heads if h[0] == 3 and h[1].startswith("DW_")]
    if len(functions) < ENTRY_LIST_MIN:
        return body
    rows, section = [], None
    for level, title, ident in heads:
        if level == 2:
            section = [f'<a href="#{html.escape(ident)}">{inline(title)}</a>:', []]
            rows.append(section)
        elif level == 3 and title.startswith("DW_"):
            if section is None:
                section = ["", []]
                rows.append(section)
            section[1].append(f'<a href="#{html.escape(ident)}"><code>{html.escape(title)}</code></a>')
    items = "".join(f"<li>{head} {' '.join(links)}</li>" for head, links in rows if links)
    listing = f'<nav class="entries"><p><strong>Entries</strong></p><ul>{items}</ul></nav>'
    at = re.search(r"<h[23] ", body)
    return body[:at.start()] + listing + "\n" + body[at.start():] if at else body + listing


# Documents for the project's contributors, not for its users: they stay in
# the source and are not part of the manual.
CONTRIBUTOR_DOCS = {"layers.md", "benchmarks.md"}

# Reading order: the guide (docs/*.md, programs.md first), then the
# reference (its README, then the pages in the order its table lists them).
GUIDE_FIRST = ["programs.md", "mle.md", "containers.md", "system.md", "threads.md", "designer.md"]
ENTRY_LIST_MIN = 4


def ordered(names, first):
    return [n for n in first if n in names] + sorted(n for n in names if n not in first)


def main():
    docs, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.join(outdir, "reference"), exist_ok=True)
    for sub in ("", "reference"):   # pages of an earlier build that are gone from the source
        for name in os.listdir(os.path.join(outdir, sub)):
            if name.endswith(".html"):
                os.remove(os.path.join(outdir, sub, name))
    sources = {}   # target -> (sub, up, markdown)
    order = []
    for sub, up in (("", ""), ("reference", "../")):
        folder = os.path.join(docs, sub)
        names = [n for n in os.listdir(folder)
                 if n.endswith(".md") and not (not sub and n in CONTRIBUTOR_DOCS)]
        if sub:
            readme = open(os.path.join(folder, "README.md"), encoding="utf-8").read()
            first = ["README.md"] + re.findall(r"^\| \[[^\]]+\]\(([\w-]+\.md)\)", readme, re.M)
        else:
            first = GUIDE_FIRST
        for name in ordered(names, first):
            md = open(os.path.join(folder, name), encoding="utf-8").read()
            m = re.search(r"^# (.+)$", md, re.M)
            TITLES[os.path.normpath(os.path.join(sub, name))] = m.group(1).strip() if m else name[:-3]
            target = os.path.join(sub, name[:-3] + ".html")
            sources[target] = (sub, up, md)
            order.append(target)
    guides, refs, functions = [], [], []
    for i, target in enumerate(order):
        sub, up, md = sources[target]
        PAGE_DIR[0] = sub
        body, heads = render(md)
        if sub:
            body = entries(body, heads)
        title = TITLES[os.path.normpath(target[:-5] + ".md")]

        def rel(other):
            return os.path.relpath(other, sub or ".") if other else None
        prev = (TITLES[os.path.normpath(order[i - 1][:-5] + ".md")], rel(order[i - 1])) if i else \
            ("Vantel manual", up + "index.html")
        nxt = (TITLES[os.path.normpath(order[i + 1][:-5] + ".md")], rel(order[i + 1])) if i + 1 < len(order) else None
        with open(os.path.join(outdir, target), "w", encoding="utf-8") as f:
            f.write(page(title, body, up, prev, nxt))
        (refs if sub else guides).append((title, target))
        if sub:
            functions += [(t, target + "#" + a) for lv, t, a in heads if lv == 3 and t.startswith("DW_")]
    parts = ["<h1>Vantel manual</h1>", "<h2>Guide</h2><ul>"]
    parts += [f'<li><a href="{t}">{inline(n)}</a></li>' for n, t in guides]
    parts += ["</ul><h2>Reference</h2><ul>"]
    parts += [f'<li><a href="{t}">{inline(n)}</a></li>' for n, t in refs]
    parts += ["</ul><h2>Functions</h2><p>"]
    parts += [f'<a href="{t}"><code>{html.escape(n)}</code></a> '
              for n, t in sorted(functions, key=lambda x: x[0].lower())]
    parts += ["</p>"]
    PAGE_DIR[0] = ""
    first = (TITLES[os.path.normpath(order[0][:-5] + ".md")], order[0])
    with open(os.path.join(outdir, "index.html"), "w", encoding="utf-8") as f:
        f.write(page("Vantel manual", "\n".join(parts), "", None, first))
    # the pictures the pages show (docs/images)
    images = os.path.join(docs, "images")
    if os.path.isdir(images):
        os.makedirs(os.path.join(outdir, "images"), exist_ok=True)
        for name in os.listdir(images):
            shutil.copyfile(os.path.join(images, name), os.path.join(outdir, "images", name))


if __name__ == "__main__":
    main()
