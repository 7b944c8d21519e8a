/*
 * Names the slot numbers by which the code fetches interface texts. Each number is the slot a
 * language file fills from its three-digit key, so MenuFile (2) comes from the line keyed "002",
 * and a slot the file leaves empty keeps its English text. Numbers up to 156 are the classic slots
 * and those from 900 on are own slots; ApplyLanguage loads both ranges the same way.
 */
#pragma once

// Names for the interface string slots the code reads by number. Captions of
// the main window are bound to their slots in CaptionTable.cpp.
namespace veltrix::Slot {

// Numbering starts at 1: slot 0 has no key, and SlotText answers it with an empty text.
inline constexpr int RootCaption = 1;
inline constexpr int MenuFile = 2;
inline constexpr int SelectFolderToIndex = 3;
// Gaps such as 4, 5 and 8 to 20 are slots named nowhere here; a language file may still fill them,
// since every slot from 1 to 156 is loaded.
inline constexpr int LoadProject = 6;
inline constexpr int SaveProject = 7;
inline constexpr int EditSelectedItem = 21;
inline constexpr int Filter = 41;
inline constexpr int ItemNameExists = 57;  // "Item with such name already exists! ..."
inline constexpr int FilesNotChosen = 53;
// A translation must keep each text at its number: the key, not the line order in the file, picks
// the slot.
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
// The classic slots named here all lie within LanguageFile::LastSlot (156), so each is loaded from
// a file.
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
// ExitButton and ClearLinksCaption have low numbers yet serve dialogs too; these groups follow
// use, not number order.
inline constexpr int ExitButton = 15;
inline constexpr int ClearLinksCaption = 30;
inline constexpr int StartButton = 149;
inline constexpr int StopButton = 150;

// The Options dialog's captions.
inline constexpr int OptionsCaption = 10;
// Apart from OptionsCaption, every number from 74 to 137 names one Options control.
inline constexpr int GeneralPage = 74;
inline constexpr int FilenamesGroup = 75;
inline constexpr int IndexFileLabel = 76;
inline constexpr int FramesetFileLabel = 77;
inline constexpr int HhcFileLabel = 78;
inline constexpr int ItemsTitlesGroup = 79;
inline constexpr int UseFilenames = 80;
inline constexpr int UseTitles = 81;
inline constexpr int UseHeadings = 82;
inline constexpr int LanguagesGroup = 83;
inline constexpr int InterfaceLanguageLabel = 84;
inline constexpr int EncodingLabel = 85;
inline constexpr int ProgramSettingsGroup = 86;
inline constexpr int ClearAddressBarLabel = 87;
inline constexpr int ClearButton = 88;
inline constexpr int CloseProgram = 89;
inline constexpr int AutoBrowse = 90;
inline constexpr int IntegrateToContextMenu = 91;
inline constexpr int PriorityGroup = 92;
inline constexpr int PriorityHigh = 93;
inline constexpr int PriorityNormal = 94;
inline constexpr int PriorityLow = 95;
inline constexpr int AppearancePage = 96;
inline constexpr int IndexFileTextGroup = 97;
inline constexpr int LinkColorActive = 98;
inline constexpr int LinkColorInactive = 99;
inline constexpr int LinkColorVisited = 100;
inline constexpr int UnderlineLinks = 101;
inline constexpr int HeadingFontSize = 102;
inline constexpr int FontSize = 103;
inline constexpr int HeadingColor = 104;
inline constexpr int FontFace = 105;
inline constexpr int BackgroundGroup = 106;
inline constexpr int BackgroundColor = 107;
inline constexpr int FramesetGroup = 110;
inline constexpr int FrameWidth = 111;
inline constexpr int AdvancedGroup = 112;
inline constexpr int ClickToOpenLists = 113;
inline constexpr int AddImages = 114;
inline constexpr int ChooseImagesGroup = 115;
inline constexpr int FolderImages = 116;
inline constexpr int TopicImages = 117;
inline constexpr int ProcessingPage = 118;
inline constexpr int TopLinksGroup = 119;
inline constexpr int AddTopLinks = 120;
inline constexpr int PositionLeft = 121;
inline constexpr int PositionCenter = 122;
inline constexpr int PositionRight = 123;
inline constexpr int BottomLinksGroup = 124;
inline constexpr int AddBottomLinks = 125;
inline constexpr int LinkTextGroup = 126;
inline constexpr int PreviousLabel = 127;
inline constexpr int ContentsLabel = 128;
inline constexpr int NextLabel = 129;
inline constexpr int LinkGraphicsGroup = 130;
inline constexpr int AddGraphicalLinks = 131;
inline constexpr int PreviewLabel = 132;
inline constexpr int SelectColorLabel = 133;
inline constexpr int PagesRebuildGroup = 134;
inline constexpr int RemoveIFrames = 135;
inline constexpr int ExternalLinksNewWindow = 136;
inline constexpr int ByDefault = 137;

// Our own slots (InterfaceStrings::OwnFirstSlot on). "$" takes a name or a
// number; texts with a number come as one and as many.
inline constexpr int InvalidFileName = 900;
// A file made only for the classic slots has no 9xx keys, so every own slot keeps its English text
// until a file adds keys like "901".
inline constexpr int FileCannotBeRenamed = 901;
// The one form; NamesLeftOut (903) holds the many form, and 904/905, 908/909 and 916/917 pair the
// same way.
inline constexpr int NameLeftOut = 902;
inline constexpr int NamesLeftOut = 903;
inline constexpr int FolderLeftOut = 904;
inline constexpr int FoldersLeftOut = 905;
inline constexpr int CannotRead = 906;
inline constexpr int CannotWrite = 907;
inline constexpr int PageLeftUnchanged = 908;
inline constexpr int PagesLeftUnchanged = 909;
inline constexpr int SkippedNoWritePermission = 910;
inline constexpr int SkippedOutsideFolder = 911;
inline constexpr int SkippedNotRegularFile = 912;
inline constexpr int NestsTooDeep = 913;
inline constexpr int PriorityNotPermitted = 914;
inline constexpr int HelpLink = 915;
inline constexpr int ProjectLineSkipped = 916;
inline constexpr int ProjectLinesSkipped = 917;
// Options controls for the additions beyond the classic outputs.
inline constexpr int CompileChm = 950;
// These follow at 950 after the unnamed 918-949, all still inside the own range that reaches 999.
inline constexpr int CleanTitles = 951;
inline constexpr int IndexContentsGroup = 952;
inline constexpr int ExcludeLabel = 953;
inline constexpr int FolderPages = 954;
inline constexpr int IndexStyleLabel = 955;
inline constexpr int IndexStyleClassic = 956;
inline constexpr int IndexStyleModern = 957;
inline constexpr int SyncWrites = 958;

}  // namespace veltrix::Slot
