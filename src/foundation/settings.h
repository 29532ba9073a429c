// The process-wide settings: each export sets them when it starts, and every layer reads them.
//
// They keep their values from one call to the next. No lock guards them, which is one reason why
// a host's calls must not overlap.

#pragma once

#include <string>
#include <string_view>

#include "foundation/tax_types.h"

namespace quillforge {

inline int g_iTaxYear = 0;
inline TaxType g_iTaxType = TaxType::kNone;
inline Language g_cLanguage = Language::kEnglish;
inline int g_iProductCode = 0;

// The three paths are empty until set, and then end in a separator. Use the functions below.
inline std::string g_szSystemPath;
inline std::string g_szResourcePath;
inline std::string g_strImageBasePath;

// The folder of the library's own file.
void SetSystemPath();
inline const std::string& GetSystemPath() { return g_szSystemPath; }

// The folder of the data files; an empty path stands for the library's own folder.
void SetResourcePath(std::string_view path);
inline const std::string& GetResourcePath() { return g_szResourcePath; }

// What SVG pages put in front of a picture's file name; an empty path stands for "./".
void SetImageBasePath(std::string_view path);
inline const std::string& GetImageBasePath() { return g_strImageBasePath; }

// The newest year, from `year` down to 2015, whose forms file is installed; else `year`.
int GetLatestSystemFileYear(int year, TaxType type);

// Adds or removes the backslash at the end of a path with a drive letter. A bare drive ("C:") gets
// none, and a drive's root keeps its own.
std::string FixTrailingBackslash(std::string_view path, bool add);

}  // namespace quillforge
