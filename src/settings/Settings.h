#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace veltrix {

// How the index page is written: the classic page, or the HTML5 tree
// page with a filter, keyboard use and light and dark colours.
enum class IndexPageStyle { Classic, Modern };

// The process-wide settings record. Fields that index.ini stores carry their
// key as name; the rest live only while the program runs. Initialisers are
// the defaults (ResetSettings also sets PathProjectFile to the documents
// folder, which depends on the machine).
struct Settings {
  // Texts and colours.
  std::string Language = "English (internal)";
  std::string Active = "#FF0000";
  std::string Inactive = "#0000FF";
  std::string Visit = "#000080";
  std::string TextColor = "#000000";
  std::string Background = "#FFFFFF";
  std::string Previous = "Previous";
  std::string Contents = "Contents";
  std::string Next = "Next";
  std::string BgImage;

  // Flags.
  bool AddGraphicalLinks = false;
  bool UseTitle = false;
  bool UseHead = false;
  bool UseName = true;
  bool ShowTips = true;
  bool UseDropList = true;
  bool UseImage = true;
  bool AutoBrowse = true;
  bool LinkUnder = false;
  bool DeleteIFrame = false;
  bool AddLinksLeftTop = false;
  bool AddLinksTop = false;
  bool AddLinksBottom = false;
  bool Correct = false;
  bool AddLinksLeft = false;
  bool AddLinksCenter = true;
  bool AddLinksCenterTop = false;
  bool RememberAddress = true;
  bool CloseProgram = false;
  bool SyncWrites = true;  // rewritten pages wait for the disk before the run reports success

  std::string Encoding = "none";
  std::string PathProjectFile;
  std::array<std::string, 4> PathFile;  // PathFile1 ... PathFile4, newest first

  // Numbers. Arithmetic on them is done in 64 bits.
  std::int64_t OpenPanel = 0;
  std::int64_t FrameWidth = 2;
  std::int64_t TextSize = 2;
  std::int64_t ImageFolders = 2;
  std::int64_t ImageTopics = 2;
  std::int64_t FontName = 0;
  std::int64_t Tip = 0;
  std::int64_t HeadingFontSize = 2;
  std::int64_t Picture = 0;
  std::int64_t Priority = 1;  // 0 idle, 1 normal, 2 high

  // Additions beyond the classic outputs, off by default.
  IndexPageStyle IndexStyle = IndexPageStyle::Classic;  // "classic" or "modern"
  bool Chm = false;          // with an HHC: write the .hhp and .hhk and compile the CHM
  bool CleanTitles = false;  // titles as plain text a reader wants (run-wide rules)
  std::string Exclude;       // glob patterns the scan leaves out, ";" separated
  bool FolderPages = false;  // a folder's index page becomes the folder's own link

  // Main window geometry as index.ini keeps it.
  std::int64_t Top = 4;
  std::int64_t Left = 4;
  std::int64_t Width = 772;
  std::int64_t Height = 580;

  // Settings without a key.
  bool AddLinksRightTop = true;
  bool AddLinksRight = false;
  std::string IndexFileName = "toc";
  std::string FramesetFileName = "toc";
  std::string HhcFileName = "Table of Contents";
  std::string TextSizeText = "10";
  std::string FontNameText = "Arial, sans-serif";
  std::string FrameWidthText = "25";
  std::string HeadingFontSizeText = "16";  // the text of default position 2
};

}  // namespace veltrix
