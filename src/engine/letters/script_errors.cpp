/*
 * Composes error messages in the language of the call and traces them with their place in the
 * script. Report writes three traces for an error: the place, the line's text and the message that
 * GetErrorText finds. The count it keeps serves both as the limit on reports and as the sign that
 * a script has failed.
 */
#include "engine/letters/script_errors.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "foundation/diagnostics.h"
#include "foundation/settings.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

using enum ScriptError;

constexpr char kMessageMark = '\xA4';

struct Message {
  ScriptError error;
  Bilingual text;
};

// Errors that are not listed here fall back to their number, so a new ScriptError works without an
// entry.
constexpr Message kMessages[] = {
    {kThenExpected, {"THEN expected", "ALORS requis"}},
    {kBadSymbolAfterStatement,
     {"Incorrect symbol following statement", "Symbole incorrect suivant la proposition"}},
    {kRelationExpected, {"Relational operator expected", "Opérateur relationnel requis"_cp1252}},
    {kLeftParenthesisMissing,
     {"Left parenthesis missing", "Parenthèse de gauche manquante"_cp1252}},
    {kRightParenthesisMissing,
     {"Right parenthesis missing", "Parenthèse de droite manquante"_cp1252}},
    {kBadSymbolAfterFactor,
     {"The preceeding factor cannot be followed by this symbol",
      "Le facteur précédent ne peut être suivi de ce symbole"_cp1252}},
    {kBadStartOfExpression,
     {"An expression cannot begin with this symbol",
      "Une expression ne peut commencer par ce symbole"}},
    {kNumberTooLarge, {"This number is too large", "Ce nombre est trop élevé"_cp1252}},
    {kNameTooLong, {"This variable name is too long", "Ce nom de variable est trop long"}},
    {kNameExpected, {"Variable name expected", "Nom de variable requis"}},
};

constexpr Bilingual kNumberedError = {"Error number %d", "Erreur numéro %d"_cp1252};
// Both languages must keep the placeholders in the same order, since one list of arguments of
// name, line and column fills either.
constexpr Bilingual kErrorPlace = {
    "Error in client letter. File %s, line %d, column %d",
    "Erreur dans la lettre au client. Fichier %s, ligne %d, colonne %d"};

// The language is looked up at each call, so a change of g_cLanguage shows in the next message.
template <typename... Arguments>
std::string Compose(const Bilingual& format, const Arguments&... arguments) {
  return kMessageMark + fmt::sprintf(format.In(g_cLanguage), arguments...);
}

}  // namespace

std::string GetErrorText(ScriptError error) {
  const auto* message = std::ranges::find(kMessages, error, &Message::error);
  // A second decimal point, for instance, has no entry and gives "Error number 31".
  if (message == std::end(kMessages)) return Compose(kNumberedError, static_cast<int>(error));
  return Compose(message->text);
}

void ScriptErrors::Report(ScriptError error, const ScriptPosition& position) {
  // Returning before the count rises keeps it at the limit, which exhausted() tests for by
  // equality.
  if (exhausted()) return;
  ++count_;
  DebugTrace(Compose(kErrorPlace, script_name_, position.line, position.column));
  DebugTrace(position.line_text);
  DebugTrace(GetErrorText(error));
}

}  // namespace quillforge
