/*
 * Checks that DeriveCommandStates decides, for each command, whether its menu item and its toolbar
 * button are enabled, from the window phase and the input flags alone. Each case builds a
 * CommandInputs from a phase and a lambda that changes some flags, and gives the expected result
 * as text. Enabled turns the derived states into that text, so a failure shows the whole
 * difference at once. The cases run as one parameterized suite, and each test is named after its
 * case.
 */
#include "project/CommandTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace veltrix {
namespace {

// Commands by name, for readable failures.
constexpr std::pair<Command, const char*> kNames[] = {
    {Command::SelectFolder, "SelectFolder"},
    {Command::ReopenFolder, "ReopenFolder"},
    {Command::CreateIndexingProject, "Create"},
    {Command::LoadProject, "Load"},
    {Command::SaveProject, "Save"},
    {Command::StartIndexing, "Start"},
    {Command::StopIndexing, "Stop"},
    {Command::Options, "Options"},
    {Command::OpenFile, "OpenFile"},
    {Command::RenameFile, "RenameFile"},
    {Command::DeleteFile, "DeleteFile"},
    {Command::ViewOutputFile, "ViewOutput"},
    {Command::MoveUp, "MoveUp"},
    {Command::MoveDown, "MoveDown"},
    {Command::MoveRight, "MoveRight"},
    {Command::MoveLeft, "MoveLeft"},
    {Command::EditItem, "Edit"},
    {Command::DeleteItem, "DeleteItem"},
    {Command::TransformToSimpleList, "Transform"},
    {Command::Undo, "Undo"},
    {Command::Redo, "Redo"},
    {Command::ExpandAll, "ExpandAll"},
    {Command::CollapseAll, "CollapseAll"},
    {Command::ClearLinks, "ClearLinks"},
    {Command::HelpTopics, "Help"},
    {Command::About, "About"},
    {Command::ShowNextTip, "Tip"},
};
// A command added to Command without a name here stops the build; otherwise Enabled would skip it
// silently.
static_assert(std::size(kNames) == static_cast<std::size_t>(Command::Count));

// The enabled commands, menu state, as "A B C"; a toolbar state that differs
// from the menu is written "Name(menu)" or "Name(button)".
std::string Enabled(const CommandStates& states) {
  // Names follow the order of kNames, so every expected string must list its commands in that
  // order.
  std::string text;
  for (const auto& [command, name] : kNames) {
    const bool menu = states.MenuEnabled(command);
    const bool button = states.ToolbarEnabled(command);
    // A command that is off in both places is left out.
    if (!menu && !button) continue;
    if (!text.empty()) text += ' ';
    text += name;
    // For example, a command on in the menu but off on the toolbar is written "Create(menu)".
    if (menu != button) text += menu ? "(menu)" : "(button)";
  }
  return text;
}

// One phase to check: name labels the test, and enabled is the text Enabled must produce.
struct PhaseCase {
  const char* name;
  CommandInputs inputs;
  std::string enabled;
};

// Failure messages and test lists show a case by its name, not its bytes.
void PrintTo(const PhaseCase& phase, std::ostream* out) { *out << phase.name; }

class CommandTableTest : public ::testing::TestWithParam<PhaseCase> {};

// Every command's state in every phase, from the phase and the flags alone.
TEST_P(CommandTableTest, DerivesEveryCommand) {
  // The whole text is compared, so every command in the phase is checked, not only the changed
  // ones.
  EXPECT_EQ(Enabled(DeriveCommandStates(GetParam().inputs)), GetParam().enabled);
}

// Six flags in the order ItemCommandFlags declares them, with the fourth false: in the index phase
// this gives MoveUp, MoveDown, MoveRight, Edit and DeleteItem, but not MoveLeft.
constexpr ItemCommandFlags kTopicInMiddle{true, true, true, false, true, true};

// Starts from a default CommandInputs, sets the phase, then lets the lambda change flags; the
// auto&& parameter makes this a function template.
CommandInputs Inputs(WindowPhase phase, auto&& change) {
  CommandInputs in;
  in.Phase = phase;
  change(in);
  return in;
}
// Keeps every flag at its default.
auto kAsIs = [](CommandInputs&) {};

INSTANTIATE_TEST_SUITE_P(
    Phases, CommandTableTest,
    ::testing::Values(
        PhaseCase{"StartUp", Inputs(WindowPhase::NoFolder, kAsIs),
                  "SelectFolder Load Options ClearLinks Help About"},
        PhaseCase{"StartUpWithTips",
                  Inputs(WindowPhase::NoFolder, [](CommandInputs& in) { in.TipsExist = true; }),
                  "SelectFolder Load Options ClearLinks Help About Tip"},
        PhaseCase{"FolderOpenNothingTicked", Inputs(WindowPhase::FolderOpen, kAsIs),
                  "SelectFolder Load Options ClearLinks Help About"},
        PhaseCase{"FolderOpenTickedWithRow",
                  Inputs(WindowPhase::FolderOpen,
                         [](CommandInputs& in) {
                           in.AnyFileSelected = true;
                           in.FileRowSelected = true;
                           // Undo stays out of the expected list: without an index the undo count
                           // has no effect.
                           in.UndoCount = 3;  // no index: ignored
                         }),
                  "SelectFolder Create Load Options OpenFile RenameFile DeleteFile ClearLinks "
                  "Help About"},
        PhaseCase{"IndexCreated",
                  Inputs(WindowPhase::IndexOpen,
                         [](CommandInputs& in) {
                           // OpenFile, RenameFile and DeleteFile stay off, because the file row
                           // counts only in the folder phase.
                           in.FileRowSelected = true;  // no list: ignored
                         }),
                  "SelectFolder ReopenFolder Create(menu) Load Save Start Options Transform "
                  "ExpandAll CollapseAll ClearLinks Help About"},
        PhaseCase{"IndexItemSelectedWithHistory",
                  Inputs(WindowPhase::IndexOpen,
                         [](CommandInputs& in) {
                           in.Selection = kTopicInMiddle;
                           in.UndoCount = 1;
                           // An existing output file brings ViewOutput; an undo count of 1 brings
                           // Undo, and with no redo count Redo stays off.
                           in.OutputFileExists = true;
                         }),
                  "SelectFolder ReopenFolder Create(menu) Load Save Start Options ViewOutput "
                  "MoveUp MoveDown MoveRight Edit DeleteItem Transform Undo ExpandAll "
                  "CollapseAll ClearLinks Help About"},
        PhaseCase{"Generating",
                  Inputs(WindowPhase::Generating,
                         [](CommandInputs& in) {
                           // While generating, selection and history are ignored: no item
                           // commands, Undo or Redo, and only Stop runs the generation.
                           in.Selection = kTopicInMiddle;
                           in.UndoCount = 1;
                           in.RedoCount = 1;
                         }),
                  "ReopenFolder Load Save Stop ExpandAll CollapseAll ClearLinks Help About"},
        PhaseCase{"GeneratingStopRequested",
                  Inputs(WindowPhase::Generating,
                         [](CommandInputs& in) {
                           // Once a stop is requested, Start returns and Stop goes away, and
                           // ViewOutput shows because an output file exists.
                           in.GenerationStopRequested = true;
                           in.OutputFileExists = true;
                         }),
                  "ReopenFolder Load Save Start ViewOutput ExpandAll CollapseAll ClearLinks "
                  "Help About"}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veltrix
