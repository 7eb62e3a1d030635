// Replacing text and changing letter case: every rule on a table of names,
// and the jobs refused before any file is touched.
#include "core/naming/nameeditor.h"
#include "core/naming/renamevalidation.h"

#include <gtest/gtest.h>

namespace {

RenameJob replaceJob(const char *find, const char *with, bool regex = false, bool matchCase = false,
                     NamePart part = NamePart::Name)
{
    RenameJob job;
    job.type = RenamingType::ReplaceText;
    job.newName = QString::fromUtf8(find);
    job.edit.replacement = QString::fromUtf8(with);
    job.edit.regularExpression = regex;
    job.edit.matchCase = matchCase;
    job.edit.part = part;
    job.entries = {FileEntry{QStringLiteral("x"), true, {}}};
    return job;
}

RenameJob caseJob(LetterCase letterCase, NamePart part = NamePart::Name)
{
    RenameJob job;
    job.type = RenamingType::ChangeCase;
    job.edit.letterCase = letterCase;
    job.edit.part = part;
    job.entries = {FileEntry{QStringLiteral("x"), true, {}}};
    return job;
}

struct Case
{
    const char *label;
    RenameJob job;
    QByteArray from;
    QByteArray to; // empty: the file fails with `reason`
    const char *reason = "";
};

} // namespace

TEST(NameEditor, EditsEachNameAsTheUserAsked)
{
    const Case cases[] = {
        {"letter case ignored", replaceJob("img_", "Trip "), "IMG_0001.JPG", "Trip 0001.JPG"},
        {"every occurrence, left to right", replaceJob(" ", "_"), "a b  c.txt", "a_b__c.txt"},
        {"replaced by nothing", replaceJob("-copy", ""), "photo-copy.jpg", "photo.jpg"},
        {"match case leaves other cases", replaceJob("img", "x", false, true), "IMG_img.jpg", "IMG_x.jpg"},
        {"Unicode letters ignore case", replaceJob("ÉTÉ", "hiver"), "été 2024.jpg", "hiver 2024.jpg"},
        {"literal text is not an expression", replaceJob("a.b", "-"), "a.b axb.txt", "- axb.txt"},
        {"nothing found keeps the name", replaceJob("zzz", "y"), "keep.txt", "keep.txt"},
        {"only the name by default", replaceJob("jpg", "x"), "jpg.jpg", "x.jpg"},
        {"the extension", replaceJob("jpeg", "jpg", false, false, NamePart::Extension), "jpeg.JPEG", "jpeg.jpg"},
        {"an extension edited away takes its dot",
         replaceJob("bak", "", false, false, NamePart::Extension), "list.txt.bak", "list.txt"},
        {"no extension to edit", replaceJob("a", "b", false, false, NamePart::Extension), "banana", "banana"},
        {"the whole name", replaceJob(".tar.gz", ".tgz", false, false, NamePart::Whole), "src.tar.gz", "src.tgz"},
        {"groups", replaceJob(R"(^(\d{4})(\d{2})(\d{2})_)", R"(\1-\2-\3 )", true), "20240701_beach.jpg",
         "2024-07-01 beach.jpg"},
        {"groups swapped, backslash kept", replaceJob(R"((\w+)-(\w+))", R"(\2\\\1)", true), "ab-cd.txt",
         R"(cd\ab.txt)"},
        {"a group that took no part inserts nothing", replaceJob("(x)|y", "[\\1]", true), "xy.txt", "[x][].txt"},
        {"empty matches move on a character", replaceJob("z*", "-", true), "ab.txt", "-a-b-.txt"},
        {"\\w knows letters beyond ASCII", replaceJob(R"(\w+)", "W", true), "größe 1.txt", "W W.txt"},
        {"nothing left of the name", replaceJob(".*", "", true), "a.txt", "", "Nothing would be left of the name."},
        {"only an extension left of the whole name", replaceJob("photo", "", false, false, NamePart::Whole),
         "photo.jpg", "", "Nothing would be left of the name."},
        {"a letter that folds into ASCII", replaceJob("k", "x"), "\u212A2.txt", "x2.txt"},
        {"stray bytes are kept and match nothing", replaceJob("img", "P"), "x\xff\xfeIMG.JPG", "x\xff\xfeP.JPG"},
        {"backtracking without end stops", replaceJob("(a*)*b", "", true), QByteArray(60, 'a') + "_b.txt", "",
         "The regular expression takes too long to match this name."},

        {"lower case", caseJob(LetterCase::Lower), "IMG_0001.JPG", "img_0001.JPG"},
        {"upper case, full mappings", caseJob(LetterCase::Upper), "straße.txt", "STRASSE.txt"},
        {"title case", caseJob(LetterCase::Title), "the lord of the_rings.MKV", "The Lord Of The_Rings.MKV"},
        {"title case: apostrophes and digits", caseJob(LetterCase::Title), "DON'T stop 2nd-TIME.txt",
         "Don't Stop 2nd-Time.txt"},
        {"title case beyond ASCII", caseJob(LetterCase::Title), "élan ÉTÉ.txt", "Élan Été.txt"},
        {"sentence case", caseJob(LetterCase::Sentence), "01 THE best OF.mp3", "01 The best of.mp3"},
        {"the extension in lower case", caseJob(LetterCase::Lower, NamePart::Extension), "The_Rings.MKV",
         "The_Rings.mkv"},
        {"the whole name in upper case", caseJob(LetterCase::Upper, NamePart::Whole), "a.b.c", "A.B.C"},
        {"not UTF-8: ASCII letters only", caseJob(LetterCase::Upper), "ab\xe9\xff.txt", "AB\xe9\xff.txt"},
        {"not UTF-8: title case by ASCII words", caseJob(LetterCase::Title), "ab\xe9" "cd ef.txt",
         "Ab\xe9" "Cd Ef.txt"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(ValidateRenameJob(c.job), std::nullopt) << c.label;
        NameEditor editor(c.job);
        QString failure;
        EXPECT_EQ(editor.edit(c.from, &failure), c.to) << c.label;
        EXPECT_EQ(failure, QString::fromUtf8(c.reason)) << c.label;
    }
}

TEST(NameEditor, RefusesAJobThatCantRun)
{
    struct Refused
    {
        const char *label;
        RenameJob job;
        const char *message;
    };
    const Refused cases[] = {
        {"no text to find", replaceJob("", "x"), "You must enter the text to find."},
        {"a slash in the replacement", replaceJob("a", "x/y"),
         "The replacement must not contain a slash (/) or a null character."},
        {"an invalid expression, and where", replaceJob("ab(c", "", true),
         "The regular expression is not valid: missing closing parenthesis (at character 5)."},
        {"the place counts characters", replaceJob("éé[", "", true),
         "The regular expression is not valid: missing terminating ] for character class (at character 4)."},
        {"a group the expression lacks", replaceJob("(a)", "\\2", true),
         "The replacement inserts group \\2, but the regular expression has no group 2."},
    };
    for (const Refused &c : cases)
        EXPECT_EQ(ValidateRenameJob(c.job), QString::fromUtf8(c.message)) << c.label;
    RenameJob nul = replaceJob("a", "");
    nul.edit.replacement = QStringLiteral("x") + QChar(u'\0');
    EXPECT_EQ(ValidateRenameJob(nul), QStringLiteral("The replacement must not contain a slash (/) or a null character."));

    // What is no problem: a blank to find, a slash to find (it matches
    // nothing), "\1" taken literally without an expression.
    EXPECT_EQ(ValidateRenameJob(replaceJob(" ", "_")), std::nullopt);
    EXPECT_EQ(ValidateRenameJob(replaceJob("/", "_")), std::nullopt);
    EXPECT_EQ(ValidateRenameJob(replaceJob("a", "\\1")), std::nullopt);
}
