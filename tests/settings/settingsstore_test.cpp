// The per-user settings store on real files under a temporary configuration folder.
#include "settings/settingsstore.h"
#include "support/runprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each test points XDG_CONFIG_HOME at a fresh temporary folder before it builds a store, then
// writes settings and checks what another reader gets back or where the file landed. The fixture
// owns that folder and puts the environment back afterwards. Some tests go round the store and
// place damaged bytes, a folder or a FIFO at its path. Another runs the program named by
// SETTINGS_PROBE, which inherits the redirected variable and so works on the same files.
const QString kProbe = QStringLiteral(SETTINGS_PROBE);

class SettingsStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so no store is written without the redirection
        // in place.
        ASSERT_TRUE(m_config.isValid());
        m_previous = qgetenv("XDG_CONFIG_HOME");
        // qgetenv gives an empty array both for an unset variable and for one set to nothing; this
        // flag lets TearDown tell them apart.
        m_hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    void TearDown() override
    {
        if (m_hadPrevious)
            qputenv("XDG_CONFIG_HOME", m_previous);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QString configPath(const QString &relative) const { return m_config.filePath(relative); }

    QTemporaryDir m_config;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// Creates the parent folders first, because QFile::open does not. False means the file could not
// be opened or took fewer bytes than given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST_F(SettingsStoreTest, ValuesRoundTripExactlyInTheProductsOwnFile)
{
    // Texts that an INI-style file could misread: separators, comment and section marks, escapes,
    // and blanks at either end. The last one is null, but QString compares null and empty as
    // equal, so only emptiness is checked.
    const QString values[] = {
        QStringLiteral("a;b"),
        QStringLiteral("x=y"),
        QStringLiteral("  leading blanks"),
        QStringLiteral("trailing  "),
        QStringLiteral("a,b"),
        QStringLiteral("@Variant(0)"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("back\\slash"),
        QStringLiteral("line\nbreak\ttab"),
        QStringLiteral("Ärger 日本 ✓"),
        QStringLiteral("#not a comment"),
        QStringLiteral("[Settings]"),
        QStringLiteral("/home/user/My Files"),
        QString(),
    };
    SettingsStore writer(QStringLiteral("Renamer"));
    for (const QString &value : values) {
        SCOPED_TRACE(value.toStdString());
        writer.setValue(SettingKeys::NewName, value);
        // A second store reads while the writer is still alive, so a value must be visible before
        // the writer is destroyed.
        EXPECT_EQ(SettingsStore(QStringLiteral("Renamer")).value(SettingKeys::NewName), value);
    }

    EXPECT_EQ(writer.filePath(), configPath(QStringLiteral("Renamer/Renamer.conf")));
    // Read without the store, so the layout on disk is checked too: the section header comes first
    // and ends in a bare line feed.
    QFile file(writer.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("[Settings]\n"));
}

TEST_F(SettingsStoreTest, UnwrittenKeysGiveTheReadersDefault)
{
    SettingsStore store(QStringLiteral("Renamer"));
    // The one-argument form picks a default by key, here "1", "0" or empty; the two-argument form
    // returns the caller's.
    EXPECT_EQ(store.value(SettingKeys::DontOverwrite), QStringLiteral("1"));
    EXPECT_EQ(store.value(SettingKeys::FilterOn), QStringLiteral("0"));
    EXPECT_EQ(store.value(SettingKeys::Drive), QString());
    EXPECT_EQ(store.value(QStringLiteral("Text2"), QStringLiteral("given")), QStringLiteral("given"));

    // An empty value is a value: it does not fall back to the default.
    store.setValue(SettingKeys::StartNumber, QString());
    EXPECT_EQ(store.value(SettingKeys::StartNumber), QString());
    EXPECT_EQ(store.value(SettingKeys::ShowHelp), QStringLiteral("1"));
}

TEST_F(SettingsStoreTest, EachProductNameHasItsOwnStoreAndOddNamesAFixedSafeOne)
{
    struct Case
    {
        QString product;
        bool ownName; // false: mapped to the fixed safe name
    };
    // The explicit length 10 keeps the NUL inside its name; without it the conversion would stop
    // at "nul". The 260-letter name is longer than the 255 bytes that common Linux file systems
    // allow for one name.
    const Case cases[] = {
        {QStringLiteral("Renamer"), true},
        {QStringLiteral("Renamer Pro"), true},
        {QStringLiteral("renamer"), true},
        {QStringLiteral("Prüf Renamer ✓"), true},
        {QStringLiteral(" spaced "), true},
        {QStringLiteral(".hidden"), true},
        {QStringLiteral("a,b;c=d [x]"), true},
        {QString(), false},
        {QStringLiteral("/"), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../escape"), false},
        {QString::fromUtf8("nul\0inside", 10), false},
        {QString(260, u'n'), false},
    };
    // All writes come before the first read, so two names sharing a file by mistake would show:
    // "Renamer" must still hold 0 after "renamer" has stored 2.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        SettingsStore(cases[i].product).setValue(SettingKeys::FilterExtension, QString::number(i));

    // The rejected names share one file, where the last write wins. With 14 rows that is "13",
    // which holds only while the last row is a rejected name.
    const QString lastSafeNameWriter = QString::number(std::size(cases) - 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.product.toStdString());
        const SettingsStore store(c.product);
        const QString name = c.ownName ? c.product : QStringLiteral("unnamed-product");
        EXPECT_EQ(store.filePath(), configPath(name + u'/' + name + QStringLiteral(".conf")));
        EXPECT_EQ(store.value(SettingKeys::FilterExtension), c.ownName ? QString::number(i) : lastSafeNameWriter);
    }
}

TEST_F(SettingsStoreTest, UnreadableOrGarbageFileGivesTheDefaults)
{
    struct Case
    {
        const char *name;
        QByteArray contents; // empty: a folder stands where the file should be
    };
    // The NUL is joined on as a one-byte array, since a C string literal would be cut off at it.
    const Case cases[] = {
        {"binary garbage", QByteArray(1, '\0') + "\xff\xfe[Sett\nings]]]==\n\x01\x02 = \n\x80\x81"},
        {"values that are not text",
         "[Settings]\nCheck2=@Variant(" + QByteArray(1, '\0') + "\x13garbage)\nCombo3=a, b, c\nText2=@Invalid()\n"},
        {"a folder in the file's place", QByteArray()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the product name, which gives each case its own file.
        const QString product = QString::fromUtf8(c.name);
        SettingsStore store(product);
        // The store has to exist first, as its filePath() says where the damage goes.
        if (c.contents.isEmpty())
            ASSERT_TRUE(QDir().mkpath(store.filePath()));
        else
            ASSERT_TRUE(writeFile(store.filePath(), c.contents));

        EXPECT_EQ(store.value(SettingKeys::PadNumbers), QStringLiteral("1"));
        EXPECT_EQ(store.value(SettingKeys::RenamingType), QString());
        EXPECT_EQ(store.value(SettingKeys::StartNumber), QStringLiteral("1"));
        store.setValue(SettingKeys::PadNumbers, QStringLiteral("0")); // must not crash, whatever it achieves
    }
}

TEST_F(SettingsStoreTest, AnotherProcessSeesOurWritesAndKeepsOurKeys)
{
    SettingsStore store(QStringLiteral("Renamer"));
    store.setValue(SettingKeys::NewName, QStringLiteral("mine ✓"));

    const ProcessResult read = RunProcess(
        kProbe, {QStringLiteral("Renamer"), QStringLiteral("get"), QStringLiteral("Text1"), QStringLiteral("default")});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    // The match is exact, so even a line break added by the probe would fail it.
    EXPECT_EQ(read.out, QStringLiteral("mine ✓"));

    const ProcessResult write = RunProcess(
        kProbe, {QStringLiteral("Renamer"), QStringLiteral("set"), QStringLiteral("Dir"), QStringLiteral("/theirs")});
    ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
    // This store was built before the other process wrote, yet it must pick up the new value, and
    // the key it stored itself must survive that write.
    EXPECT_EQ(store.value(SettingKeys::Folder), QStringLiteral("/theirs"));
    EXPECT_EQ(store.value(SettingKeys::NewName), QStringLiteral("mine ✓"));

    const ProcessResult otherProduct = RunProcess(
        kProbe,
        {QStringLiteral("Renamer Pro"), QStringLiteral("get"), QStringLiteral("Text1"), QStringLiteral("default")});
    EXPECT_EQ(otherProduct.out, QStringLiteral("default"));
}

TEST_F(SettingsStoreTest, AFileThatIsNotARegularFileIsIgnored)
{
    const QString path = configPath(QStringLiteral("Renamer/Renamer.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    // Opening a FIFO for reading normally blocks until a writer appears, so a store that simply
    // opened its path would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    SettingsStore store(QStringLiteral("Renamer"));
    // Without this check, a store using some other path would find no file and return the same
    // default below.
    ASSERT_EQ(store.filePath(), path);
    EXPECT_EQ(store.value(SettingKeys::DontOverwrite), QStringLiteral("1"));
    store.setValue(SettingKeys::NewName, QStringLiteral("x"));
    // The write is dropped, not kept in memory: reading the key back gives empty, not "x".
    EXPECT_EQ(store.value(SettingKeys::NewName), QString());
    struct stat status;
    // lstat doesn't follow links, so this shows that the FIFO itself is still there and was not
    // replaced by a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}
