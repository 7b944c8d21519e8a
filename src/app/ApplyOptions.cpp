/*
 * Copies the Options dialog's model into Settings, then carries out the side effects: shell
 * registration, the processing indicator, reloading the interface strings, the index pictures and
 * the process priority. The picture settings are captured before anything is stored, so
 * ApplyIndexPictures can tell what changed. The order matters: settings are stored first, then the
 * language is applied (its callback either relabels or re-captions the window), then pictures and
 * priority, and the status panel last, using the final indicator state and the freshly loaded
 * strings.
 */
#include "app/ApplyOptions.h"

#include "app/Captions.h"
#include "app/StatusBar.h"
#include "i18n/Languages.h"
#include "i18n/StringSlots.h"
#include "project/index/IndexTree.h"

namespace veltrix {
namespace {

// The row's text of a list, or `kept` for a row the list does not have.
std::string RowText(const std::vector<std::string>& rows, std::int64_t row,
                    const std::string& kept) {
  // A row outside the list keeps the previous text; for example, a negative row (nothing selected)
  // returns `kept`.
  return row >= 0 && row < static_cast<std::int64_t>(rows.size())
             ? rows[static_cast<std::size_t>(row)]
             : kept;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Empty text, or text made only of blanks and tabs, gives an empty string.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

void StoreColours(Settings& settings, const OptionsDialogModel& model) {
  settings.TextColor = model.ColourText(ColourField::TextColor);
  settings.Inactive = model.ColourText(ColourField::Inactive);
  settings.Active = model.ColourText(ColourField::Active);
  settings.Visit = model.ColourText(ColourField::Visit);
  settings.Background = model.ColourText(ColourField::Background);
}

void StorePositions(const std::optional<LinkPosition>& position, bool& left, bool& center,
                    bool& right) {
  // With no position chosen, all three flags become false, because an empty optional never equals
  // a value.
  left = position == LinkPosition::Left;
  center = position == LinkPosition::Center;
  right = position == LinkPosition::Right;
}

// Every folder segment of every title takes `digit` as its picture digit.
void SetFolderDigits(TextColumn& titles, char digit) {
  std::string title;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    title = titles[i];
    std::size_t start = 0;
    for (std::size_t slash = title.find('\\'); slash != std::string::npos;
         slash = title.find('\\', start)) {
      if (slash > start) title[start] = digit;
      start = slash + 1;
    }
    titles.set(i, title);
  }
}

struct PictureSettings {
  std::int64_t ImageFolders;
  std::int64_t ImageTopics;
  bool UseImage;
};

// Nothing happens unless the folder picture, the topic picture or UseImage changed. The IndexTree
// revision is bumped only in that case.
void ApplyIndexPictures(AppState& state, const PictureSettings& before) {
  const Settings& settings = state.settings;
  Project& project = state.project;
  const bool foldersChanged = settings.ImageFolders != before.ImageFolders;
  const bool topicsChanged = settings.ImageTopics != before.ImageTopics;
  if (!foldersChanged && !topicsChanged && settings.UseImage == before.UseImage) return;

  TreeItem* root = project.Index.Root.get();
  if (topicsChanged && settings.UseImage) {
    // Every entry gets the same image number, ImageTopics + 8, stored as text; for example, 2
    // gives "10".
    project.Entries.EntryImages.assign(project.Entries.EntryTitles.size(),
                                       std::to_string(settings.ImageTopics + 8));
  }
  if (foldersChanged && settings.UseImage) {
    if (project.IndexExists) {
      // Titles hold a single digit, so values outside 0..9 leave them unchanged.
      if (settings.ImageFolders >= 0 && settings.ImageFolders <= 9) {
        SetFolderDigits(project.Entries.EntryTitles,
                        static_cast<char>('0' + settings.ImageFolders));
      }
    } else if (root != nullptr) {
      // The root picture is twice the folder setting; for example, 3 gives 6.
      root->Picture = 2 * settings.ImageFolders;
    }
  }
  // An enabled index is rebuilt from the settings and expanded from its root. Otherwise only the
  // root picture is reset, and it becomes FolderPictureImageOff when images are off.
  if (project.Index.Enabled) {
    RebuildIndexTree(project, settings);
    ExpandFrom(project, settings, project.Index.Root.get());
  } else if (root != nullptr) {
    root->Picture = settings.UseImage ? 2 * settings.ImageFolders : FolderPictureImageOff;
  }
  ++project.Revisions.IndexTree;
}

void ApplyPriority(AppState& state, PriorityChoice choice, const OptionsServices& services) {
  const PriorityClass wanted = PriorityClassOf(choice);
  state.settings.Priority = StoredPriority(choice);
  // The choice is stored even if the change fails. The priority is set only when it differs from
  // the current one, and a refusal is shown in its own status panel.
  if (services.currentPriority() == wanted) return;
  if (!services.setPriority(wanted)) {
    state.ui->SetStatus(PriorityRefusedPanel, state.strings[Slot::PriorityNotPermitted]);
  }
}

}  // namespace

std::string ProgramPath(const AppState& state) { return state.ProgramFile; }

std::string LanguageOfRow(const OptionsDialogModel& model, const LanguageState& languages) {
  const std::int64_t row = model.LanguageRow;
  // Row 0 and any row outside the list give the internal English name.
  if (row <= 0 || row >= static_cast<std::int64_t>(model.LanguageRows.size())) {
    return std::string(EnglishInternal);
  }
  const auto index = static_cast<std::size_t>(row);
  const std::string& text = model.LanguageRows[index];
  // The file behind a listed row, so a file name with a hyphen of its own
  // ("pt-BR") is not cut at it.
  if (index < languages.LanguageFiles.size() && index < languages.LanguageNames.size() &&
      languages.LanguageNames[index] == text) {
    return languages.LanguageFiles[index];
  }
  // Otherwise the text before the first hyphen is used, trimmed; for example, "French - Français"
  // gives "French".
  return Trimmed(std::string_view(text).substr(0, text.find('-')));
}

void ApplyOptions(AppState& state, const OptionsDialogModel& model,
                  const OptionsServices& services) {
  Settings& settings = state.settings;
  // Captured before the stores below overwrite these values.
  const PictureSettings before{settings.ImageFolders, settings.ImageTopics, settings.UseImage};

  StoreColours(settings, model);
  settings.BgImage = model.BgImage;
  settings.FrameWidth = model.FrameWidthRow;
  settings.FrameWidthText = RowText(FrameWidthRows(), model.FrameWidthRow, settings.FrameWidthText);
  settings.ImageFolders = model.FolderPictureRow;
  settings.ImageTopics = model.TopicPictureRow;
  settings.Encoding = EncodingOfText(model.EncodingText);
  settings.TextSize = model.TextSizeRow;
  settings.TextSizeText = RowText(TextSizeRows(), model.TextSizeRow, settings.TextSizeText);
  settings.FontName = model.FontRow;
  settings.FontNameText = RowText(FontFaceRows(), model.FontRow, settings.FontNameText);
  settings.HeadingFontSize = model.HeadingSizeRow;
  settings.HeadingFontSizeText =
      RowText(HeadingSizeRows(), model.HeadingSizeRow, settings.HeadingFontSizeText);
  settings.IndexFileName = model.IndexFileName;
  settings.HhcFileName = model.HhcFileName;
  settings.FramesetFileName = model.FramesetFileName;

  if (model.Titles) {
    SetTitleSource(settings, *model.Titles);
  } else {
    // With no title source chosen, all three title flags are cleared.
    settings.UseName = settings.UseTitle = settings.UseHead = false;
  }
  settings.UseDropList = model.UseDropList;
  // For Hhc output, UseImage keeps its previous value.
  if (model.Output != OutputKind::Hhc) settings.UseImage = model.UseImage;
  settings.AutoBrowse = model.AutoBrowse;
  settings.LinkUnder = model.LinkUnder;
  settings.DeleteIFrame = model.DeleteIFrame;
  settings.CloseProgram = model.CloseProgram;
  settings.Chm = model.Chm;
  settings.CleanTitles = model.CleanTitles;
  settings.Exclude = model.Exclude;
  settings.FolderPages = model.FolderPages;
  settings.IndexStyle = model.IndexStyleRow == 1 ? IndexPageStyle::Modern : IndexPageStyle::Classic;
  settings.SyncWrites = model.SyncWrites;

  StorePositions(model.TopPosition, settings.AddLinksLeftTop, settings.AddLinksCenterTop,
                 settings.AddLinksRightTop);
  settings.AddLinksTop = model.Top;
  settings.AddLinksBottom = model.Bottom;
  settings.Correct = model.Correct;
  settings.OpenPanel = static_cast<std::int64_t>(model.Page);
  StorePositions(model.BottomPosition, settings.AddLinksLeft, settings.AddLinksCenter,
                 settings.AddLinksRight);
  // Graphical links are stored as on only when the box is both checked and usable.
  settings.AddGraphicalLinks = model.Graph && IsUsable(model, OptionControl::GraphBox);
  settings.Picture = model.ColourRow;

  // The shell is registered or unregistered only when the choice differs from its state when the
  // dialog opened.
  if (model.ShellIntegration != model.ShellIntegrationAtOpening) {
    if (model.ShellIntegration) {
      services.shell->Register(ProgramPath(state));
    } else {
      services.shell->Unregister();
    }
  }

  // An empty field keeps the link text already stored.
  if (!model.Previous.empty()) settings.Previous = model.Previous;
  if (!model.Contents.empty()) settings.Contents = model.Contents;
  if (!model.Next.empty()) settings.Next = model.Next;

  const bool topUsable = IsUsable(model, OptionControl::TopBox);
  const bool indexesPages = model.Output != OutputKind::Frameset && model.Output != OutputKind::Hhc;
  // Added links count only when the top box is usable and the output is neither a frameset nor
  // Hhc. DeleteIFrame or Correct alone is enough. The Options revision is bumped only when the
  // indicator actually changes.
  const bool processing =
      ((settings.AddLinksTop || settings.AddLinksBottom) && topUsable && indexesPages) ||
      settings.DeleteIFrame || settings.Correct;
  if (processing != state.ProcessingIndicatorShown) {
    state.ProcessingIndicatorShown = processing;
    ++state.project.Revisions.Options;
  }

  // The strings are loaded again whatever the row; the root caption (which
  // a person may have renamed) follows only a change of language.
  const std::string languageBefore = settings.Language;
  // Language is stored before ApplyLanguage, so the callback compares the new value with
  // languageBefore.
  settings.Language = LanguageOfRow(model, state.languages);
  ApplyLanguage(state.strings, state.languages, state.settings, state.ProgramFolder,
                [&state, &languageBefore] {
                  if (state.settings.Language == languageBefore) {
                    RelabelWindow(state);
                  } else {
                    ApplyCaptions(state);
                  }
                });

  ApplyIndexPictures(state, before);
  ApplyPriority(state, model.Priority, services);
  // Set last, after the strings are reloaded, so the panel text comes out in the chosen language.
  state.ui->SetStatus(StatusPanel::Processing,
                      ProcessingPanelText(state.ProcessingIndicatorShown, state.strings));
}

}  // namespace veltrix
