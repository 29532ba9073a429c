// Walks the bytes of one layout section: runs of elements of one kind each, behind an optional
// pool of the texts and names that they point into.
//
// The readers own nothing and allocate nothing; an element is decoded when it is reached.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/byte_reader.h"
#include "pages/formdef/form_elements.h"
#include "platform/bytes.h"

namespace quillforge {

// Runs of any other type are skipped.
enum class RunType : uint32_t {
  kStringPool = 0,
  kBox = 1,
  kVLine = 3,
  kHLine = 5,
  kText = 7,
  kGraphic = 9,
};

struct ElemRun {
  RunType type = RunType::kStringPool;
  uint32_t element_size = 0;
  uint32_t count = 0;
  ByteView elements;
};

// The elements of one run.
class CFormElemRdr {
 public:
  CFormElemRdr(const ElemRun& run, ByteView pool) : run_(run), pool_(pool) {}

  const ElemRun& run() const { return run_; }

  // Nothing at the end of the run.
  std::optional<FormElem> First();
  std::optional<FormElem> Next();

 private:
  ElemRun run_;
  ByteView pool_;
  size_t position_ = 0;
};

// The runs of one section that have something to draw.
class CElemRunRdr {
 public:
  explicit CElemRunRdr(ByteView section) : reader_(section) {}

  // Nothing at the end of the section, or at a run that reaches past it.
  std::optional<CFormElemRdr> FirstRun();
  std::optional<CFormElemRdr> NextRun();

  // Prints a line about each run to the standard output.
  void DumpRuns();

 private:
  ByteReader reader_;
  ByteView pool_;
};

}  // namespace quillforge
