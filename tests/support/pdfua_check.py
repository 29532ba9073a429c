#!/usr/bin/python3
"""Checks a tagged PDF against those rules of PDF/UA-1 that our writer could break.

Usage: pdfua_check.py [--password P] FILE

Prints one line per finding: the rule, what breaks it and where. Exits 0 when there is none, 1
when there is any, 2 when the file cannot be read. Judgements that need a person (whether the tags
fit the page, whether an alternative text says anything useful) are left to a person.
"""

import argparse
import collections
import io
import re
import sys
import xml.etree.ElementTree as ElementTree

import pikepdf
from fontTools.ttLib import TTFont
from pikepdf import Array, Dictionary, Name, Stream

STANDARD_TYPES = set(
    "Document Part Art Sect Div BlockQuote Caption TOC TOCI Index NonStruct Private "
    "P H H1 H2 H3 H4 H5 H6 L LI Lbl LBody Table TR TH TD THead TBody TFoot "
    "Span Quote Note Reference BibEntry Code Link Annot Ruby RB RT RP Warichu WT WP "
    "Figure Formula Form".split()
)
HEADINGS = {"H", "H1", "H2", "H3", "H4", "H5", "H6"}
ROW_GROUPS = {"THead", "TBody", "TFoot"}

# The parents that an element may have, and the children that it may hold.
ALLOWED_PARENTS = {
    "TR": {"Table"} | ROW_GROUPS,
    "TH": {"TR"},
    "TD": {"TR"},
    "THead": {"Table"},
    "TBody": {"Table"},
    "TFoot": {"Table"},
    "LI": {"L"},
    "LBody": {"LI"},
}
ALLOWED_KIDS = {
    "Table": {"TR", "Caption"} | ROW_GROUPS,
    "THead": {"TR"},
    "TBody": {"TR"},
    "TFoot": {"TR"},
    "TR": {"TH", "TD"},
    "L": {"LI", "L", "Caption"},
    "LI": {"Lbl", "LBody"},
}
# Grouping elements hold elements, never content of their own.
NO_CONTENT = {"Table", "TR", "L", "LI"} | ROW_GROUPS

PAINTING = {"Tj", "TJ", "'", '"', "S", "s", "f", "F", "f*", "B", "B*", "b", "b*", "sh", "Do",
            "INLINE IMAGE"}
TEXT_SHOWING = {"Tj", "TJ", "'", '"'}
UNICODE_ENCODINGS = {"/WinAnsiEncoding", "/MacRomanEncoding", "/MacExpertEncoding"}
IGNORED_ANNOTATIONS = {"/Popup", "/PrinterMark", "/TrapNet"}

XMP_PDFUA = "{http://www.aiim.org/pdfua/ns/id/}part"
XMP_TITLE = "{http://purl.org/dc/elements/1.1/}title"
XMP_RDF = "{http://www.w3.org/1999/02/22-rdf-syntax-ns#}"

SHOWN_PER_RULE = 20


class Findings:
    def __init__(self):
        self.by_rule = collections.defaultdict(list)

    def add(self, rule, where):
        self.by_rule[rule].append(where)

    def print(self):
        for rule, places in self.by_rule.items():
            for where in places[:SHOWN_PER_RULE]:
                print(f"{rule}: {where}" if where != "" else rule)
            if len(places) > SHOWN_PER_RULE:
                print(f"{rule}: {len(places) - SHOWN_PER_RULE} more")

    def __bool__(self):
        return bool(self.by_rule)


def text_of(value):
    return str(value) if isinstance(value, pikepdf.String) else ""


def as_list(value):
    """The kids of a /K entry, which may be one kid, an array of them, or nothing."""
    if value is None:
        return []
    return list(value) if isinstance(value, Array) else [value]


def identity(obj):
    return obj.objgen if obj.is_indirect else None


def attribute_dicts(element):
    """The attribute dictionaries of an element, without the revision numbers among them."""
    owned = element.get("/A")
    if owned is None:
        return []
    if isinstance(owned, Array):
        return [each for each in owned if isinstance(each, (Dictionary, Stream))]
    return [owned]


def table_attribute(element, key):
    for each in attribute_dicts(element):
        if each.get("/O") == Name.Table and key in each:
            return each[key]
    return None


def flatten_tree(node, entries, key, into, seen):
    """Gathers the pairs of a number tree ("/Nums", int) or a name tree ("/Names", bytes)."""
    if identity(node) in seen:
        return
    if node.is_indirect:
        seen.add(identity(node))
    pairs = node.get(entries)
    if isinstance(pairs, Array):
        for n in range(0, len(pairs) - 1, 2):
            into[key(pairs[n])] = pairs[n + 1]
    for kid in node.get("/Kids", []):
        flatten_tree(kid, entries, key, into, seen)


class Element:
    def __init__(self, obj, kind, parent, page):
        self.obj = obj
        self.kind = kind  # the standard type that it maps to
        self.parent = parent
        self.page = page  # the page of its bare MCIDs
        self.kids = []


class StructureCheck:
    """Walks the structure tree and records where every piece of content is claimed."""

    def __init__(self, pdf, findings):
        self.pdf = pdf
        self.findings = findings
        self.page_numbers = {page.obj.objgen: n + 1 for n, page in enumerate(pdf.pages)}
        self.content_owner = {}  # (page objgen, MCID) -> element objgen
        self.annotation_owner = {}  # annotation objgen -> Element
        self.elements = {}  # objgen -> Element
        self.ids = {}  # ID -> Element
        self.headings = []  # in reading order
        self.tables = []
        root = pdf.Root.StructTreeRoot
        self.role_map = root.get("/RoleMap", Dictionary())
        for key in self.role_map.keys():
            if key[1:] in STANDARD_TYPES:
                findings.add("a standard type is mapped to another", key)
        self.seen = set()
        for kid in as_list(root.get("/K")):
            self.visit(kid, None, None)

    def where(self, element):
        obj = element.obj
        name = f"{element.kind} {obj.objgen[0]} 0 R" if obj.is_indirect else element.kind
        page = self.page_numbers.get(element.page)
        return f"{name} on page {page}" if page else name

    def standard_type(self, obj):
        kind = obj.get("/S")
        if not isinstance(kind, Name):
            self.findings.add("a structure element has no type", str(obj.objgen))
            return "?"
        chain = set()
        while str(kind)[1:] not in STANDARD_TYPES:
            mapped = self.role_map.get(kind)
            if not isinstance(mapped, Name) or kind in chain:
                self.findings.add("a structure type is not standard nor mapped to one", kind)
                return str(kind)[1:]
            chain.add(kind)
            kind = mapped
        return str(kind)[1:]

    def visit(self, obj, parent, inherited_page):
        if not isinstance(obj, Dictionary) or "/S" not in obj:
            self.findings.add("the structure tree holds what is no element", repr(obj)[:60])
            return
        if obj.is_indirect:
            if obj.objgen in self.seen:
                self.findings.add("the structure tree has a cycle or a shared element",
                                  obj.objgen[0])
                return
            self.seen.add(obj.objgen)
        page = obj.get("/Pg")
        page_id = identity(page) if page is not None else inherited_page
        element = Element(obj, self.standard_type(obj), parent, page_id)
        if obj.is_indirect:
            self.elements[obj.objgen] = element
        if parent is not None:
            parent.kids.append(element)
            if obj.get("/P") is None or identity(obj.P) != identity(parent.obj):
                self.findings.add("an element's /P is not its parent", self.where(element))
        self.check_element(element)

        for kid in as_list(obj.get("/K")):
            if isinstance(kid, int):
                self.claim(element, page_id, int(kid))
            elif isinstance(kid, Dictionary) and kid.get("/Type") == Name.MCR:
                own = kid.get("/Pg")
                self.claim(element, identity(own) if own is not None else page_id,
                           int(kid.get("/MCID", -1)))
            elif isinstance(kid, Dictionary) and kid.get("/Type") == Name.OBJR:
                target = kid.get("/Obj")
                if target is None or not target.is_indirect:
                    self.findings.add("an object reference names no object", self.where(element))
                elif target.objgen in self.annotation_owner:
                    self.findings.add("an annotation is claimed twice", self.where(element))
                else:
                    self.annotation_owner[target.objgen] = element
            else:
                self.visit(kid, element, page_id)

    def claim(self, element, page_id, mcid):
        if page_id not in self.page_numbers:
            self.findings.add("marked content is claimed without its page", self.where(element))
        elif not element.obj.is_indirect:
            self.findings.add("an element that holds content is not indirect", self.where(element))
        elif (page_id, mcid) in self.content_owner:
            self.findings.add("marked content is claimed twice",
                              f"MCID {mcid} on page {self.page_numbers[page_id]}")
        else:
            self.content_owner[(page_id, mcid)] = element.obj.objgen
        if element.kind in NO_CONTENT:
            self.findings.add(f"{element.kind} holds content of its own", self.where(element))

    def check_element(self, element):
        kind, parent = element.kind, element.parent
        parent_kind = parent.kind if parent else None
        if kind in ALLOWED_PARENTS and parent_kind not in ALLOWED_PARENTS[kind]:
            self.findings.add(f"{kind} stands in {parent_kind}", self.where(element))
        elif parent_kind in ALLOWED_KIDS and kind not in ALLOWED_KIDS[parent_kind]:
            self.findings.add(f"{parent_kind} holds {kind}", self.where(element))
        if kind in HEADINGS:
            self.headings.append(element)
        if kind == "Figure" and not (text_of(element.obj.get("/Alt")) or
                                     text_of(element.obj.get("/ActualText"))):
            self.findings.add("a Figure has no alternative text", self.where(element))
        if kind == "Table":
            self.tables.append(element)
        if "/ID" in element.obj:
            key = bytes(element.obj.ID)
            if key in self.ids:
                self.findings.add("two elements have one ID", key.decode("latin-1"))
            self.ids[key] = element


def check_headings(check, findings):
    """Numbered headings begin at H1 and descend one level at a time."""
    deepest = 0
    for heading in check.headings:
        if heading.kind == "H":
            continue
        level = int(heading.kind[1])
        if level > deepest + 1:
            findings.add("a heading level is skipped", check.where(heading))
        deepest = level


def check_tables(check, findings):
    for table in check.tables:
        rows = []
        for part in table.kids:
            rows += [part] if part.kind == "TR" else [r for r in part.kids if r.kind == "TR"]
        cells = [cell for row in rows for cell in row.kids if cell.kind in ("TH", "TD")]
        headers = [cell for cell in cells if cell.kind == "TH"]
        data = [cell for cell in cells if cell.kind == "TD"]
        by_headers = bool(data) and all(table_attribute(cell.obj, "/Headers") for cell in data)
        for header in headers:
            scope = table_attribute(header.obj, "/Scope")
            if scope is None and not by_headers:
                findings.add("a TH has no Scope", check.where(header))
            elif scope is not None and scope not in (Name.Row, Name.Column, Name.Both):
                findings.add("a TH has an unknown Scope", check.where(header))
        for cell in cells:
            names = table_attribute(cell.obj, "/Headers")
            for name in (names if isinstance(names, Array) else []):
                target = check.ids.get(bytes(name))
                if target is None or target.kind != "TH" or target not in headers:
                    findings.add("a cell names no header cell of its table",
                                 f"{check.where(cell)} names {bytes(name).decode('latin-1')}")


def check_id_tree(pdf, check, findings):
    if not check.ids:
        return
    tree = {}
    if "/IDTree" in pdf.Root.StructTreeRoot:
        flatten_tree(pdf.Root.StructTreeRoot.IDTree, "/Names", bytes, tree, set())
    for key, element in check.ids.items():
        entry = tree.get(key)
        if entry is None or identity(entry) != identity(element.obj):
            findings.add("an element's ID is not in the ID tree", key.decode("latin-1"))


class ContentCheck:
    """Reads a page's content and notes its MCIDs, its unmarked drawing and the codes it shows."""

    def __init__(self, page, number, findings):
        self.findings = findings
        self.number = number
        self.mcids = []
        self.shown = collections.defaultdict(set)  # font resource name -> codes
        properties = page.obj.get("/Resources", Dictionary()).get("/Properties", Dictionary())
        marks = []  # per open sequence: "artifact", "content" or "other"
        unmarked = 0
        font = None
        for instruction in pikepdf.parse_content_stream(page):
            operands, operator = instruction.operands, str(instruction.operator)
            if operator in ("BMC", "BDC"):
                marks.append(self.open_mark(operands, operator, properties, marks))
            elif operator == "EMC":
                if not marks:
                    findings.add("an EMC ends nothing", f"page {number}")
                else:
                    marks.pop()
            elif operator == "Tf" and operands:
                font = str(operands[0])
            elif operator in PAINTING:
                if not any(mark in ("artifact", "content") for mark in marks):
                    unmarked += 1
                if operator in TEXT_SHOWING and font is not None and operands:
                    self.note_codes(font, operands[-1])
        if unmarked:
            findings.add("content is neither tagged nor an artifact",
                         f"page {number} ({unmarked} operators)")
        if marks:
            findings.add("marked content is left open", f"page {number}")

    def open_mark(self, operands, operator, properties, marks):
        tag = str(operands[0]) if operands else ""
        if tag == "/Artifact":
            return "artifact"
        if operator == "BMC" or len(operands) < 2:
            return "other"
        values = operands[1]
        if isinstance(values, Name):
            values = properties.get(values, Dictionary())
        if not isinstance(values, Dictionary) or "/MCID" not in values:
            return "other"
        if "artifact" in marks:
            self.findings.add("tagged content stands inside an artifact", f"page {self.number}")
        self.mcids.append(int(values.MCID))
        return "content"

    def note_codes(self, font, shown):
        pieces = shown if isinstance(shown, Array) else [shown]
        for piece in pieces:
            if isinstance(piece, pikepdf.String):
                self.shown[font].update(bytes(piece))


def unicode_codes(to_unicode):
    """The codes that a ToUnicode map gives a text for (one-byte codes only)."""
    codes = set()
    data = to_unicode.read_bytes().decode("latin-1")
    for block in re.findall(r"beginbfchar(.*?)endbfchar", data, re.S):
        for code in re.findall(r"<([0-9A-Fa-f]+)>\s*<[0-9A-Fa-f]*>", block):
            codes.add(int(code, 16))
    for block in re.findall(r"beginbfrange(.*?)endbfrange", data, re.S):
        for first, last in re.findall(r"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>", block):
            codes.update(range(int(first, 16), int(last, 16) + 1))
    return codes


def check_glyphs(program, encoding, codes, where, findings):
    """Every code shown in a WinAnsi TrueType font has a glyph in the embedded program."""
    if encoding != Name.WinAnsiEncoding:
        return
    try:
        cmap = TTFont(io.BytesIO(program.read_bytes()), lazy=True).getBestCmap() or {}
    except Exception as error:  # pylint: disable=broad-except
        findings.add("an embedded font cannot be read", f"{where}: {error}")
        return
    missing = []
    for code in sorted(codes):
        try:
            character = bytes([code]).decode("cp1252")
        except UnicodeDecodeError:
            continue
        if cmap.get(ord(character), ".notdef") == ".notdef":
            missing.append(f"{code:02X}")
    if missing:
        findings.add("the embedded font has no glyph for shown codes",
                     f"{where}: {' '.join(missing)}")


def check_font(font, name, codes, where, findings):
    subtype = font.get("/Subtype")
    if subtype == Name.Type3:
        return
    described = font.DescendantFonts[0] if subtype == Name.Type0 else font
    descriptor = described.get("/FontDescriptor", Dictionary())
    if not any(key in descriptor for key in ("/FontFile", "/FontFile2", "/FontFile3")):
        findings.add("a font is not embedded", f"{name} on {where}")
    elif subtype == Name.TrueType and "/FontFile2" in descriptor:
        check_glyphs(descriptor.FontFile2, font.get("/Encoding"), codes, f"{name} on {where}",
                     findings)
    if "/ToUnicode" in font:
        if subtype != Name.Type0:
            missing = codes - unicode_codes(font.ToUnicode)
            if missing:
                findings.add("the ToUnicode map lacks shown codes",
                             f"{name} on {where}: " + " ".join(f"{c:02X}" for c in sorted(missing)))
        return
    encoding = font.get("/Encoding")
    if isinstance(encoding, Dictionary):
        encoding = encoding.get("/BaseEncoding")
    if subtype == Name.Type0 or str(encoding) not in UNICODE_ENCODINGS:
        findings.add("a font has no map to Unicode", f"{name} on {where}")


def check_pages(pdf, check, findings):
    parents = {}
    if "/ParentTree" in pdf.Root.StructTreeRoot:
        flatten_tree(pdf.Root.StructTreeRoot.ParentTree, "/Nums", int, parents, set())
    else:
        findings.add("the structure tree has no parent tree", "")
    next_key = pdf.Root.StructTreeRoot.get("/ParentTreeNextKey")
    if parents and (next_key is None or int(next_key) <= max(parents)):
        findings.add("ParentTreeNextKey is not above every key", str(next_key))

    claimed_on = collections.defaultdict(set)
    for page_id, mcid in check.content_owner:
        claimed_on[page_id].add(mcid)
    checked_fonts = {}
    for n, page in enumerate(pdf.pages, start=1):
        content = ContentCheck(page, n, findings)
        page_id = page.obj.objgen
        seen = collections.Counter(content.mcids)
        for mcid in sorted(mcid for mcid, count in seen.items() if count > 1):
            findings.add("an MCID is used twice on a page", f"MCID {mcid} on page {n}")
        check_parent_entries(page, n, seen, parents, check, findings)
        for mcid in sorted(claimed_on[page_id] - set(seen)):
            findings.add("an element claims marked content that the page lacks",
                         f"MCID {mcid} on page {n}")

        fonts = page.obj.get("/Resources", Dictionary()).get("/Font", Dictionary())
        for name, codes in content.shown.items():
            font = fonts.get(name)
            if font is None:
                findings.add("text is shown in a font that the page lacks", f"{name} on page {n}")
            elif identity(font) is None or identity(font) not in checked_fonts:
                check_font(font, name, codes, f"page {n}", findings)
                checked_fonts[identity(font)] = True

        check_annotations(page, n, parents, check, findings)


def check_parent_entries(page, n, seen, parents, check, findings):
    if not seen:
        return
    key = page.obj.get("/StructParents")
    owners = parents.get(int(key)) if key is not None else None
    if not isinstance(owners, Array):
        findings.add("a page's marked content has no parent-tree entry", f"page {n}")
        return
    for mcid in sorted(seen):
        owner = check.content_owner.get((page.obj.objgen, mcid))
        if owner is None:
            findings.add("marked content is not in the structure tree", f"MCID {mcid} on page {n}")
        if mcid >= len(owners) or identity(owners[mcid]) is None:
            findings.add("the parent tree lacks an entry for marked content",
                         f"MCID {mcid} on page {n}")
        elif owner is not None and identity(owners[mcid]) != owner:
            findings.add("the parent tree names another element than the one holding the content",
                         f"MCID {mcid} on page {n}")


def check_annotations(page, n, parents, check, findings):
    annotations = [a for a in page.obj.get("/Annots", []) if isinstance(a, Dictionary)]
    annotations = [a for a in annotations if a.get("/Subtype") not in IGNORED_ANNOTATIONS]
    if annotations and page.obj.get("/Tabs") != Name.S:
        findings.add("a page with annotations has no /Tabs /S", f"page {n}")
    for annotation in annotations:
        where = f"{annotation.get('/Subtype')} on page {n}"
        owner = check.annotation_owner.get(identity(annotation))
        if owner is None:
            findings.add("an annotation is not in the structure tree", where)
        elif annotation.get("/Subtype") == Name.Link and owner.kind != "Link":
            findings.add("a link annotation is not in a Link element", where)
        key = annotation.get("/StructParent")
        entry = parents.get(int(key)) if key is not None else None
        if entry is None or (owner is not None and identity(entry) != identity(owner.obj)):
            findings.add("an annotation's parent-tree entry is missing or wrong", where)
        if not text_of(annotation.get("/Contents")):
            findings.add("an annotation has no Contents", where)


def check_catalog(pdf, findings):
    root = pdf.Root
    if not text_of(root.get("/Lang")).strip():
        findings.add("the catalog has no Lang", "")
    if root.get("/MarkInfo", Dictionary()).get("/Marked") is not True:
        findings.add("the catalog's MarkInfo is not Marked true", "")
    if root.get("/ViewerPreferences", Dictionary()).get("/DisplayDocTitle") is not True:
        findings.add("the viewer is not told to display the title", "")
    if "/StructTreeRoot" not in root:
        findings.add("the document has no structure tree", "")
    if pdf.is_encrypted and not pdf.allow.accessibility:
        findings.add("the encryption denies assistive technology", "")

    metadata = root.get("/Metadata")
    if not isinstance(metadata, Stream):
        findings.add("the catalog has no metadata", "")
        return
    try:
        xmp = ElementTree.fromstring(metadata.read_bytes())
    except ElementTree.ParseError as error:
        findings.add("the metadata is no XML", str(error))
        return
    parts = [e.text for e in xmp.iter(XMP_PDFUA)]
    parts += [d.get(XMP_PDFUA) for d in xmp.iter(XMP_RDF + "Description") if d.get(XMP_PDFUA)]
    if [part.strip() for part in parts if part] != ["1"]:
        findings.add("the metadata lacks the identifier of PDF/UA-1", ", ".join(map(str, parts)))
    titles = [item.text for title in xmp.iter(XMP_TITLE) for item in title.iter(XMP_RDF + "li")]
    if not any(t and t.strip() for t in titles):
        findings.add("the metadata has no dc:title", "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--password", default="")
    parser.add_argument("file")
    arguments = parser.parse_args()
    findings = Findings()
    try:
        with pikepdf.open(arguments.file, password=arguments.password) as pdf:
            check_catalog(pdf, findings)
            if "/StructTreeRoot" in pdf.Root:
                check = StructureCheck(pdf, findings)
                check_headings(check, findings)
                check_tables(check, findings)
                check_id_tree(pdf, check, findings)
                check_pages(pdf, check, findings)
            # qpdf reads on past what it cannot parse, such as a string left open at the end of a
            # page's content, and only warns: what it skipped has not been checked.
            for warning in pdf.get_warnings():
                findings.add("the file's syntax is damaged", warning)
    # A file too damaged to read to the end is no verdict either way.
    except Exception as error:  # pylint: disable=broad-except
        print(f"cannot read {arguments.file}: {type(error).__name__}: {error}")
        return 2
    findings.print()
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
