/*
 * Writes the text of an HTML Help project file and of its keyword index. BuildHelpProject writes
 * its options through Option, which drops CR and LF, then lists the files. BuildHelpIndex sorts
 * keywords case-insensitively and writes one sitemap object for each run of equal names.
 */
#include "generate/HelpProject.h"

#include <algorithm>
#include <cstdio>

#include "base/Text.h"

namespace veltrix {
namespace {

// A value on one line: CR and LF go.
std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    if (c != '\r' && c != '\n') line += c;
  }
  return line;
}

void Option(std::string& hhp, std::string_view key, std::string_view value) {
  hhp += key;
  hhp += '=';
  hhp += OneLine(value);
  hhp += "\r\n";
}

std::string LocaleText(const LanguageCode& language) {
  char number[16];
  // The locale is printed in lowercase hex: Locale 1031 becomes "0x407", followed by a blank and
  // HhpName.
  std::snprintf(number, sizeof number, "0x%x", static_cast<unsigned>(language.Locale));
  return std::string(number) + " " + std::string(language.HhpName);
}

std::string AttributeValue(std::string_view text) {
  std::string value;
  value.reserve(text.size());
  for (const char c : text) {
    // Only the double quote is escaped. Line breaks are dropped so a value cannot span lines.
    if (c == '"') {
      value += "&quot;";
    } else if (c != '\r' && c != '\n') {
      value += c;
    }
  }
  return value;
}

void Param(std::string& hhk, std::string_view name, std::string_view value) {
  hhk += "\t<param name=\"";
  hhk += name;
  hhk += "\" value=\"";
  hhk += value;
  hhk += "\">\r\n";
}

}  // namespace

std::string BuildHelpProject(const HelpProject& project) {
  std::string hhp = "[OPTIONS]\r\n";
  Option(hhp, "Compatibility", "1.1 or later");
  Option(hhp, "Compiled file", project.CompiledFile);
  Option(hhp, "Contents file", project.ContentsFile);
  Option(hhp, "Index file", project.IndexFile);
  Option(hhp, "Default topic", project.DefaultTopic);
  Option(hhp, "Display compile progress", "No");
  Option(hhp, "Full-text search", "Yes");
  Option(hhp, "Binary TOC", "Yes");
  Option(hhp, "Binary Index", "Yes");
  Option(hhp, "Language", LocaleText(project.Language));
  Option(hhp, "Title", project.Title);
  hhp += "\r\n[FILES]\r\n";
  for (const std::string& file : project.Files) {
    const std::string line = OneLine(file);
    // A file name made only of line breaks becomes empty and is left out.
    if (line.empty()) continue;
    hhp += line;
    hhp += "\r\n";
  }
  return hhp;
}

std::string BuildHelpIndex(std::vector<HelpKeyword> keywords) {
  // The folded name comes first, then byte order, so "ABC" sorts before "abc". stable_sort keeps
  // input order for identical names.
  std::stable_sort(keywords.begin(), keywords.end(),
                   [](const HelpKeyword& a, const HelpKeyword& b) {
                     const std::string foldedA = ToLowerAscii(a.Name);
                     const std::string foldedB = ToLowerAscii(b.Name);
                     return foldedA != foldedB ? foldedA < foldedB : a.Name < b.Name;
                   });
  std::string hhk =
      "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
      "<META NAME=\"GENERATOR\" CONTENT=\"Veltrix\">\r\n"
      "<!-- Sitemap 1.0 -->\r\n"
      "</HEAD>\r\n<BODY>\r\n<UL>\r\n";
  for (std::size_t i = 0; i < keywords.size();) {
    std::size_t end = i + 1;
    while (end < keywords.size() && EqualsNoCase(keywords[end].Name, keywords[i].Name)) ++end;
    hhk += "<LI><OBJECT type=\"text/sitemap\">\r\n";
    Param(hhk, "Name", OneLine(keywords[i].Name));
    for (std::size_t k = i; k < end; ++k) {
      // Several files under one keyword: each named, so the viewer can list them.
      if (end - i > 1) Param(hhk, "Name", OneLine(keywords[k].Name));
      Param(hhk, "Local", AttributeValue(keywords[k].Local));
    }
    hhk += "\t</OBJECT>\r\n";
    i = end;
  }
  hhk += "</UL>\r\n</BODY>\r\n</HTML>\r\n";
  return hhk;
}

}  // namespace veltrix
