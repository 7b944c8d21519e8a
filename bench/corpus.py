#!/usr/bin/env python3
"""Deterministic trees of web files for the benchmarks: the same name gives
the same bytes on every machine and Python version (a generator of our own,
not the random module).

  corpus.py large OUT      about 100,000 files in 10,000 folders: 60% pages
                           with a title and an h1, numbered names, "_files"
                           folders, names with spaces and UTF-8
  corpus.py pages20k OUT   20,000 pages in 500 folders
  corpus.py site4k OUT     about 4,000 pages in 400 folders three deep, with a
                           few pictures and style sheets beside them: the
                           size of a reference site a person indexes in the
                           window
  corpus.py tiny200k OUT   200,000 tiny pages in 10,050 folders
  corpus.py tiny1m OUT     1,000,000 tiny pages in 50,250 folders (about 4 GB
                           of disk with 4 KiB blocks)
  corpus.py digest DIR     folders, files, pages, bytes and a SHA-256 of the
                           tree (paths and contents), to compare two trees

OUT must not exist; the tree is built beside it and renamed into place
when complete, so an interrupted run never leaves a partial corpus.
"""
import hashlib
import os
import shutil
import sys

MASK64 = (1 << 64) - 1


class Rng:
    """SplitMix64: small, fast enough, and fixed for good."""

    def __init__(self, seed):
        self.state = seed & MASK64

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def pick(self, items):
        return items[self.below(len(items))]


WORDS = ("garden harbour soil water seed tomato planting season harvest compost spring summer "
         "autumn winter bed path fence tool spade rake greenhouse frame window light shade root "
         "leaf flower fruit bean pea onion carrot potato herb basil mint thyme sage rosemary "
         "notes guide index chapter section overview reference manual setup install release "
         "report meeting minutes budget plan review draft final").split()
# Words with capitals, spaces around them once joined, and UTF-8 letters.
FOLDER_STEMS = ("Chapter", "chapter", "Part", "section", "Appendix", "User Guide", "release notes",
                "Über uns", "café", "Résumé", "Ελληνικά", "日本語", "naïve tests", "Straße",
                "docs", "images", "Archive 2019", "misc")
PAGE_STEMS = ("page", "Page", "index", "chapter", "topic", "Read Me", "how to", "Übersicht",
              "crème brûlée", "Ωμέγα", "テスト", "notes", "FAQ", "release")
PAGE_EXTENSIONS = (".html", ".html", ".html", ".htm", ".htm", ".HTML", ".Htm")
OTHER_FILES = (("picture", ".gif"), ("photo", ".jpg"), ("diagram", ".png"), ("style", ".css"),
               ("script", ".js"), ("readme", ".txt"), ("manual", ".pdf"), ("song", ".mp3"),
               ("movie", ".avi"), ("data", ".xml"), ("archive", ".zip"), ("sheet", ".xls"))
TITLE_EXTRAS = ("", "", "", " &amp; more", " – draft", " (Übersicht)", " \"quoted\"", " 日本")


def words(rng, count):
    return " ".join(rng.pick(WORDS) for _ in range(count))


class Pools:
    """Paragraphs and binary bytes made once per corpus, so that pages and
    pictures are slices of them rather than drawn byte by byte."""

    def __init__(self, rng):
        self.paragraphs = [words(rng, 20 + rng.below(60)) for _ in range(1024)]
        self.binary = bytes(rng.next() & 0xFF for _ in range(8192))


def page_bytes(rng, pools, title, heading, links):
    """A page with a title and an h1 of varied case and shape, some
    paragraphs, and links to the pages given."""
    eol = "\r\n" if rng.below(4) else "\n"
    upper = rng.below(5) == 0
    tag = (lambda t: t.upper()) if upper else (lambda t: t)
    lines = ["<!DOCTYPE html>" if rng.below(2) else "<html>",
             tag("<head>"),
             '<meta http-equiv="Content-Type" content="text/html; charset=utf-8">',
             tag("<title>") + title + tag("</title>"),
             tag("</head>"),
             tag("<body>")]
    h1 = rng.below(6)
    if h1 == 0:
        lines.append('<h1 class="top">' + heading + "</h1>")
    elif h1 == 1:
        lines.append('<H1><a name="top">' + heading + "</a></H1>")
    else:
        lines.append(tag("<h1>") + heading + tag("</h1>"))
    for _ in range(4 + rng.below(48)):
        text = rng.pick(pools.paragraphs)
        choice = rng.below(8)
        if choice == 0 and links:
            target = rng.pick(links)
            text += ' <a href="' + target + '">' + words(rng, 2) + "</a>"
        elif choice == 1:
            text += ' <a href="http://example.org/' + words(rng, 1) + '" target="_self">away</a>'
        elif choice == 2:
            text += ' <img src="picture' + str(rng.below(9)) + '.gif" alt="">'
        lines.append("<p>" + text + "</p>")
    lines += [tag("</body>"), tag("</html>"), ""]
    return eol.join(lines).encode("utf-8")


def other_bytes(rng, pools, extension):
    if extension in (".css", ".js", ".txt", ".xml"):
        return (rng.pick(pools.paragraphs) + "\n").encode("utf-8")
    start = rng.below(4096)
    return pools.binary[start:start + 64 + rng.below(4000)]


class Tree:
    def __init__(self, root, rng):
        self.root = root
        self.rng = rng
        self.pools = Pools(rng)

    def folder(self, relative):
        os.makedirs(os.path.join(self.root, relative), exist_ok=True)

    def write(self, relative, data):
        with open(os.path.join(self.root, relative), "wb") as out:
            out.write(data)

    def pages(self, folder, count, number_base):
        """`count` numbered pages in `folder`; returns their names."""
        rng = self.rng
        stem = rng.pick(PAGE_STEMS)
        separator = rng.pick(("", " ", "_", "-"))
        names = [stem + separator + str(n + 1) + rng.pick(PAGE_EXTENSIONS) for n in range(count)]
        for n, name in enumerate(names):
            title = "%s %d: %s%s" % (stem.title(), number_base + n, words(rng, 1 + rng.below(5)),
                                     rng.pick(TITLE_EXTRAS))
            if rng.below(10) == 0:
                title = stem.title()  # the same title again and again
            heading = words(rng, 1 + rng.below(6)).capitalize()
            self.write(os.path.join(folder, name), page_bytes(rng, self.pools, title, heading, names))
        return names

    def others(self, folder, count):
        rng = self.rng
        for n in range(count):
            stem, extension = rng.pick(OTHER_FILES)
            self.write(os.path.join(folder, "%s%d%s" % (stem, n + 1, extension)),
                       other_bytes(rng, self.pools, extension))


def folder_name(rng, number):
    stem = rng.pick(FOLDER_STEMS)
    return stem + rng.pick((" ", "", "_")) + str(number)


def make_large(tree):
    """10 x 9 x 10 x 10 folders below the root (10,000 in all), about ten
    files each; about one leaf in five is the "_files" folder of a page
    beside it, holding pictures."""
    rng = tree.rng
    number = 0

    def fill(folder):
        nonlocal number
        files = rng.below(23)
        # 68 in 100 here; with the "_files" folders 60% overall.
        page_count = (files * 68 + rng.below(100)) // 100
        names = tree.pages(folder, page_count, number)
        number += page_count
        tree.others(folder, files - page_count)
        return names

    for a in range(10):
        first = folder_name(rng, a + 1)
        tree.folder(first)
        fill(first)
        for b in range(9):
            second = os.path.join(first, folder_name(rng, b + 1))
            tree.folder(second)
            fill(second)
            for c in range(10):
                third = os.path.join(second, folder_name(rng, c + 1))
                tree.folder(third)
                names = fill(third)
                for d in range(10):
                    fourth_name = folder_name(rng, d + 1)
                    if names and rng.below(5) == 0:
                        fourth_name = os.path.splitext(rng.pick(names))[0] + "_files"
                    fourth = os.path.join(third, fourth_name)
                    if os.path.isdir(os.path.join(tree.root, fourth)):
                        fourth += " " + str(d + 1)
                    tree.folder(fourth)
                    if fourth_name.endswith("_files"):
                        tree.others(fourth, 1 + rng.below(12))
                    else:
                        fill(fourth)


def make_pages20k(tree):
    """20 sections of 24 chapters: 500 folders of 40 pages each."""
    rng = tree.rng
    number = 0
    for a in range(20):
        section = "section %02d" % (a + 1)
        tree.folder(section)
        tree.pages(section, 40, number)
        number += 40
        for b in range(24):
            chapter = os.path.join(section, folder_name(rng, b + 1))
            tree.folder(chapter)
            tree.pages(chapter, 40, number)
            number += 40


def make_site4k(tree):
    """10 sections of 6 chapters of 5 or 6 topics (400 folders three deep),
    10 pages and 2 other files in each, and 24 pages at the top."""
    rng = tree.rng
    number = 24
    tree.pages("", 24, 0)
    topics = 0
    for a in range(10):
        section = folder_name(rng, a + 1)
        folders = [section]
        for b in range(6):
            chapter = os.path.join(section, folder_name(rng, b + 1))
            folders.append(chapter)
            count = 6 if topics < 30 else 5
            topics += count == 6
            folders += [os.path.join(chapter, folder_name(rng, c + 1)) for c in range(count)]
        for folder in folders:
            if os.path.isdir(os.path.join(tree.root, folder)):
                continue  # two names drawn alike: one folder
            tree.folder(folder)
            tree.pages(folder, 10, number)
            number += 10
            tree.others(folder, 2)


def make_tiny(sections):
    """`sections` folders of 200 chapters of 20 tiny pages each (a title, an
    h1, one line): the shape of a site of many entries, where what the
    program keeps per entry matters more than reading."""
    def make(tree):
        rng = tree.rng
        number = 0
        for a in range(sections):
            section = "section %03d" % (a + 1)
            tree.folder(section)
            for b in range(200):
                chapter = os.path.join(section, "%s %d" % (rng.pick(FOLDER_STEMS), b + 1))
                tree.folder(chapter)
                stem = rng.pick(PAGE_STEMS)
                for n in range(20):
                    number += 1
                    title = "%s %d %s" % (stem.title(), number, rng.pick(WORDS))
                    tree.write(os.path.join(chapter, "%s%d.html" % (stem, n + 1)),
                               ("<html><head><title>%s</title></head>\n<body><h1>%s</h1>\n"
                                "<p>%s</p></body></html>\n"
                                % (title, title, rng.pick(WORDS))).encode("utf-8"))
    return make


CORPORA = {"large": (make_large, 0x5EED0001), "pages20k": (make_pages20k, 0x5EED0002),
           "site4k": (make_site4k, 0x5EED0005),
           "tiny200k": (make_tiny(50), 0x5EED0003), "tiny1m": (make_tiny(250), 0x5EED0004)}


def generate(kind, out):
    make, seed = CORPORA[kind]
    if os.path.lexists(out):
        sys.exit("corpus.py: %s exists" % out)
    partial = out.rstrip("/") + ".partial"
    shutil.rmtree(partial, ignore_errors=True)
    os.makedirs(partial)
    make(Tree(partial, Rng(seed)))
    os.rename(partial, out)
    digest(out)


def digest(root):
    folders = files = pages = size = 0
    sha = hashlib.sha256()
    for folder, subfolders, names in os.walk(root):
        subfolders.sort()
        folders += 1
        for name in sorted(names):
            path = os.path.join(folder, name)
            with open(path, "rb") as source:
                data = source.read()
            files += 1
            size += len(data)
            pages += os.path.splitext(name)[1].lower() in (".htm", ".html")
            sha.update(os.path.relpath(path, root).encode("utf-8", "surrogateescape") + b"\0")
            sha.update(hashlib.sha256(data).digest())
    print("%d folders, %d files, %d pages (%.1f%%), %.1f MB, sha256 %s"
          % (folders, files, pages, 100.0 * pages / max(files, 1), size / 1e6, sha.hexdigest()))


def main(args):
    if len(args) == 2 and args[0] in CORPORA:
        generate(args[0], args[1])
    elif len(args) == 2 and args[0] == "digest":
        digest(args[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
