// The two panels without widgets: chained reactions and stored keys.
#include "models/fileselectionpanel.h"
#include "models/renamingoptionspanel.h"
#include "models/storedvalue.h"
#include "settings/settingkeys.h"
#include "support/realfiles.h"
#include "support/recordingsettings.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

// Names come back in the model's own order and QStringList compares item by item, so the
// expectations below check the order of the rows as well as which files are there.
QStringList listed(FileListModel *files)
{
    QStringList names;
    for (int i = 0; i < files->count(); ++i)
        names.append(files->file(i).displayName);
    return names;
}

// Two "drives" made of two temporary folders.
struct TwoDrives
{
    // The folders live as long as this struct, so a test declares it before the panel that reads
    // them.
    TempFolder first;
    TempFolder second;
    // One drive has a label and the other an empty one, so the tests meet both forms of drive
    // text: the path followed by " [First]", and the bare path.
    DriveList drives() const
    {
        return DriveList({DriveInfo{first.path(), QStringLiteral("First")}, DriveInfo{second.path(), QString()}},
                         first.path());
    }
};

} // namespace

// Follows one drive change down the chain: the drive picks a folder, the folder refills the file
// list, and the settings record the writes in the order they were made.
TEST(FileSelectionPanel, DriveMovesFolderThenFilesAndStoresDirBeforeDrive)
{
    TwoDrives d;
    d.first.addFile("a.txt");
    d.second.addFolder("Photos");
    d.second.addFile("b.jpg");
    RecordingSettings settings;
    FileOperations files;
    FileSelectionPanel panel(files, settings, d.drives(), d.first.path());
    EXPECT_EQ(panel.driveText(), d.first.path() + QStringLiteral(" [First]"));
    EXPECT_EQ(listed(panel.fileList()), QStringList{"a.txt"});

    ASSERT_TRUE(panel.setDrive(d.second.path()));
    EXPECT_EQ(panel.dirPath(), d.second.path());
    // The subfolder Photos is on this drive too but must not appear among the files.
    EXPECT_EQ(listed(panel.fileList()), QStringList{"b.jpg"});
    // The writes were not cleared after construction, so this exact match also shows that building
    // the panel stored nothing.
    EXPECT_EQ(settings.writes, (QStringList{"Dir=" + d.second.path(), "Drive=" + d.second.path()}));

    // Each drive remembers its folder.
    ASSERT_TRUE(panel.setDirPath(d.second.path() + QStringLiteral("/Photos")));
    // A drive is accepted by its full text with the label here and by its bare path on the next
    // line. Leaving and coming back is what puts the remembered folder to the test.
    ASSERT_TRUE(panel.setDrive(d.first.path() + QStringLiteral(" [First]")));
    ASSERT_TRUE(panel.setDrive(d.second.path()));
    EXPECT_EQ(panel.dirPath(), d.second.path() + QStringLiteral("/Photos"));

    // Cleared so that the empty check at the end covers just the two refused calls.
    settings.writes.clear();
    EXPECT_FALSE(panel.setDrive(QStringLiteral("/no/such/drive")));
    EXPECT_FALSE(panel.setDirPath(d.second.path() + QStringLiteral("/gone")));
    EXPECT_EQ(panel.dirPath(), d.second.path() + QStringLiteral("/Photos"));
    EXPECT_TRUE(settings.writes.isEmpty());
}

TEST(FileSelectionPanel, FilterFollowsTypingAndStoresOnlyListChoices)
{
    TempFolder folder;
    // The extensions overlap on purpose: "jp" is the start of "jpg", so a filter that matched by
    // prefix would list a.jpg too early.
    folder.addFiles({"a.jpg", "b.gif", "c.txt", "d.jp"});
    RecordingSettings settings;
    FileOperations files;
    FileSelectionPanel panel(files, settings, DriveList({DriveInfo{QStringLiteral("/"), {}}}, folder.path()), folder.path());

    // Filter off: choosing from the list stores but doesn't narrow.
    panel.chooseFilterText(QStringLiteral("gif"));
    EXPECT_EQ(listed(panel.fileList()).size(), 4);
    EXPECT_EQ(settings.writes, QStringList{"Combo2=gif"});

    // With the filter on, the pattern is "*." followed by the text in the box. The placeholder is
    // treated like any other text, so it gives a pattern that matches none of these files.
    panel.setFilterText(FileSelectionPanel::kFilterPlaceholder);
    settings.writes.clear();
    ASSERT_TRUE(panel.setFilterState(Qt::Checked));
    EXPECT_EQ(panel.fileList()->pattern(), QStringLiteral("*.Choose or Type"));
    EXPECT_TRUE(listed(panel.fileList()).isEmpty());

    // The whole extension has to match at every keystroke: "j" finds nothing, "jp" finds d.jp but
    // not a.jpg, and "jpg" finds a.jpg but no longer d.jp.
    const struct
    {
        const char *typed;
        QStringList expected;
    } keystrokes[] = {{"j", {}}, {"jp", {"d.jp"}}, {"jpg", {"a.jpg"}}};
    for (const auto &k : keystrokes) {
        panel.setFilterText(QString::fromUtf8(k.typed));
        EXPECT_EQ(listed(panel.fileList()), k.expected) << k.typed;
    }
    // The one write comes from switching the filter on; the three typed texts left no Combo2
    // entry.
    EXPECT_EQ(settings.writes, QStringList{"Check1=1"});

    ASSERT_TRUE(panel.setFilterState(Qt::Unchecked));
    EXPECT_EQ(panel.fileList()->pattern(), QStringLiteral("*.*"));
    EXPECT_EQ(listed(panel.fileList()).size(), 4);
    // Qt's check states run from 0 to 2, so 3 is a value outside the enum and must be refused.
    EXPECT_FALSE(panel.setFilterState(Qt::CheckState(3)));
}

TEST(FileSelectionPanel, SelectAllAndTheJobItFills)
{
    TempFolder folder;
    for (int i = 1; i <= 12; ++i)
        folder.addFile(QByteArray("f") + QByteArray::number(i) + ".txt");
    RecordingSettings settings;
    FileOperations files;
    FileSelectionPanel panel(files, settings, DriveList({DriveInfo{QStringLiteral("/"), {}}}, folder.path()), folder.path());
    panel.selectAll();
    RenameJob job;
    panel.fillJob(job);
    // Checked before the selection, because all_of is true for an empty list and would pass if no
    // entries had been filled in.
    EXPECT_EQ(job.entries.size(), 12);
    EXPECT_TRUE(std::all_of(job.entries.begin(), job.entries.end(), [](const FileEntry &e) { return e.selected; }));
    EXPECT_EQ(job.folder, folder.path());

    // After a run the list is read again and nothing is selected.
    panel.applyRunOutcome(panel.filterText());
    // The twelve files are still in the folder, so row 0 exists and its cleared selection means
    // something.
    EXPECT_FALSE(panel.fileList()->isSelected(0));

    // Selecting everything in a list without rows has to be harmless.
    TempFolder empty;
    ASSERT_TRUE(panel.setDirPath(empty.path()));
    panel.selectAll();
    EXPECT_EQ(panel.fileList()->count(), 0);
}

TEST(RenamingOptionsPanel, TypeOpensItsInputsAndStoresItsIndex)
{
    struct Case
    {
        // The index as it is stored. -1 is accepted as well and opens the same inputs under the
        // same label as type 1.
        int type;
        bool name, extension, start, pad, remember;
        const char *label;
    };
    const Case cases[] = {
        {0, true, true, true, true, true, "New Name:"},       {1, true, false, true, true, true, "New Name:"},
        {2, false, true, false, false, false, "New Name:"},   {3, true, false, false, false, false, "New Prefix:"},
        {4, true, false, false, false, false, "New Suffix:"}, {-1, true, false, true, true, true, "New Name:"},
        {5, true, false, false, false, false, "Find:"},       {6, false, false, false, false, false, "New Name:"},
        {7, true, false, false, false, false, "Insert:"},     {8, false, false, false, false, false, "New Name:"},
        {9, true, false, true, true, true, "Pattern:"},
    };
    RecordingSettings settings;
    // One panel goes through all the cases, so each type must also undo what the one before it
    // set: going from 4 to -1 has to open the number inputs again.
    RenamingOptionsPanel panel(settings);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(panel.setRenamingType(c.type));
        EXPECT_EQ(panel.newNameEnabled(), c.name);
        EXPECT_EQ(panel.newExtensionEnabled(), c.extension);
        EXPECT_EQ(panel.startNumberEnabled(), c.start);
        EXPECT_EQ(panel.padEnabled(), c.pad);
        EXPECT_EQ(panel.rememberEnabled(), c.remember);
        EXPECT_TRUE(panel.filterEnabled());
        EXPECT_EQ(panel.nameLabel(), QString::fromUtf8(c.label));
        EXPECT_EQ(settings.values.value(QStringLiteral("Combo3")), QString::number(c.type));
    }
    // The count itself is refused, so the upper bound is exclusive.
    EXPECT_FALSE(panel.setRenamingType(kRenamingTypeCount));
}

TEST(RenamingOptionsPanel, StartingNumberCheckedOnKeyRelease)
{
    // Text that is no usable number is replaced by "1" and not stored: "12a" fails on its letter,
    // and 99999999999 is beyond a 32-bit integer. Empty or blank text stays in the box, also
    // unstored. Accepted text is stored exactly as typed, so " 7 " keeps its spaces and "1.5" its
    // fraction.
    struct Case
    {
        const char *typed;
        const char *boxAfter;
        const char *stored; // nullptr: nothing stored
    };
    const Case cases[] = {
        {"12", "12", "12"}, {"12a", "1", nullptr}, {"1.5", "1.5", "1.5"},         {"40000", "40000", "40000"},
        {"", "", nullptr},  {" ", " ", nullptr},   {"99999999999", "1", nullptr}, {" 7 ", " 7 ", " 7 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Fresh for each case, so a write from an earlier text can't be taken for one of this
        // case.
        RecordingSettings settings;
        RenamingOptionsPanel panel(settings);
        panel.setStartNumber(QString::fromUtf8(c.typed));
        // Setting the text does not check or store it; this call does both, which is why the two
        // come as a pair.
        panel.startNumberKeyReleased();
        EXPECT_EQ(panel.startNumber(), QString::fromUtf8(c.boxAfter));
        if (c.stored)
            EXPECT_EQ(settings.writes, QStringList{QStringLiteral("Text2=") + QString::fromUtf8(c.stored)});
        else
            EXPECT_TRUE(settings.writes.isEmpty());
    }
}

TEST(RenamingOptionsPanel, WhatEachInputStores)
{
    RecordingSettings settings;
    RenamingOptionsPanel panel(settings);
    panel.setNewName(QStringLiteral("T"));
    panel.setNewName(QStringLiteral("Tr"));
    panel.setNewExtension(QStringLiteral("png")); // typed: nothing stored
    panel.chooseNewExtension(QStringLiteral("gif"));
    panel.setStartNumber(QStringLiteral("9")); // by code: nothing stored
    panel.setPadState(Qt::Unchecked);
    panel.setRememberState(Qt::Checked);
    panel.setDontOverwriteState(Qt::Checked);
    panel.setDontOverwriteState(Qt::Checked); // unchanged: no second write
    EXPECT_FALSE(panel.setPadState(Qt::CheckState(7)));
    // The whole list is compared, so it also proves the silent calls silent: the typed "png", the
    // number set by code, the repeated check and the refused state 7.
    EXPECT_EQ(settings.writes, (QStringList{"Text1=T", "Text1=Tr", "Combo1=gif", "Check2=0", "Check3=1", "Check4=1"}));

    RenameJob job;
    panel.fillJob(job);
    EXPECT_EQ(job.firstStep().newExtension, QStringLiteral("gif"));
    // The job takes its values from the panel, not from the settings, so the number that was not
    // stored still reaches it.
    EXPECT_EQ(job.startNumber, QStringLiteral("9"));
    EXPECT_FALSE(job.padNumbers);
    EXPECT_TRUE(job.rememberStartNumber);
    EXPECT_TRUE(job.dontOverwrite);
}

// The first step keeps the designed keys, so an older settings file still
// reads; the steps after it are "moreSteps". Editing a later step leaves the
// designed keys alone, and a new first step rewrites them.
TEST(RenamingOptionsPanel, TheChainIsStoredAndRestored)
{
    RecordingSettings settings;
    RenamingOptionsPanel panel(settings);
    panel.setRenamingType(int(RenamingType::NameOnly));
    panel.setNewName(QStringLiteral("Trip"));
    // The new step becomes the current one and starts as a text replacement. The setters below
    // therefore edit step 1, where the new name serves as the text to find.
    panel.addStep();
    EXPECT_EQ(panel.stepCount(), 2);
    EXPECT_EQ(panel.currentStep(), 1);
    EXPECT_EQ(panel.renamingType(), RenamingType::ReplaceText);
    // Drops the writes made while the chain was built, so the loop below sees just those of
    // editing the second step.
    settings.writes.clear();
    panel.setNewName(QStringLiteral("IMG_"));
    panel.setReplacement(QStringLiteral("x"));
    for (const QString &write : settings.writes)
        EXPECT_TRUE(write.startsWith(QStringLiteral("moreSteps="))) << write.toStdString();
    EXPECT_EQ(settings.values.value(QStringLiteral("Text1")), QStringLiteral("Trip"));
    EXPECT_EQ(RenamingOptionsPanel::stepSummary(panel.steps()[1]), QStringLiteral("Replace \"IMG_\" with \"x\""));

    // Restored from what was stored, the chain is the same.
    RenamingOptionsPanel restored(settings);
    restored.setRenamingType(settings.values.value(QStringLiteral("Combo3")).toInt());
    restored.setNewName(settings.values.value(QStringLiteral("Text1")));
    restored.restoreEditOptions();
    restored.restoreMoreSteps();
    EXPECT_EQ(restored.steps(), panel.steps());

    // Moved up, the replace is the first step, under the designed keys.
    ASSERT_TRUE(panel.moveStep(1, -1));
    // The current position follows the moved step from 1 to 0, so editing goes on in the
    // replacement.
    EXPECT_EQ(panel.currentStep(), 0);
    EXPECT_EQ(settings.values.value(QStringLiteral("Combo3")), QString::number(int(RenamingType::ReplaceText)));
    EXPECT_EQ(settings.values.value(QStringLiteral("Text1")), QStringLiteral("IMG_"));
    EXPECT_EQ(settings.values.value(QStringLiteral("replaceWith")), QStringLiteral("x"));
    // The first step has no place above it, so the move is refused.
    EXPECT_FALSE(panel.moveStep(0, -1));

    // Removed, the chain is one step again and nothing follows it.
    ASSERT_TRUE(panel.removeStep(1));
    EXPECT_EQ(panel.stepCount(), 1);
    // A null QString equals an empty one, so this holds whether the key was emptied or has no
    // value.
    EXPECT_EQ(settings.values.value(QStringLiteral("moreSteps")), QString());
    EXPECT_FALSE(panel.removeStep(0)); // never the only one
}

// Each input of the table of kinds is stored under the settings' own key,
// with the same default.
TEST(RenamingOptionsPanel, StepInputsAreStoredUnderTheSettingKeys)
{
    // Compared with the table by position, so a new input must be added at the same place in both
    // lists.
    const SettingKey keys[] = {SettingKeys::NewName,           SettingKeys::NewExtension, SettingKeys::ReplaceWith,
                               SettingKeys::RegularExpression, SettingKeys::MatchCase,    SettingKeys::LetterCase,
                               SettingKeys::ApplyTo,           SettingKeys::Position,     SettingKeys::FromEnd,
                               SettingKeys::RemoveCount,       SettingKeys::PlainAscii,   SettingKeys::NormalForm,
                               SettingKeys::SafeFor,           SettingKeys::NameList,
                               SettingKeys::MissingText};
    // Must stop the test on a mismatch, since the loop runs over the table's size and would read
    // past the end of a shorter key list.
    ASSERT_EQ(std::size(keys), kStepInputs.size());
    for (size_t i = 0; i < kStepInputs.size(); ++i) {
        SCOPED_TRACE(keys[i].name);
        EXPECT_EQ(kStepInputs[i].storedKey, std::string_view(keys[i].name));
        EXPECT_EQ(kStepInputs[i].defaultValue, std::string_view(keys[i].defaultValue));
    }
}

// Stored digits are not Qt's enum values: "1" means Checked, which is 2 in Qt, and "2" means
// PartiallyChecked, which is 1. Casting the number straight to Qt::CheckState would swap the two.
TEST(StoredValue, RefusedTextsGiveNoValue)
{
    EXPECT_EQ(StoredCheckState(QStringLiteral("1")), Qt::Checked);
    EXPECT_EQ(StoredCheckState(QStringLiteral("2")), Qt::PartiallyChecked);
    EXPECT_FALSE(StoredCheckState(QStringLiteral("7")).has_value());
    EXPECT_FALSE(StoredCheckState(QStringLiteral("yes")).has_value());
    EXPECT_FALSE(StoredCheckState(QString()).has_value());
    EXPECT_EQ(StoredListIndex(QStringLiteral("3"), 5), 3);
    // The second argument is the number of list entries, so 3 fits in a list of five and 9 does
    // not.
    EXPECT_FALSE(StoredListIndex(QStringLiteral("9"), 5).has_value());
}

// The path stays the same while the folder behind it changes, so comparing paths could not notice
// the swap; the panel has to compare the folder's identity.
TEST(FileSelectionPanel, AFolderSwappedAtItsPathIsReadAgain)
{
    TempFolder parent;
    parent.addFolder("Photos");
    parent.addFile("Photos/a.jpg");
    const QString path = parent.path() + QStringLiteral("/Photos");
    RecordingSettings settings;
    FileOperations files;
    FileSelectionPanel panel(files, settings, DriveList({DriveInfo{QStringLiteral("/"), {}}}, path), path);
    EXPECT_FALSE(panel.readAgainIfFolderChanged());

    // Renamed rather than deleted, so the old and the new folder exist side by side and are surely
    // two different ones.
    ASSERT_TRUE(QDir(parent.path()).rename(QStringLiteral("Photos"), QStringLiteral("Old")));
    parent.addFolder("Photos");
    parent.addFile("Photos/b.jpg");
    RenameJob job;
    panel.fillJob(job);
    ASSERT_TRUE(job.listedFolder.has_value());
    // The job carries the identity from when the panel read its list, while ListFolder looks at
    // the path now. The difference shows that filling a job does not refresh the list.
    EXPECT_NE(*job.listedFolder, ListFolder(path, QStringLiteral("*.*"), RealFiles()).identity);
    EXPECT_TRUE(panel.readAgainIfFolderChanged());
    EXPECT_EQ(listed(panel.fileList()), QStringList{"b.jpg"});
    // Reading again also took over the new identity, so a second call finds nothing changed.
    EXPECT_FALSE(panel.readAgainIfFolderChanged());
}
