// Times planning the types that edit a name (replace, letter case, insert,
// remove, plain letters, safe names) and a chain of three steps against planning "Change only the file
// name" over the same folder, in one process, taking turns; prints each
// plan's median and its ratio to the name type's.
//
//   bench_edit_plan FOLDER [REPEATS]     (default 7)
#include "benchfolder.h"
#include "core/naming/renamevalidation.h"
#include "core/planning/renameplan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes its own copy, so sorting leaves the caller's times in the order they were measured. The
// list must not be empty. With an even count the upper of the two middle values is returned: for 4
// times, index 2, the third smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Contender
{
    const char *label;
    RenameJob job;
    std::vector<double> times;
    double target = 1.5; // at most this many times the name type's plan
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const std::optional<BenchFolder> folder = BenchFolderFromArguments(argc, argv, 7);
    if (!folder)
        return 2;
    const int repeats = folder->repeats;
    const RenameJob &base = folder->job;
    const QList<FolderEntry> &snapshot = folder->snapshot;

    const auto job = [&](RenamingType type, const char *text, auto &&set) {
        RenameJob made = base;
        made.firstStep().type = type;
        made.firstStep().newName = QString::fromUtf8(text);
        set(made.firstStep().edit);
        return made;
    };
    std::vector<Contender> contenders = {
        {"Change only the file name (Trip)", job(RenamingType::NameOnly, "Trip", [](EditOptions &) {}), {}},
        {"Replace Text, plain (img_ -> Trip)",
         job(RenamingType::ReplaceText, "img_", [](EditOptions &e) { e.replacement = QStringLiteral("Trip "); }),
         {}},
        {"Replace Text, expression (^IMG_(\\d+) -> Photo \\1)",
         job(RenamingType::ReplaceText, "^IMG_(\\d+)",
             [](EditOptions &e) {
                 e.regularExpression = true;
                 e.replacement = QStringLiteral("Photo \\1");
             }),
         {}},
        {"Change Letter Case, title",
         job(RenamingType::ChangeCase, "", [](EditOptions &e) { e.letterCase = LetterCase::Title; }),
         {}},
        {"Change Letter Case, lower extension",
         job(RenamingType::ChangeCase, "",
             [](EditOptions &e) {
                 e.letterCase = LetterCase::Lower;
                 e.part = NamePart::Extension;
             }),
         {}},
        {"Insert Text, at 4 (\"Trip \")",
         job(RenamingType::InsertText, "Trip ", [](EditOptions &e) { e.position = 4; }),
         {}},
        {"Insert Text, 2 from the end (\"-\")",
         job(RenamingType::InsertText, "-",
             [](EditOptions &e) {
                 e.position = 2;
                 e.fromEnd = true;
             }),
         {}},
        {"Remove Characters, 4 at 0", job(RenamingType::RemoveCharacters, "", [](EditOptions &e) { e.count = 4; }), {}},
        // Names that stay unique: removing the last characters would give a
        // hundred files one name, and the underscores would be timed instead.
        {"Remove Characters, 2 ending 6 from the end",
         job(RenamingType::RemoveCharacters, "",
             [](EditOptions &e) {
                 e.count = 2;
                 e.position = 6;
                 e.fromEnd = true;
             }),
         {}},
        {"Plain Letters, ASCII only", job(RenamingType::PlainLetters, "", [](EditOptions &e) { e.ascii = true; }), {}},
        {"Plain Letters, Latin, decomposed",
         job(RenamingType::PlainLetters, "", [](EditOptions &e) { e.form = NormalForm::Decomposed; }),
         {}},
        {"Safe Names, Windows", job(RenamingType::SafeNames, "", [](EditOptions &) {}), {}},
        {"Safe Names, web", job(RenamingType::SafeNames, "", [](EditOptions &e) { e.safeFor = SafeFor::Web; }), {}},
    };
    // Replace, then the extension in lower case, then a pattern with the counter.
    RenameJob chain
        = job(RenamingType::ReplaceText, "img_", [](EditOptions &e) { e.replacement = QStringLiteral("Trip "); });
    chain.steps.push_back(RenameStep::ofType(RenamingType::ChangeCase));
    chain.steps.back().edit.part = NamePart::Extension;
    chain.steps.push_back(RenameStep::ofType(RenamingType::NameFromPattern));
    chain.steps.back().newName = QStringLiteral("{name} {n}.{ext}");
    contenders.push_back({"Three steps (replace, case, pattern with {n})", std::move(chain), {}, 2.0});
    for (int r = 0; r < repeats; ++r) {
        for (Contender &c : contenders) {
            QElapsedTimer clock;
            clock.start();
            // As the run plans: the job is checked (the expression compiled) first.
            if (ValidateRenameJob(c.job)) {
                std::fprintf(stderr, "%s: refused\n", c.label);
                return 1;
            }
            const RenamePlan plan = PlanRename(c.job, {}, snapshot);
            c.times.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (plan.changes.size() != c.job.entries.size())
                return 1;
        }
    }
    const double reference = median(contenders.front().times);
    std::printf("%lld files, medians of %d, taking turns:\n", static_cast<long long>(base.entries.size()), repeats);
    for (const Contender &c : contenders) {
        const double m = median(c.times);
        if (&c == &contenders.front())
            std::printf("  %-52s %8.1f ms\n", c.label, m);
        else
            std::printf("  %-52s %8.1f ms  ratio %.2f (target at most %.1f)\n", c.label, m, m / reference, c.target);
    }
    return 0;
}
