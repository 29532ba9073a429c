// Process-wide state that a test changes for its own length.

#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/diagnostics.h"
#include "foundation/settings.h"

namespace quillforge::test {

struct Settings {
  int year = 2023;
  TaxType type = TaxType::kT1;
  Language language = Language::kEnglish;
  Edition edition = Edition::kConsumer;
  std::string data_folder;  // with its separator, as TempFolder::path() gives it
  std::string library_folder;
};

inline auto ProcessSettings() {
  return std::tie(g_iTaxYear, g_iTaxType, g_cLanguage, g_iProductCode, g_szResourcePath,
                  g_szSystemPath, g_strImageBasePath);
}

// Sets the process-wide settings as an export would, and puts the earlier ones back.
class ScopedSettings {
 public:
  explicit ScopedSettings(const Settings& settings = {}) {
    g_iTaxYear = settings.year;
    g_iTaxType = settings.type;
    g_cLanguage = settings.language;
    g_iProductCode = ProductCode(settings.edition, settings.language);
    g_szResourcePath = settings.data_folder;
    g_szSystemPath = settings.library_folder;
  }
  ~ScopedSettings() { ProcessSettings() = saved_; }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  std::tuple<int, TaxType, Language, int, std::string, std::string, std::string> saved_ =
      ProcessSettings();
};

// Sets an environment variable, and puts its earlier value back.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
    if (const char* earlier = std::getenv(name_.c_str())) saved_ = earlier;
    setenv(name_.c_str(), value.c_str(), 1);
  }
  ~ScopedVariable() {
    saved_ ? setenv(name_.c_str(), saved_->c_str(), 1) : unsetenv(name_.c_str());
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

// Sets the C and C++ locales as a host would, and puts the earlier ones back. Throws when the
// system has no such locale.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) { std::locale::global(std::locale(name)); }
  ~ScopedLocale() {
    std::locale::global(saved_);
    std::setlocale(LC_ALL, saved_c_.c_str());
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::string saved_c_ = std::setlocale(LC_ALL, nullptr);
  std::locale saved_;
};

// Makes a folder the current one, and puts the earlier one back.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::filesystem::path& folder) {
    std::filesystem::current_path(folder);
  }
  ~ScopedCurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(saved_, ignored);
  }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  std::filesystem::path saved_ = std::filesystem::current_path();
};

// Collects what goes to DebugTrace.
class TraceCapture {
 public:
  TraceCapture()
      : previous_(SetTraceSink([this](std::string_view text) { lines_.emplace_back(text); })) {}
  ~TraceCapture() { SetTraceSink(previous_); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  TraceSink previous_;
};

}  // namespace quillforge::test
