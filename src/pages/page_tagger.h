// What the page composer reports about the meaning of the things it draws, for a target that keeps
// a structure tree beside its pages.
//
// The composer reports to every target alike and never asks who listens: this class itself ignores
// everything, and serves the targets that have no structure. A tagger belongs to its target.

#pragma once

#include <cstdint>
#include <string_view>

namespace quillforge {

class PageTagger {
 public:
  virtual ~PageTagger() = default;

  // Whether the output is an accessible document, which has colours of its own.
  virtual bool IsTagged() const { return false; }

  // Phrases carry the reading order of the English form. `form_key` is the form code and its
  // language letter; the result is the index that the field has in that form.
  virtual int MapFieldIndex(std::string_view /*form_key*/, int index) { return index; }

  // The two ends of a text item, with its leaders, symbols and macro; see TaggedField. Index 0 is
  // an item that has no accessibility record. Items may nest, as the parts of an amount do.
  virtual void TagField(uint16_t /*reading_order*/) {}
  virtual void EndField() {}

  // Before the first record of a phrase page.
  virtual void BeginPhrases() {}
  // "~TI".
  virtual void SelectTable() {}
  // "~TH", after its section has been drawn.
  virtual void EndTableHead() {}
  // A loop row such as "~TL", before its section is drawn.
  virtual void BeginTableRow() {}
  // "~TF", "~Tf", "~pF" and "~pf", before their sections are drawn.
  virtual void EndTable() {}
  // A data cell at the end of the table row that is open.
  virtual void OpenCell() {}

  // The two ends of a "~DT" phrase that is not empty. In a loop row it fills one cell.
  virtual void BeginDataPhrase() {}
  virtual void EndDataPhrase() {}

  // Decorative content says nothing to a reader. Calls pair up and may nest; see
  // DecorativeContent.
  virtual void SetDecorative(bool /*decorative*/) {}
};

// What is drawn while this object lives belongs to one text item.
class TaggedField {
 public:
  TaggedField(PageTagger& tagger, uint16_t reading_order) : tagger_(tagger) {
    tagger_.TagField(reading_order);
  }
  ~TaggedField() { tagger_.EndField(); }
  TaggedField(const TaggedField&) = delete;
  TaggedField& operator=(const TaggedField&) = delete;

 private:
  PageTagger& tagger_;
};

// What is drawn while this object lives is decorative.
class DecorativeContent {
 public:
  explicit DecorativeContent(PageTagger& tagger) : tagger_(tagger) { tagger_.SetDecorative(true); }
  ~DecorativeContent() { tagger_.SetDecorative(false); }
  DecorativeContent(const DecorativeContent&) = delete;
  DecorativeContent& operator=(const DecorativeContent&) = delete;

 private:
  PageTagger& tagger_;
};

}  // namespace quillforge
