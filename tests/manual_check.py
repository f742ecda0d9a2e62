#!/usr/bin/env python3
"""Checks the HTML manual as built (build/html): manual_check.py --html DIR

- every page reads on a phone (a viewport tag) and has, at its top and its
  bottom, a way to the contents and to the pages before and after it;
- following "next" from the contents visits every page once, the whole
  guide before the reference;
- every link lands (the file, and the anchor in it), and none is labelled
  with a file name ("programs.md") instead of the page's title;
- no literal "**" or "`" of the Markdown shows in the text;
- a reference page with several entries lists them all before its first
  section;
- the contributors' documents (layers, benchmarks) are not in it.
"""
import argparse, os, re, sys
from html.parser import HTMLParser

ENTRY_LIST_MIN = 4
CONTRIBUTOR_PAGES = ("layers.html", "benchmarks.html")


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids, self.links, self.navs, self.text = set(), [], [], []
        self.images = []        # the src of every picture
        self.viewport = False
        self.h3 = []            # ids of the function entries (h3 DW_...)
        self.entries = None     # hrefs in the entry list, None when there is none
        self.entries_before_section = False
        self.seen_section = False
        self.stack, self.link = [], None
        self.nav = None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.stack.append(tag)
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "img":
            self.images.append(a.get("src", ""))
        if tag == "meta" and a.get("name") == "viewport" and "width=device-width" in a.get("content", ""):
            self.viewport = True
        if tag in ("h2", "h3"):
            self.seen_section = True
            if tag == "h3" and a.get("id", "").startswith("DW_"):
                self.h3.append(a["id"])
        if tag == "nav":
            self.nav = {"class": a.get("class", ""), "links": []}
            if self.nav["class"] == "entries":
                self.entries = []
                self.entries_before_section = not self.seen_section
        if tag == "a" and "href" in a:
            self.link = {"href": a["href"], "rel": a.get("rel", ""), "text": ""}

    def handle_endtag(self, tag):
        while self.stack and self.stack.pop() != tag:
            pass
        if tag == "a" and self.link is not None:
            self.links.append(self.link)
            if self.nav is not None:
                self.nav["links"].append(self.link)
                if self.nav["class"] == "entries":
                    self.entries.append(self.link["href"])
            self.link = None
        if tag == "nav" and self.nav is not None:
            self.navs.append(self.nav)
            self.nav = None

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        self.stack.pop()

    def handle_data(self, data):
        if self.link is not None:
            self.link["text"] += data
        if not any(t in ("pre", "code", "style", "title") for t in self.stack):
            self.text.append(data)


def read(path):
    p = Page()
    p.feed(open(path, encoding="utf-8").read())
    return p


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--html", required=True)
    root = os.path.abspath(ap.parse_args().html)
    files = sorted(os.path.relpath(os.path.join(d, f), root)
                   for d, _, fs in os.walk(root) for f in fs if f.endswith(".html"))
    pages = {f: read(os.path.join(root, f)) for f in files}
    errors = []

    def err(page, text):
        errors.append(f"{page}: {text}")

    for name, p in pages.items():
        if os.path.basename(name) in CONTRIBUTOR_PAGES:
            err(name, "a contributors' document in the user manual")
        if not p.viewport:
            err(name, "no viewport tag")
        bars = [n for n in p.navs if n["class"] == "pages"]
        if len(bars) != 2:
            err(name, f"{len(bars)} page bars (one at the top, one at the bottom)")
        for bar in bars:
            hrefs = [os.path.normpath(os.path.join(os.path.dirname(name), link["href"])) for link in bar["links"]]
            if "index.html" not in hrefs:
                err(name, "page bar without the contents")
            if name != "index.html" and not any(link["rel"] == "prev" for link in bar["links"]):
                err(name, "page bar without the page before")
        for src in p.images:
            if not os.path.isfile(os.path.join(root, os.path.dirname(name), src)):
                err(name, f"picture missing: {src}")
        for link in p.links:
            label = link["text"].strip()
            if re.fullmatch(r"[\w./-]+\.(md|html)", label):
                err(name, f"link labelled with a file name: {label!r}")
            href = link["href"]
            if re.match(r"[a-z]+:", href):
                continue
            target, _, anchor = href.partition("#")
            path = os.path.normpath(os.path.join(os.path.dirname(name), target)) if target else name
            if path not in pages:
                err(name, f"link to a missing page: {href}")
            elif anchor and anchor not in pages[path].ids:
                err(name, f"link to a missing anchor: {href}")
            if os.path.basename(path) in CONTRIBUTOR_PAGES:
                err(name, f"link to a contributors' document: {href}")
        text = "".join(p.text)
        for mark in ("**", "`"):
            if mark in text:
                i = text.index(mark)
                err(name, f"literal {mark!r} in the text: {text[max(0, i - 40):i + 40]!r}")
        if name.startswith("reference/") and len(p.h3) >= ENTRY_LIST_MIN:
            if p.entries is None:
                err(name, f"{len(p.h3)} entries and no list of them")
            else:
                missing = [i for i in p.h3 if "#" + i not in p.entries]
                if missing:
                    err(name, f"entry list without {missing[:5]}")
                if not p.entries_before_section:
                    err(name, "the entry list comes after the first section")

    # reading order: next from the contents through every page, guide first
    seen, at = [], "index.html"
    while True:
        bars = [n for n in pages[at].navs if n["class"] == "pages"]
        nxt = [link["href"] for bar in bars[:1] for link in bar["links"] if link["rel"] == "next"]
        if not nxt:
            break
        at = os.path.normpath(os.path.join(os.path.dirname(at), nxt[0]))
        if at in seen or at not in pages:
            err("index.html", f"the chain of next pages loops or breaks at {at}")
            break
        seen.append(at)
    if sorted(seen) != sorted(f for f in files if f != "index.html"):
        err("index.html", f"next pages visit {len(seen)} of {len(files) - 1} pages")
    kinds = ["reference" if s.startswith("reference/") else "guide" for s in seen]
    if kinds != sorted(kinds, key=lambda k: k == "reference") or (kinds and kinds[0] != "guide"):
        err("index.html", f"reading order is not the guide, then the reference: {seen}")
    if seen and seen[0] != "programs.html":
        err("index.html", f"the first page is {seen[0]}, not the guide to writing programs")

    for e in errors:
        print(e)
    print(f"manual: {len(pages)} pages, {len(errors)} problems")
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
