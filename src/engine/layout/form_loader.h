// Makes a form the current one: decides its type and language, and reads from the forms file all
// that its fields and tables will need.

#pragma once

#include <initializer_list>

#include "engine/layout/layout.h"
#include "foundation/queue/queue_reader.h"

namespace quillforge {

// `queue` stands behind the form start; a letter file takes its name from there. A form that is not
// loaded is current all the same, and takes its records without a trace on any page.
bool LoadBlankForm(Layout& layout, const FormStart& start, QueueReader& queue);

// Forgets the current form, with any page that it has left unfinished.
void ResetFormState(Layout& layout);

// Takes the heights of these sections of an XML form, those of a table from the current one.
void LoadXmlSections(Layout& layout, std::initializer_list<SectionType> types);

}  // namespace quillforge
