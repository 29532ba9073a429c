#!/usr/bin/python3
"""Breaks one rule of PDF/UA in a conforming tagged PDF, so that a test can see the check refuse it.

Usage: pdfua_spoil.py KIND IN OUT, with one of the kinds below. The first page needs a text run,
and the file a paragraph, a Figure, a table whose data cells name their header cells, and a link.
"""

import sys

import pikepdf
from pikepdf import Array, Dictionary, Name


def elements(pdf):
    """Every structure element, parents before children."""
    waiting = [pdf.Root.StructTreeRoot.K]
    while waiting:
        kids = waiting.pop(0)
        for kid in kids if isinstance(kids, Array) else [kids]:
            if isinstance(kid, Dictionary) and "/S" in kid:
                yield kid
                if "/K" in kid:
                    waiting.append(kid.K)


def kids_of(element):
    kids = element.get("/K")
    return [] if kids is None else list(kids) if isinstance(kids, Array) else [kids]


def of_type(pdf, kind):
    return [element for element in elements(pdf) if element.S == Name(kind)]


def untagged_run(pdf):
    page = pdf.pages[0]
    font = next(iter(page.Resources.Font.keys()))
    page.contents_add(pdf.make_stream(f"BT {font} 10 Tf 20 20 Td (loose) Tj ET\n".encode()))


def parent_tree_gap(pdf):
    owners = pdf.Root.StructTreeRoot.ParentTree.Nums[1]
    del owners[len(owners) - 1]


def figure_without_alt(pdf):
    for figure in of_type(pdf, "/Figure"):
        for key in ("/Alt", "/ActualText"):
            if key in figure:
                del figure[key]


def no_pdfua_identifier(pdf):
    metadata = pdf.Root.Metadata
    xmp = metadata.read_bytes().replace(b"<pdfuaid:part>1</pdfuaid:part>", b"")
    metadata.write(xmp)


def font_not_embedded(pdf):
    fonts = pdf.pages[0].Resources.Font
    for name in fonts.keys():
        del fonts[name].FontDescriptor["/FontFile2"]


def cells_without_headers(pdf):
    for cell in of_type(pdf, "/TH") + of_type(pdf, "/TD"):
        if "/A" in cell:
            del cell["/A"]


def row_outside_table(pdf):
    row = of_type(pdf, "/TR")[0]
    row.S = Name.Sect


def annotation_outside_tree(pdf):
    for page in pdf.pages:
        for annotation in page.obj.get("/Annots", []):
            del annotation["/StructParent"]


def no_lang(pdf):
    del pdf.Root["/Lang"]


def title_not_shown(pdf):
    del pdf.Root.ViewerPreferences["/DisplayDocTitle"]


def unmapped_type(pdf):
    of_type(pdf, "/P")[0].S = Name("/Para")


def no_unicode_map(pdf):
    fonts = pdf.pages[0].Resources.Font
    for name in fonts.keys():
        for key in ("/ToUnicode", "/Encoding"):
            if key in fonts[name]:
                del fonts[name][key]


def content_outside_tree(pdf):
    """The first element that holds marked content lets go of it; the parent tree still names it."""
    holder = next(e for e in elements(pdf) if any(isinstance(k, int) for k in kids_of(e)))
    holder.K = Array([kid for kid in kids_of(holder) if not isinstance(kid, int)])


def damaged_content(pdf):
    """A string left open at the end of the first page's content, which a reader skips."""
    pdf.pages[0].contents_add(pdf.make_stream(b"/Artifact BMC EMC (open"))


KINDS = {
    "untagged-run": untagged_run,
    "parent-tree-gap": parent_tree_gap,
    "figure-without-alt": figure_without_alt,
    "no-pdfua-identifier": no_pdfua_identifier,
    "font-not-embedded": font_not_embedded,
    "cells-without-headers": cells_without_headers,
    "row-outside-table": row_outside_table,
    "annotation-outside-tree": annotation_outside_tree,
    "no-lang": no_lang,
    "title-not-shown": title_not_shown,
    "unmapped-type": unmapped_type,
    "no-unicode-map": no_unicode_map,
    "content-outside-tree": content_outside_tree,
    "damaged-content": damaged_content,
}


def main():
    kind, source, target = sys.argv[1:]
    with pikepdf.open(source) as pdf:
        KINDS[kind](pdf)
        pdf.save(target)


if __name__ == "__main__":
    main()
