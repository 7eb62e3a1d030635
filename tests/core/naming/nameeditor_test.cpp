// Replacing text, changing letter case, inserting text and removing
// characters: every rule on a table of names, and the jobs refused before
// any file is touched.
#include "core/naming/nameeditor.h"
#include "core/naming/renamevalidation.h"

#include "support/programwords.h"
#include "support/runprocess.h"

#include <gtest/gtest.h>

namespace {

// Builds a job of one replace step. Unless a test says otherwise, the text is literal, letter case
// is ignored and just the name before the extension is edited. The entry "x" is never the name
// edited: the tests pass their own names straight to the editor, so a row's result depends on the
// step alone.
RenameJob replaceJob(const char *find, const char *with, bool regex = false, bool matchCase = false,
                     NamePart part = NamePart::Name)
{
    RenameJob job;
    job.firstStep().type = RenamingType::ReplaceText;
    // The text to find travels in newName, the same field that carries the text to insert in
    // insertJob. The step's type alone tells which meaning applies, so type and newName have to be
    // set together.
    job.firstStep().newName = QString::fromUtf8(find);
    job.firstStep().edit.replacement = QString::fromUtf8(with);
    job.firstStep().edit.regularExpression = regex;
    job.firstStep().edit.matchCase = matchCase;
    job.firstStep().edit.part = part;
    job.entries = {FileEntry{QStringLiteral("x"), true, {}}};
    return job;
}

// Builds a change-case job. newName keeps its default here, and validation must accept that,
// because each letter-case row passes through ValidateRenameJob before it is edited.
RenameJob caseJob(LetterCase letterCase, NamePart part = NamePart::Name)
{
    RenameJob job;
    job.firstStep().type = RenamingType::ChangeCase;
    job.firstStep().edit.letterCase = letterCase;
    job.firstStep().edit.part = part;
    job.entries = {FileEntry{QStringLiteral("x"), true, {}}};
    return job;
}

// Builds an insert job. The position is a gap between characters, counted from the start or, with
// fromEnd, from the end: "-" at 2 from the end turns "abcd" into "ab-cd", and 0 from the end is
// behind the last character. A position beyond the text lands at its far edge, so 99 in "ab"
// appends and 99 from the end puts the text first.
RenameJob insertJob(const char *text, int at, bool fromEnd = false, NamePart part = NamePart::Name)
{
    RenameJob job;
    job.firstStep().type = RenamingType::InsertText;
    job.firstStep().newName = QString::fromUtf8(text);
    job.firstStep().edit.position = at;
    job.firstStep().edit.fromEnd = fromEnd;
    job.firstStep().edit.part = part;
    job.entries = {FileEntry{QStringLiteral("x"), true, {}}};
    return job;
}

// Builds a remove job; note that the count comes before the position. With fromEnd, the position
// is how many characters stay at the end, and the count is taken from those before them: count 2
// at 1 on "abcdef" keeps "f", drops "de" and gives "abcf". A count that runs past either edge
// removes what is there.
RenameJob removeJob(int count, int at, bool fromEnd = false, NamePart part = NamePart::Name)
{
    RenameJob job;
    job.firstStep().type = RenamingType::RemoveCharacters;
    job.firstStep().edit.count = count;
    job.firstStep().edit.position = at;
    job.firstStep().edit.fromEnd = fromEnd;
    job.firstStep().edit.part = part;
    job.entries = {FileEntry{QStringLiteral("x"), true, {}}};
    return job;
}

// One row: a job, the name it gets and the name it must give. Names are bytes and not QString,
// because some rows hold bytes that are not UTF-8 and those must come back unchanged.
struct Case
{
    const char *label;
    RenameJob job;
    QByteArray from;
    QByteArray to; // empty: the file fails with `reason`
    // Rows that succeed leave this empty, and the test compares it as well, so a correct name
    // together with a failure message still fails the row.
    const char *reason = "";
};

} // namespace

// Runs each row as a job would go: validation first, then the edit. A row may fail in the edit,
// with a reason, but no row may be refused beforehand; refused jobs have their own test below.
TEST(NameEditor, EditsEachNameAsTheUserAsked)
{
    // Some literals are split, as in "ab\xe9" "cd ef.txt", because a hex escape takes in every hex
    // digit after it, and "\xe9cd" would be read as one oversized value. In the row for groups
    // that took no part, "xy" has two matches: x fills group 1 and gives "[x]", y leaves it unset
    // and gives "[]". In the backtracking row, the underscore keeps the run of 60 a's from
    // reaching the b, so the matcher would try a vast number of ways to divide the run; the edit
    // has to give up with a message.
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
        {"title case takes title-case letters", caseJob(LetterCase::Title), "\u01c6emal \u01c4A.txt",
         "\u01c5emal \u01c5a.txt"},
        {"title case of a ligature", caseJob(LetterCase::Title), "\ufb01sh \ufb02at.txt", "Fish Flat.txt"},
        {"a combining mark is part of its word", caseJob(LetterCase::Title), "re\u0301sume\u0301 cafe\u0301s.txt",
         "Re\u0301sume\u0301 Cafe\u0301s.txt"},
        {"lower case with a final sigma", caseJob(LetterCase::Lower), "\u039f\u0394\u039f\u03a3 \u03a3\u0391.txt",
         "\u03bf\u03b4\u03bf\u03c2 \u03c3\u03b1.txt"},
        {"title case with a final sigma", caseJob(LetterCase::Title), "\u039f\u0394\u039f\u03a3.txt",
         "\u039f\u03b4\u03bf\u03c2.txt"},
        {"sentence case takes title-case letters", caseJob(LetterCase::Sentence), "- \u01c6EMAL X.txt",
         "- \u01c5emal x.txt"},
        {"the extension in lower case", caseJob(LetterCase::Lower, NamePart::Extension), "The_Rings.MKV",
         "The_Rings.mkv"},
        {"the whole name in upper case", caseJob(LetterCase::Upper, NamePart::Whole), "a.b.c", "A.B.C"},
        {"not UTF-8: ASCII letters only", caseJob(LetterCase::Upper), "ab\xe9\xff.txt", "AB\xe9\xff.txt"},
        {"not UTF-8: title case by ASCII words", caseJob(LetterCase::Title), "ab\xe9" "cd ef.txt",
         "Ab\xe9" "Cd Ef.txt"},

        {"insert at the start", insertJob("2024 ", 0), "Trip.jpg", "2024 Trip.jpg"},
        {"insert inside", insertJob("-", 4), "IMG_0001.JPG", "IMG_-0001.JPG"},
        {"insert past the end: at the end", insertJob("!", 99), "ab.txt", "ab!.txt"},
        {"insert from the end, 0: after the last", insertJob("_x", 0, true), "ab.txt", "ab_x.txt"},
        {"insert from the end", insertJob("-", 2, true), "abcd.txt", "ab-cd.txt"},
        {"insert from the end past the start: at the start", insertJob("-", 99, true), "ab.txt", "-ab.txt"},
        {"insert counts characters", insertJob("-", 2), "éét.txt", "éé-t.txt"},
        {"insert into a name that is not UTF-8 counts bytes", insertJob("-", 2), "\xe9\xe9t.txt",
         "\xe9\xe9-t.txt"},
        {"insert into the extension", insertJob("e", 2, false, NamePart::Extension), "a.jpg", "a.jpeg"},
        {"insert a blank", insertJob(" ", 1), "ab.txt", "a b.txt"},
        {"insert into a name without extension", insertJob("_", 1), "README", "R_EADME"},
        {"insert into the whole name", insertJob("x", 0, true, NamePart::Whole), "a.txt", "a.txtx"},

        {"remove from the start", removeJob(4, 0), "IMG_0001.JPG", "0001.JPG"},
        {"remove inside", removeJob(2, 1), "abcdef.txt", "adef.txt"},
        {"remove past the end: what there is", removeJob(10, 3), "abcdef.txt", "abc.txt"},
        {"remove starting past the end: nothing", removeJob(2, 10), "abc.txt", "abc.txt"},
        {"remove from the end", removeJob(2, 0, true), "photo_01.jpg", "photo_.jpg"},
        {"remove from the end, ending before the last", removeJob(2, 1, true), "abcdef.txt", "abcf.txt"},
        {"remove from the end, past the start", removeJob(10, 2, true), "abcdef.txt", "ef.txt"},
        {"remove counts characters", removeJob(1, 1), "aéb.txt", "ab.txt"},
        {"remove in a name that is not UTF-8 counts bytes", removeJob(1, 1), "a\xe9\xff" "b.txt", "a\xff" "b.txt"},
        {"remove nothing", removeJob(0, 1), "abc.txt", "abc.txt"},
        {"remove the whole extension takes its dot", removeJob(3, 0, false, NamePart::Extension), "a.txt", "a"},
        {"nothing left of the name", removeJob(3, 0), "abc.txt", "", "Nothing would be left of the name."},
    };
    for (const Case &c : cases) {
        // ASSERT leaves the whole test at the first refused job, so later rows don't run. The
        // EXPECT lines below let the loop go on and report every wrong row.
        ASSERT_EQ(ValidateRenameJob(c.job), std::nullopt) << c.label;
        // A new editor for each row keeps anything it may hold for one step from reaching the
        // next.
        NameEditor editor(c.job.firstStep());
        QString failure;
        // A failed edit has to return an empty name as well as set the message. That is why the
        // failing rows leave the expected name empty and both values are checked.
        EXPECT_EQ(editor.edit(c.from, &failure), c.to) << c.label;
        EXPECT_EQ(failure, QString::fromUtf8(c.reason)) << c.label;
    }
}

// Calls validation alone and builds no editor: these mistakes must be found from the job itself,
// before there is a name to edit. The full message is compared, including the place it reports.
TEST(NameEditor, RefusesAJobThatCantRun)
{
    struct Refused
    {
        const char *label;
        RenameJob job;
        const char *message;
    };
    // Places count from 1 and in characters. "ab(c" has four, and the missing parenthesis is
    // noticed behind the last, so the place is 5. "éé[" is three characters but five bytes; the
    // expected 4 shows that bytes are not what is counted. In "a|*b" the place is the star itself,
    // the third character.
    const Refused cases[] = {
        {"no text to find", replaceJob("", "x"), "You must enter the text to find."},
        {"a slash in the replacement", replaceJob("a", "x/y"),
         "The replacement must not contain a slash (/) or a null character."},
        {"an invalid expression, and where", replaceJob("ab(c", "", true),
         "The regular expression is not valid: missing closing parenthesis (at character 5)."},
        {"the place counts characters", replaceJob("éé[", "", true),
         "The regular expression is not valid: missing terminating ] for character class (at character 4)."},
        {"nothing to repeat", replaceJob("a|*b", "", true),
         "The regular expression is not valid: nothing to repeat (at character 3)."},
        {"a bad escape", replaceJob("a\\yb", "", true),
         "The regular expression is not valid: a backslash followed by a character it can't escape (at character 3)."},
        {"a group that doesn't exist", replaceJob("(a)\\2", "", true),
         "The regular expression is not valid: a reference to a group that doesn't exist (at character 5)."},
        {"a lookbehind of any length", replaceJob("(?<=a+)b", "", true),
         "The regular expression is not valid: a lookbehind must match a fixed number of characters (at character 1)."},
        {"a group the expression lacks", replaceJob("(a)", "\\2", true),
         "The replacement inserts group \\2, but the regular expression has no group 2."},
        {"no text to insert", insertJob("", 0), "You must enter the text to insert."},
        {"a slash in the text to insert", insertJob("a/b", 0),
         "The text to insert must not contain a slash (/) or a null character."},
        {"a negative position", insertJob("a", -1), "The position must be a whole number, 0 or more."},
        {"a negative position to remove at", removeJob(1, -2), "The position must be a whole number, 0 or more."},
        {"a negative count", removeJob(-1, 0),
         "The number of characters to remove must be a whole number, 0 or more."},
    };
    // Validation returns an optional, so a job that is wrongly accepted compares unequal to the
    // message and fails here too.
    for (const Refused &c : cases)
        EXPECT_EQ(ValidateRenameJob(c.job), QString::fromUtf8(c.message)) << c.label;
    // The null character is put in after the job is built, because replaceJob takes a C string and
    // the text would end at the null.
    RenameJob nul = replaceJob("a", "");
    nul.firstStep().edit.replacement = QStringLiteral("x") + QChar(u'\0');
    EXPECT_EQ(ValidateRenameJob(nul), QStringLiteral("The replacement must not contain a slash (/) or a null character."));

    // What is no problem: a blank to find, a slash to find (it matches
    // nothing), "\1" taken literally without an expression.
    EXPECT_EQ(ValidateRenameJob(replaceJob(" ", "_")), std::nullopt);
    EXPECT_EQ(ValidateRenameJob(replaceJob("/", "_")), std::nullopt);
    EXPECT_EQ(ValidateRenameJob(replaceJob("a", "\\1")), std::nullopt);
}

// Every match replaced as Perl's s///g replaces it, empty matches included:
// after one, the next try at the same place must not be empty.
TEST(NameEditor, ReplacesEveryMatchAsPerlDoes)
{
    struct Case
    {
        const char *find;
        const char *with;
        const char *name;
    };
    // No results are listed, since perl supplies them. Two rows by hand: "|a" on "a" first matches
    // empty at 0, then must take the a at the same place, then matches empty at the end, giving
    // "---". "a*" on "baaac" gives "-b--c-": after the run of a's, an empty match before the c
    // still counts, because the match before it was not empty.
    const Case cases[] = {
        {"|a", "-", "a"},         {".*?", "-", "ab"},        {"z*", "-", "ab"},      {"a*", "-", "baaac"},
        {"a|", "-", "aab"},       {"\\b", "|", "ab cd"},   {"(?=b)", "-", "abab"}, {"x?", "_", "\u00e9x\u00e9"},
        {"\\d*", "#", "a12b"},  {"(?<=a)", "^", "aXa"},    {"b*|c", "-", "abcd"},  {"^", ">", "ab"},
        {"$", "<", "ab"},         {"\\s*", "", "a  b"},
    };
    for (const Case &c : cases) {
        // Adds the expression and the name to every failure reported in this round, including
        // those from the ASSERT lines, which name no row themselves.
        SCOPED_TRACE(testing::Message() << "s/" << c.find << "/" << c.with << "/g on " << c.name);
        // -CSA makes perl read its arguments and write its output as UTF-8, so "x?" steps over é
        // as one character and not as two bytes. The replacement is put in as plain text, and a
        // "\1" inside it would not become a group; the rows therefore use none. Nothing is printed
        // after the name, so the output can be compared byte for byte.
        const ProcessOutput perl = RunProcessBytes(
            QStringLiteral("perl"),
            {"-CSA", "-e", "my $s = $ARGV[2]; my $re = qr/$ARGV[0]/; $s =~ s/$re/$ARGV[1]/g; print $s", c.find,
             c.with, c.name});
        ASSERT_EQ(perl.exitCode, 0) << perl.err.constData();
        // Match case is switched on because the perl expression has no i flag, while replaceJob
        // ignores case by default.
        const RenameJob job = replaceJob(c.find, c.with, true, true);
        ASSERT_EQ(ValidateRenameJob(job), std::nullopt);
        QString failure;
        // The names in this table have no dot, so the part edited by default is the whole name,
        // just as perl works on the whole string.
        EXPECT_EQ(NameEditor(job.firstStep()).edit(c.name, &failure), perl.out);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
}

// The mistakes people make in an expression are told in their own language,
// not in the matcher's English.
TEST(NameEditor, TellsAnExpressionsMistakeInTheUsersLanguage)
{
    struct Case
    {
        const char *language;
        const char *find;
        const char *told;
    };
    const Case cases[] = {
        {"de", "ab(c", "schließende Klammer fehlt"},
        {"fr", "ab(c", "parenthèse fermante manquante"},
        {"de", "a|*b", "nichts zu wiederholen"},
        {"fr", "(?<=a+)b", "une assertion arrière doit correspondre à un nombre fixe de caractères"},
    };
    for (const Case &c : cases) {
        // Must be in place before validation runs, because the message comes back as finished
        // text, already in the chosen language.
        const ProgramWords words(c.language);
        ASSERT_TRUE(words.loaded()) << c.language;
        const std::optional<QString> message = ValidateRenameJob(replaceJob(c.find, "", true));
        // An accepted job would leave the optional empty, and reading it below would be undefined,
        // so the test has to stop here.
        ASSERT_TRUE(message);
        // Looks just for the words that name the mistake, so the sentence around them can be
        // reworded without breaking this test.
        EXPECT_TRUE(message->contains(QString::fromUtf8(c.told))) << message->toStdString();
    }
}
