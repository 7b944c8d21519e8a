#pragma once

// Names for the interface string slots the code reads by number. Captions of
// the main window are bound to their slots in CaptionTable.cpp.
namespace veltrix::Slot {

inline constexpr int RootCaption = 1;
inline constexpr int MenuFile = 2;
inline constexpr int SelectFolderToIndex = 3;
inline constexpr int LoadProject = 6;
inline constexpr int SaveProject = 7;
inline constexpr int EditSelectedItem = 21;
inline constexpr int Filter = 41;
inline constexpr int ItemNameExists = 57;  // "Item with such name already exists! ..."
inline constexpr int FilesNotChosen = 53;
inline constexpr int FolderNotSelected = 54;
inline constexpr int OpenedFolder = 55;
inline constexpr int FileCannotBeSaved = 56;
inline constexpr int FileExistsOverwrite = 58;
inline constexpr int FileNotFound = 59;
inline constexpr int FileCannotBeLoaded = 60;
inline constexpr int IndexFileNameMissing = 61;
inline constexpr int FramesetFileNameMissing = 62;
inline constexpr int HhcFileNameMissing = 63;
inline constexpr int IndexingNotFinished = 64;
inline constexpr int ConfirmExit = 65;
inline constexpr int UnsavedDataLost = 66;
inline constexpr int FileCannotBeDeleted = 67;
inline constexpr int EnterNewName = 68;
inline constexpr int ChangesNotFound = 69;
inline constexpr int SendToTrash = 70;
inline constexpr int ChooseFileTypes = 71;
inline constexpr int ColumnName = 72;
inline constexpr int ColumnType = 73;
inline constexpr int Processing = 118;
inline constexpr int FolderDoesNotExist = 143;
inline constexpr int FilePath = 144;
inline constexpr int LoadedFiles = 145;
inline constexpr int MissingFilesContinue = 146;
inline constexpr int FileOutsideProject = 147;
inline constexpr int ChooseFolder = 148;

// The small dialogs' captions.
inline constexpr int AddressLabel = 36;
inline constexpr int SelectAll = 42;
inline constexpr int ImageLabel = 108;
inline constexpr int ClearAll = 109;
inline constexpr int Cancel = 138;
inline constexpr int TipOfTheDay = 139;
inline constexpr int ShowTipsAtStartup = 140;
inline constexpr int NextTip = 141;
inline constexpr int CloseButton = 142;
inline constexpr int ExitButton = 15;
inline constexpr int ClearLinksCaption = 30;
inline constexpr int StartButton = 149;
inline constexpr int StopButton = 150;

}  // namespace veltrix::Slot
