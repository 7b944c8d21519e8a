#pragma once

#include <string>

// "Open in Veltrix" on every folder of the desktop's file manager. Here it
// is a desktop entry in the user's applications folder
// ($XDG_DATA_HOME/applications, else ~/.local/share/applications) that
// offers the program for folders (MimeType=inode/directory).
namespace veltrix {

// The caption the file manager shows, also inserted into the Options
// dialog's check box.
inline constexpr const char* OpenInVeltrix = "Open in Veltrix";

class ShellIntegration {
 public:
  virtual ~ShellIntegration() = default;

  // Whether the entry is in place.
  virtual bool Exists() const = 0;
  // Puts the entry in place, starting `programPath` with the folder as its
  // one argument. Failures are ignored; nothing but the entry's own file
  // (and the applications folder, when missing) is written.
  virtual void Register(const std::string& programPath) = 0;
  // Removes the entry when it is there; failures are ignored.
  virtual void Unregister() = 0;
};

// The system's shell integration.
ShellIntegration& PlatformShellIntegration();

// The file of the entry: `dataHome` (the user's data folder, ending in the
// separator) + "applications/veltrix-open-folder.desktop".
std::string DesktopEntryPath(const std::string& dataHome);

// The entry's text for `programPath`: the Exec line quotes the path as the
// desktop entry rules ask (double quotes, with backslash before '"', '`',
// '$' and '\\', every backslash then doubled by the string escape, "%" as
// "%%", line feed, carriage return and tab as the string escapes "\n", "\r"
// and "\t"), followed by the folder's field code. The entry's lines are
// fixed; no path can add or split one.
std::string DesktopEntryText(const std::string& programPath);

// A shell integration keeping its entry below `dataHome` (tests).
class DesktopEntryIntegration final : public ShellIntegration {
 public:
  explicit DesktopEntryIntegration(std::string dataHome) : dataHome_(std::move(dataHome)) {}
  bool Exists() const override;
  void Register(const std::string& programPath) override;
  void Unregister() override;

 private:
  std::string dataHome_;
};

}  // namespace veltrix
