#pragma once

#include <string>
#include <string_view>
#include <vector>

// Clean titles: the text a reader should see, whatever the title source.
namespace veltrix {

// One title as clean text: markup dropped, character references decoded
// (into the title's own encoding, see TitleEncoding), a backslash as "/",
// header-link marks at the end ("¶", "§", "🔗", or "#" after a blank)
// dropped, blanks collapsed to one and trimmed at both ends.
std::string CleanTitleText(std::string_view title, std::string_view encodingSetting);

// What one page offers, each already clean text and empty when absent.
struct TitleChoices {
  std::string Heading;      // the first heading, as titles by heading find it
  std::string NextHeading;  // the heading after it
  std::string Title;        // the TITLE element
};

// One entry of a run: its relative path and, for a page whose title was
// read, what the page offers.
struct CleanTitleInput {
  std::string RelativePath;
  bool ReadFromPage = false;
  TitleChoices Choices;
};

// The run-wide rules, over all entries of one index creation. Returns per
// input its title (without folder part), or empty where the file name is
// used.
//  - Titles by heading (`useHead`): a heading found (as a first or next
//    heading) on at least three pages and on at least half of the pages read
//    is a banner; a page takes the first of its heading, its next heading and
//    its TITLE that is no banner (and not empty), else its TITLE.
//  - A prefix or suffix that at least half the titles (and at least two)
//    carry, with a separator (" - ", " — ", " | ", ": ") between it and the
//    rest, is removed from every title that carries it and keeps some text.
//  - Titles still equal within one folder get what tells their files apart
//    in brackets: the part of the file name the group does not share
//    ("Index (A)" for genindex-A.html); when that does not tell them apart,
//    they stay equal (and later get "-1", "-2", ...).
std::vector<std::string> CleanRunTitles(const std::vector<CleanTitleInput>& inputs, bool useHead);

}  // namespace veltrix
