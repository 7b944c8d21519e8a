/*
 * Turns type-box clicks, output and indexing radio choices and the Filter dialog's result into new
 * Types, TypeFilter, Output and Indexing values on Project. Each of these changes bumps
 * Revisions.Options. Most paths end in SetTypeBoxes or RecodeForNewFilter, which reclassify
 * ScannedFiles, leave the next run's own output out, refill the file list, bump the FileList and
 * FolderTree revisions, then refresh the commands. Every Apply entry point except ApplyMaskFilter
 * returns early while state.Busy is set, and the Enter entry points change state only through
 * them.
 */
#include "app/OptionRules.h"

#include <unordered_set>

#include "app/CommandRefresh.h"
#include "app/StatusBar.h"
#include "base/Extension.h"
#include "base/Text.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "project/Classification.h"
#include "project/FileList.h"
#include "project/StateCodes.h"

namespace veltrix {
namespace {

// The index of AllTypes; the loop below runs up to and including it, so the All Types box is
// switched together with every box before it.
constexpr std::size_t kGroupBoxes = static_cast<std::size_t>(TypeBox::AllTypes);

void EnableGroupBoxes(ControlStates& controls, bool on) {
  for (std::size_t i = 0; i <= kGroupBoxes; ++i) controls.TypeBoxes[i] = on;
  // HTML is re-enabled whatever `on` is, so switching the boxes off still leaves HTML usable.
  controls.TypeBoxes[static_cast<std::size_t>(TypeBox::Html)] = true;
}

// With a folder scanned: recode, refill the list, follow with the commands.
void RecodeForNewFilter(AppState& state) {
  Project& project = state.project;
  // Without a project folder, or before any scan, nothing is recoded; only the commands are
  // refreshed below.
  if (!project.ProjectFolder.empty() && !project.ScannedFiles.empty()) {
    // Reclassifying comes first so that LeaveOutOwnOutput and FillFileList work on the new state
    // codes.
    ReclassifyByType(state.project);
    LeaveOutOwnOutput(state);
    FillFileList(project, *state.shell, project.CurrentFolder);
    ++project.Revisions.FileList;
    ++project.Revisions.FolderTree;
  }
  RefreshCommands(state);
}

}  // namespace

void SetTypeBoxes(AppState& state, TypeBoxes boxes) {
  Project& project = state.project;
  // All Types wins over the others: for example {Html, AllTypes} becomes AllTypes alone.
  if (boxes[TypeBox::AllTypes]) {
    boxes.Checked.fill(false);
    boxes[TypeBox::AllTypes] = true;
  }
  project.Types = boxes;
  project.TypeFilter = TypeFilterFromBoxes(boxes);
  state.controls.FilterButton = boxes[TypeBox::AllTypes];
  ++project.Revisions.Options;
  // The indicator is updated before recoding and runs even when no folder is open.
  UpdateProcessingIndicator(state, ProcessingPanel::Keep);
  RecodeForNewFilter(state);
}

void ApplyTypeBoxes(AppState& state, TypeBox box, bool checked) {
  // All Types and the Count sentinel are not group boxes; All Types is handled by ApplyAllTypes.
  if (state.Busy || box == TypeBox::AllTypes || box == TypeBox::Count) return;
  TypeBoxes boxes = state.project.Types;
  boxes[box] = checked;
  // Only checking clears All Types; unchecking a box leaves All Types as it was.
  if (checked) boxes[TypeBox::AllTypes] = false;
  SetTypeBoxes(state, boxes);
}

void ApplyAllTypes(AppState& state, bool checked) {
  if (state.Busy) return;
  TypeBoxes boxes;
  boxes.Checked.fill(false);
  // Clearing All Types falls back to HTML alone rather than to no box at all.
  boxes[checked ? TypeBox::AllTypes : TypeBox::Html] = true;
  SetTypeBoxes(state, boxes);
}

void ApplyOutputKind(AppState& state, OutputKind kind) {
  Project& project = state.project;
  if (state.Busy) return;
  project.Output = kind;
  ++project.Revisions.Options;
  // The new kind's own files leave an automatic selection; nothing is ticked.
  if (!project.ScannedFiles.empty()) {
    LeaveOutOwnOutput(state);
    RefreshChecks(project);
    ++project.Revisions.FolderTree;
  }
  // The boxes are disabled first; SetTypeBoxes then forces HTML alone and does the indicator
  // update and the recode.
  if (IsHhcKind(kind)) {
    TypeBoxes htmlOnly;
    htmlOnly.Checked.fill(false);
    htmlOnly[TypeBox::Html] = true;
    EnableGroupBoxes(state.controls, false);
    SetTypeBoxes(state, htmlOnly);
  } else {
    EnableGroupBoxes(state.controls, true);
    UpdateProcessingIndicator(state, ProcessingPanel::Keep);
  }
}

void ApplyIndexingType(AppState& state, IndexingType indexing) {
  Project& project = state.project;
  if (state.Busy) return;
  project.Indexing = indexing;
  ++project.Revisions.Options;
  // Unlike RecodeForNewFilter, only a project folder is needed here, not scanned files.
  if (!project.ProjectFolder.empty()) {
    ReclassifyByIndexingType(state.project);
    LeaveOutOwnOutput(state);
    FillFileList(project, *state.shell, project.CurrentFolder);
    ++project.Revisions.FileList;
    ++project.Revisions.FolderTree;
  }
  RefreshCommands(state);
}

void LeaveOutOwnOutput(AppState& state) {
  // The names depend on the current Output, so callers run this after Output has been set.
  LeaveOutOwnOutput(state.project, OutputNames::ForNextRun(state.settings, state.project.Output));
}

void EnterOutputRadio(AppState& state, OutputKind kind) {
  if (state.project.Output != kind) ApplyOutputKind(state, kind);
}

void EnterIndexingRadio(AppState& state, IndexingType indexing) {
  if (state.project.Indexing != indexing) ApplyIndexingType(state, indexing);
}

void EnterTypeBox(AppState& state, TypeBox box) {
  if (box == TypeBox::AllTypes) {
    ApplyAllTypes(state, !state.project.Types[TypeBox::AllTypes]);
  } else if (box != TypeBox::Count) {
    ApplyTypeBoxes(state, box, !state.project.Types[box]);
  }
}

void ApplyMaskFilter(AppState& state, const std::vector<std::string>& masks) {
  Project& project = state.project;
  std::string filter;
  // For example {"*.htm", "*.txt"} gives "*.htm;*.txt;", each mask ending in ";".
  for (const std::string& mask : masks) filter += mask + ";";
  if (filter.empty()) filter = "*.*";
  // There is no Busy check here; ApplyChosenTypes makes it before showing the dialog.
  project.Types.Checked.fill(false);
  project.Types[TypeBox::AllTypes] = true;
  project.TypeFilter = std::move(filter);
  state.controls.FilterButton = true;
  ++project.Revisions.Options;
  RecodeForNewFilter(state);
}

std::vector<FileTypeRow> ChooseTypeRows(AppState& state) {
  const Project& project = state.project;
  std::vector<FileTypeRow> rows;
  std::unordered_set<std::string> seen;
  for (const std::string& element : project.ScannedFiles) {
    if (element.empty()) continue;
    // Each ScannedFiles element starts with a one-character state code; the rest is the relative
    // path.
    const std::string_view relative = std::string_view(element).substr(1);
    std::string extension = ToLowerAscii(PathExtension(relative));
    // Files without an extension are skipped, and insert(...).second is false for an extension
    // already seen, so each extension gives only one row.
    if (extension.empty() || !seen.insert(extension).second) continue;
    FileTypeRow row;
    row.Mask = "*" + extension;
    row.TypeName = state.shell->TypeName(NativePath(project.ProjectFolder, relative));
    rows.push_back(std::move(row));
  }
  return rows;
}

void ApplyChosenTypes(AppState& state) {
  if (state.Busy) return;
  if (state.project.ScannedFiles.empty()) {
    state.ui->ShowMessage(state.strings[Slot::FolderNotSelected], MessageIcon::Error);
    return;
  }
  const auto chosen = state.ui->ChooseFileTypes(ChooseTypeRows(state));
  // No value means the dialog was cancelled; an empty choice still applies, as "*.*".
  if (!chosen) return;
  ApplyMaskFilter(state, *chosen);
}

TickOutcome TickScannedFile(Project& project, std::string_view relativePath) {
  std::string* element = FindScannedFile(project, relativePath);
  if (element == nullptr) return TickOutcome::NotFound;
  // Only an Eligible file becomes Selected, and only that change bumps the FileList revision.
  switch ((*element)[0]) {
    case StateCode::Eligible:
      (*element)[0] = StateCode::Selected;
      ++project.Revisions.FileList;
      return TickOutcome::Ticked;
    case StateCode::Selected:
      return TickOutcome::AlreadyTicked;
    default:
      return TickOutcome::NotEligible;
  }
}

}  // namespace veltrix
